// The chart's four days of astronomy: the day before the selected date, the date and the
// two days after it, at the selected place, each day searched in the clock in force at
// its noon.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "astronomy/rise_set.h"
#include "core/day_events.h"
#include "core/selection.h"

namespace solunex::astronomy {

using core::DayEvents;

// How each day's searches ended, and the clock their times are in.
struct DaySearchOutcome {
  std::int16_t sun = 0;    // EventFlags of the Sun's search
  std::int16_t moon = 0;   // EventFlags of the Moon's search
  double zoneHours = 5.0;  // hours added to the day's clock times give UT
};

// Whether daylight time is in force at an instant, in seconds since 1970 UTC, under the
// caller's local-time rule; asked once for each day, at its noon.
using DaylightTest = std::function<bool(std::int64_t instantUtc)>;

// The hours west of Greenwich of the caller's local clock at an instant in seconds since
// 1970 UTC, daylight time included (4.0 for Eastern Daylight Time, -10.0 for Sydney's
// standard time); asked once for each day, at its noon.
using ZoneHoursAt = std::function<double(std::int64_t instantUtc)>;

// The four days, day 0 the day before the selected date (for every zone from 14 hours
// east of Greenwich to 12 hours west).
struct FourDays {
  std::array<DayEvents, 4> events;
  std::array<float, 4> illumination{};  // percent, taken at each day's base (ComputeDay)
  std::array<float, 4> nearness{};      // at each day's last Moon position
  std::array<DaySearchOutcome, 4> outcomes;
};

// One local day of the four: events in the day's clock hours, the illumination
// (percent) at the day's base, the nearness at its last Moon position and how its
// searches ended.
struct DayAstronomy {
  DayEvents events;
  float illumination = 0.0f;
  float nearness = 0.0f;
  DaySearchOutcome outcome;
};

// What the four days' searches start from: the observer, each day's date base (the day
// number of 14h24 UT of the day's date, as a run reaches it from the first by adding 1.0
// a day; ComputeDay takes from it the base in the day's clock) and
// each day's clock (hours added to its clock times give UT): the clock in force at
// 12:00 local standard time of the day (the selection's timeZone), so that a day with a
// daylight change is searched in the clock of its afternoon.
struct FourDayArguments {
  Observer observer;
  std::array<DayNumber, 4> dayBases{};
  std::array<double, 4> zoneHours{};
};

// The arguments of the four days for the selection's place and date, each day's clock
// from zoneHoursAt at 12:00 local standard time of that day.
FourDayArguments FourDayArgumentsOf(const core::Selection& selection,
                                    const ZoneHoursAt& zoneHoursAt);

// One day from its date base (14h24 UT of the day's date) and clock at the observer,
// telling toggleWorking of every toggle of its searches; the searches and the
// illumination start from DayBaseInClock of the two. A day's results depend on these
// three alone: ComputeFourDays gives each of its days exactly what this gives for the
// same arguments.
DayAstronomy ComputeDay(const Observer& observer, DayNumber dayBase, double zoneHours,
                        const WorkingToggle& toggleWorking = {});

// The four days for the selection's place and date (its year, month and day).
// `instantUtc`, in seconds since 1970 UTC, lies within the first day (in the zone's
// standard time); `daylightAt` at 12:00 standard time of that day, and of each day
// after it, decides whether the day is searched in daylight time (timeZone - 1 hours
// west). The searches tell `toggleWorking` of every toggle of the "Working" indicator,
// in order.
FourDays ComputeFourDays(const core::Selection& selection, std::int64_t instantUtc,
                         DaylightTest daylightAt, const WorkingToggle& toggleWorking = {});

// Whether a day's search (its EventFlags outcome) found the rise, and the set: the body
// rises and sets that day and the refinement converged.
bool RiseFound(std::int16_t outcome);
bool SetFound(std::int16_t outcome);

// Degrees of a packed degrees x 100 + minutes value: 7327 is 73.45.
double PackedDegrees(std::int16_t packed);

// The selection's packed latitude and west longitude as an observer.
Observer ObserverOf(const core::Selection& selection);

}  // namespace solunex::astronomy
