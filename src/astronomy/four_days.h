// The chart's four days of astronomy: the day before the selected date, the date and the
// two days after it, at the selected place, with daylight time applied day by day.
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
// caller's local-time rule; called once before the first day and once after each day.
using DaylightTest = std::function<bool(std::int64_t instantUtc)>;

// The four days, day 0 the day before the selected date (for every zone from nine hours
// east of Greenwich westward).
struct FourDays {
  std::array<DayEvents, 4> events;
  std::array<float, 4> illumination{};  // percent, taken at 14h24 UT of each day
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

// What the four days' searches start from: the observer, each day's base (the day number
// of 14h24 UT of the day, as a run reaches it from the first by adding 1.0 a day) and
// each day's clock (hours added to its clock times give UT).
struct FourDayArguments {
  Observer observer;
  std::array<DayNumber, 4> dayBases{};
  std::array<double, 4> zoneHours{};
};

// The arguments of the four days for the selection's place and date, with daylight time
// decided as ComputeFourDays decides it.
FourDayArguments FourDayArgumentsOf(const core::Selection& selection, std::int64_t instantUtc,
                                    DaylightTest daylightAt);

// One day from its base and clock at the observer, telling toggleWorking of every toggle
// of its searches. A day's results depend on these three alone: ComputeFourDays gives
// each of its days exactly what this gives for the same arguments.
DayAstronomy ComputeDay(const Observer& observer, DayNumber dayBase, double zoneHours,
                        const WorkingToggle& toggleWorking = {});

// The four days for the selection's place and date (its year, month and day).
// `instantUtc`, in seconds since 1970 UTC, lies within the first day; `daylightAt` of
// it, moved on a day at a time, decides whether each day is in daylight time. The
// searches tell `toggleWorking` of every toggle of the "Working" indicator, in order.
FourDays ComputeFourDays(const core::Selection& selection, std::int64_t instantUtc,
                         DaylightTest daylightAt, const WorkingToggle& toggleWorking = {});

// Degrees of a packed degrees x 100 + minutes value: 7327 is 73.45.
double PackedDegrees(std::int16_t packed);

// The selection's packed latitude and west longitude as an observer.
Observer ObserverOf(const core::Selection& selection);

}  // namespace solunex::astronomy
