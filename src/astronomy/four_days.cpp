#include "astronomy/four_days.h"

#include <algorithm>

#include "astronomy/angles.h"
#include "astronomy/coordinates.h"
#include "astronomy/illumination.h"
#include "astronomy/rise_set.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {

double PackedDegrees(std::int16_t packed) {
  const int whole = packed / 100;
  return whole + (packed / 100.0 - whole) / 0.6;
}

Observer ObserverOf(const core::Selection& selection) {
  return ObserverAt(Radians(PackedDegrees(selection.latitude)),
                    Radians(-PackedDegrees(selection.longitude)));
}

namespace {

// The clock of each of the four days: daylight time is applied at most once and taken
// back at most once in a run. `daylightAt` is asked of each day's instant, and of the
// instant a day after the last.
std::array<double, 4> ZoneHoursOfDays(std::int16_t timeZone, std::int64_t instantUtc,
                                      DaylightTest daylightAt) {
  std::array<double, 4> zones{};
  double zoneHours = timeZone;
  bool daylight = daylightAt(instantUtc);
  bool daylightApplied = false;
  bool daylightEnded = false;
  for (double& zone : zones) {
    if (daylight && !daylightApplied && !daylightEnded) {
      daylightApplied = true;
      zoneHours -= 1.0;
    }
    if (daylightApplied && !daylight && !daylightEnded) {
      daylightEnded = true;
      zoneHours += 1.0;
    }
    zone = zoneHours;
    instantUtc += 86400;
    daylight = daylightAt(instantUtc);
  }
  return zones;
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

FourDayArguments FourDayArgumentsOf(const core::Selection& selection, std::int64_t instantUtc,
                                    DaylightTest daylightAt) {
  FourDayArguments arguments;
  arguments.observer = ObserverOf(selection);
  arguments.zoneHours = ZoneHoursOfDays(selection.timeZone, instantUtc, daylightAt);
  // 14h24 UT of the day before the selected date: for every zone from nine hours east
  // westward, the local noon the search derives from it falls on that day.
  const DayNumber selectedMidnight = DayNumberFromDate(
      static_cast<std::int16_t>(selection.month + 1), selection.day, selection.year);
  DayNumber base = selectedMidnight - 0.4;
  for (DayNumber& dayBase : arguments.dayBases) {
    dayBase = base;
    base += 1.0;
  }
  return arguments;
}

DayAstronomy ComputeDay(const Observer& observer, DayNumber dayBase, double zoneHours,
                        const WorkingToggle& toggleWorking) {
  DayAstronomy day;
  EventSearch search;
  search.toggleWorking = toggleWorking;
  search.observer = observer;
  search.dayBase = dayBase;
  search.zoneHours = zoneHours;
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
  const FourDayArguments arguments = FourDayArgumentsOf(selection, instantUtc, daylightAt);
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
