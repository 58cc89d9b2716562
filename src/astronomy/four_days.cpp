#include "astronomy/four_days.h"

#include <algorithm>

#include "astronomy/angles.h"
#include "astronomy/coordinates.h"
#include "astronomy/illumination.h"
#include "astronomy/rise_set.h"
#include "astronomy/time_scale.h"
#include "core/year_tables.h"

namespace solunex::astronomy {

// The last two digits are minutes, so dividing by 0.6 makes them a fraction of a degree: 4146 is
// 41 + 0.46 / 0.6 = 41.767. Truncation keeps the sign, so -4130 gives -41.5.
double PackedDegrees(std::int16_t packed) {
  const int whole = packed / 100;
  return whole + (packed / 100.0 - whole) / 0.6;
}

namespace {

bool RisesAndSets(std::int16_t outcome) {
  return (outcome & (kNeverRises | kNeverSetsOrUndefined)) == 0;
}

}  // namespace

bool RiseFound(std::int16_t outcome) {
  return RisesAndSets(outcome) && (outcome & kRiseNotConverged) == 0;
}

bool SetFound(std::int16_t outcome) {
  return RisesAndSets(outcome) && (outcome & kSetNotConverged) == 0;
}

Observer ObserverOf(const core::Selection& selection) {
  return ObserverAt(Radians(PackedDegrees(selection.latitude)),
                    Radians(-PackedDegrees(selection.longitude)));
}

namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kNoonSeconds = 12 * 3600;

// The arguments of the four days whose first noon, 12:00 local standard time, is
// firstNoonUtc: each day's clock is zoneHoursAt of its noon.
FourDayArguments ArgumentsAtNoons(const core::Selection& selection, std::int64_t firstNoonUtc,
                                  const ZoneHoursAt& zoneHoursAt) {
  FourDayArguments arguments;
  arguments.observer = ObserverOf(selection);
  for (std::size_t k = 0; k < arguments.zoneHours.size(); ++k)
    arguments.zoneHours[k] = zoneHoursAt(firstNoonUtc + static_cast<std::int64_t>(k) * kDaySeconds);
  // 14h24 UT of each day's date, from the day before the selected date on (ComputeDay
  // moves it into the day of a clock far east of Greenwich).
  const DayNumber selectedMidnight = DayNumberFromDate(
      static_cast<std::int16_t>(selection.month + 1), selection.day, selection.year);
  DayNumber base = selectedMidnight - 0.4;
  for (DayNumber& dayBase : arguments.dayBases) {
    dayBase = base;
    base += 1.0;
  }
  return arguments;
}

std::int64_t FloorDays(std::int64_t seconds) {
  return seconds >= 0 ? seconds / kDaySeconds : -((-seconds + kDaySeconds - 1) / kDaySeconds);
}

// The illumination at d from the tracks' ecliptic positions.
double IlluminationAt(const EventSearch& search, DayNumber d) {
  const TrackedEcliptic moon = search.moonTrack->EclipticAt(d);
  return IlluminationOf(d, moon.longitude, moon.latitude, search.sunTrack->EclipticAt(d).longitude);
}

// The tracks of the Sun and the Moon over the search's day: every position of its
// searches lies within half a day of the day's noon, and the illumination is taken at
// the day's base. They depend on the day alone, so a day's results are the same in every
// run that holds it.
void BuildDayTracks(EventSearch& search) {
  const DayNumber noon = LocalNoon(search.dayBase, search.zoneHours);
  const DayNumber first = std::min(noon - 0.5, search.dayBase);
  const DayNumber last = std::max(noon + 0.5, search.dayBase);
  const EclipticFrame& frame = search.frames.At(noon);
  search.sunTrack = SunTrack::Build(TrackedBody::kSun, search.observer, first, last, frame);
  search.moonTrack = MoonTrack::Build(TrackedBody::kMoon, search.observer, first, last, frame);
}

}  // namespace

FourDayArguments FourDayArgumentsOf(const core::Selection& selection,
                                    const ZoneHoursAt& zoneHoursAt) {
  const std::int64_t firstDay =
      core::DaysFromCivil(selection.year, selection.month, selection.day) - 1;
  return ArgumentsAtNoons(selection,
                          firstDay * kDaySeconds + kNoonSeconds + selection.timeZone * 3600,
                          zoneHoursAt);
}

DayAstronomy ComputeDay(const Observer& observer, DayNumber dayBase, double zoneHours,
                        const WorkingToggle& toggleWorking) {
  DayAstronomy day;
  EventSearch search = SearchOfDay(kSunBody, observer, dayBase, zoneHours);
  search.toggleWorking = toggleWorking;
  BuildDayTracks(search);
  day.illumination = static_cast<float>(IlluminationAt(search, search.dayBase));

  search.bodyCode = kSunBody;
  FindRiseSet(search);
  day.events.sunrise = search.riseTime;
  day.events.sunset = search.setTime;
  day.outcome.sun = search.outcome;

  search.bodyCode = kMoonBody;
  FindRiseSet(search);
  day.nearness = static_cast<float>(NearnessIndex(search.lastLunarParallax));
  day.events.moonrise = search.riseTime;
  day.events.moonset = search.setTime;
  day.outcome.moon = search.outcome;
  day.outcome.zoneHours = search.zoneHours;
  return day;
}

FourDays ComputeFourDays(const core::Selection& selection, std::int64_t instantUtc,
                         DaylightTest daylightAt, const WorkingToggle& toggleWorking) {
  const std::int64_t standardOffset = -std::int64_t{selection.timeZone} * 3600;
  const std::int64_t firstNoon =
      FloorDays(instantUtc + standardOffset) * kDaySeconds + kNoonSeconds - standardOffset;
  const FourDayArguments arguments =
      ArgumentsAtNoons(selection, firstNoon, [&](std::int64_t noonUtc) {
        return selection.timeZone - (daylightAt(noonUtc) ? 1.0 : 0.0);
      });
  FourDays days;
  for (std::size_t k = 0; k < 4; ++k) {
    const DayAstronomy day =
        ComputeDay(arguments.observer, arguments.dayBases[k], arguments.zoneHours[k], toggleWorking);
    days.events[k] = day.events;
    days.illumination[k] = day.illumination;
    days.nearness[k] = day.nearness;
    days.outcomes[k] = day.outcome;
  }
  return days;
}

}  // namespace solunex::astronomy
