#include "predict/moon_phase.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "astronomy/illumination.h"

namespace solunex::predict {
namespace {

constexpr double kQuarterDegrees = 90.0;
constexpr std::array<MoonPhase, 4> kPrincipal{MoonPhase::kNew, MoonPhase::kFirstQuarter,
                                              MoonPhase::kFull, MoonPhase::kLastQuarter};
// The phase after each principal one.
constexpr std::array<MoonPhase, 4> kBetween{MoonPhase::kWaxingCrescent, MoonPhase::kWaxingGibbous,
                                            MoonPhase::kWaningGibbous, MoonPhase::kWaningCrescent};

}  // namespace

std::string_view MoonPhaseName(MoonPhase phase) {
  switch (phase) {
    case MoonPhase::kNew: return "new";
    case MoonPhase::kWaxingCrescent: return "waxing crescent";
    case MoonPhase::kFirstQuarter: return "first quarter";
    case MoonPhase::kWaxingGibbous: return "waxing gibbous";
    case MoonPhase::kFull: return "full";
    case MoonPhase::kWaningGibbous: return "waning gibbous";
    case MoonPhase::kLastQuarter: return "last quarter";
    case MoonPhase::kWaningCrescent: return "waning crescent";
  }
  return "";
}

MoonPhase MoonPhaseOfDay(astronomy::DayNumber dayStart, astronomy::DayNumber dayEnd) {
  const double start = astronomy::MoonElongationDegrees(dayStart);
  double end = astronomy::MoonElongationDegrees(dayEnd);
  if (end < start) end += 360.0;  // the day holds a new Moon
  // The first quarter point at or after the day's start: the day holds it when it comes
  // before the day's end; otherwise the whole day lies in the quarter before it.
  const double next = std::ceil(start / kQuarterDegrees);
  const auto quarter = static_cast<std::size_t>(next) % 4;
  if (next * kQuarterDegrees < end) return kPrincipal[quarter];
  return kBetween[(quarter + 3) % 4];
}

}  // namespace solunex::predict
