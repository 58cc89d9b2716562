/*
 * Runs the rise and set search for the Sun and then the Moon on four consecutive days and keeps
 * the results in file-level arrays. Inputs and results pass through the one shared search record:
 * place, zone, day and body are set before FindRiseSet, and the times are copied out before the
 * next search. Each run overwrites the arrays behind the accessors' references.
 */
#include "astronomy/four_days.h"

#include "astronomy/angles.h"
#include "astronomy/coordinates.h"
#include "astronomy/illumination.h"
#include "astronomy/rise_set.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {
namespace {

std::array<DayEvents, 4> dayEvents;
std::array<float, 4> moonIllumination{};
std::array<float, 4> moonNearness{};
std::array<DaySearchOutcome, 4> outcomes;

}  // namespace

// The last two digits are minutes, so dividing by 0.6 makes them a fraction of a degree: 4146 is
// 41 + 0.46 / 0.6 = 41.767. Truncation keeps the sign, so -4130 gives -41.5.
double PackedDegrees(std::int16_t packed) {
  const int whole = packed / 100;
  return whole + (packed / 100.0 - whole) / 0.6;
}

void ComputeFourDays(const core::Selection& selection, std::int64_t instantUtc,
                     DaylightTest daylightAt) {
  EventSearch& search = TheEventSearch();
  bool daylight = daylightAt(instantUtc);
  search.zoneHours = selection.timeZone;
  bool daylightApplied = false;
  bool daylightEnded = false;
  // The selection counts longitude positive to the west, hence the minus sign.
  search.eastLongitude = Radians(-PackedDegrees(selection.longitude));
  search.northLatitude = Radians(PackedDegrees(selection.latitude));

  // 14h24 UT of the day before the selected date: for every zone from nine hours east
  // westward, the local noon the search derives from it falls on that day.
  const DayNumber selectedMidnight = DayNumberFromDate(
      static_cast<std::int16_t>(selection.month + 1), selection.day, selection.year);
  search.dayBase = selectedMidnight - 0.4;

  for (std::size_t k = 0; k < 4; ++k) {
    moonIllumination[k] = static_cast<float>(IlluminationPercent(search.dayBase));
    // Daylight time is applied at most once and taken back at most once in a run.
    if (daylight && !daylightApplied && !daylightEnded) {
      // With timeZone 5 and daylight time starting on the second day, the zones are 5, 4, 4, 4.
      daylightApplied = true;
      search.zoneHours -= 1.0;
    }
    // Daylight time ending on the third day gives 4, 4, 5, 5.
    if (daylightApplied && !daylight && !daylightEnded) {
      daylightEnded = true;
      search.zoneHours += 1.0;
    }

    search.bodyCode = kSunBody;
    FindRiseSet();
    dayEvents[k].sunrise = search.riseTime;
    dayEvents[k].sunset = search.setTime;
    outcomes[k].sun = search.outcome;

    search.bodyCode = kMoonBody;
    FindRiseSet();
    // Read after the Moon's search, so the parallax belongs to this day.
    moonNearness[k] = static_cast<float>(NearnessIndex(search.lastLunarParallax));
    dayEvents[k].moonrise = search.riseTime;
    dayEvents[k].moonset = search.setTime;
    outcomes[k].moon = search.outcome;
    outcomes[k].zoneHours = search.zoneHours;

    instantUtc += 86400;
    daylight = daylightAt(instantUtc);
    search.dayBase += 1.0;
  }
}

const std::array<DayEvents, 4>& FourDayEvents() {
  return dayEvents;
}
const std::array<float, 4>& MoonIllumination() {
  return moonIllumination;
}
const std::array<float, 4>& MoonNearness() {
  return moonNearness;
}
const std::array<DaySearchOutcome, 4>& FourDayOutcomes() {
  return outcomes;
}

void ResetAstronomy() {
  dayEvents = {};
  moonIllumination = {};
  moonNearness = {};
  outcomes = {};
  ResetEventSearch();
  ResetCoordinateCaches();
  ResetTimeScaleCache();
}

}  // namespace solunex::astronomy
