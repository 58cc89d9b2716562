#include "astronomy/four_days.h"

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

FourDays ComputeFourDays(const core::Selection& selection, std::int64_t instantUtc,
                         DaylightTest daylightAt, const WorkingToggle& toggleWorking) {
  FourDays days;
  EventSearch search;
  search.toggleWorking = toggleWorking;
  bool daylight = daylightAt(instantUtc);
  search.zoneHours = selection.timeZone;
  bool daylightApplied = false;
  bool daylightEnded = false;
  search.observer = ObserverOf(selection);

  // 14h24 UT of the day before the selected date: for every zone from nine hours east
  // westward, the local noon the search derives from it falls on that day.
  const DayNumber selectedMidnight = DayNumberFromDate(
      static_cast<std::int16_t>(selection.month + 1), selection.day, selection.year);
  search.dayBase = selectedMidnight - 0.4;

  for (std::size_t k = 0; k < 4; ++k) {
    days.illumination[k] = static_cast<float>(IlluminationPercent(search.dayBase));
    // Daylight time is applied at most once and taken back at most once in a run.
    if (daylight && !daylightApplied && !daylightEnded) {
      daylightApplied = true;
      search.zoneHours -= 1.0;
    }
    if (daylightApplied && !daylight && !daylightEnded) {
      daylightEnded = true;
      search.zoneHours += 1.0;
    }

    search.bodyCode = kSunBody;
    FindRiseSet(search);
    days.events[k].sunrise = search.riseTime;
    days.events[k].sunset = search.setTime;
    days.outcomes[k].sun = search.outcome;

    search.bodyCode = kMoonBody;
    FindRiseSet(search);
    days.nearness[k] = static_cast<float>(NearnessIndex(search.lastLunarParallax));
    days.events[k].moonrise = search.riseTime;
    days.events[k].moonset = search.setTime;
    days.outcomes[k].moon = search.outcome;
    days.outcomes[k].zoneHours = search.zoneHours;

    instantUtc += 86400;
    daylight = daylightAt(instantUtc);
    search.dayBase += 1.0;
  }
  return days;
}

}  // namespace solunex::astronomy
