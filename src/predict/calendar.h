// The planning calendar: one row per local day of a place, made from the predictions of
// consecutive dates (PredictDays), for a day, a month or a year at a glance. Pure: safe
// from many threads at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "predict/day_rating.h"
#include "predict/moon_phase.h"
#include "predict/place.h"
#include "predict/prediction.h"

namespace solunex::predict {

// An instant and the local clock's offset in force at it.
struct LocalInstant {
  std::int64_t utc = 0;        // seconds since 1970 UTC
  std::int32_t utcOffset = 0;  // seconds to add to UTC for the local clock, east positive
  bool operator==(const LocalInstant&) const = default;
};

enum class PeriodKind {
  kMajorOverhead,   // centred on the Moon's upper transit
  kMajorUnderfoot,  // centred on the Moon's lower transit
  kMinorMoonrise,   // centred on moonrise
  kMinorMoonset,    // centred on moonset
};

// A major or minor period: its centre (to the minute) and the span the activity curve's
// period of that kind gives it (start <= centre <= end).
struct CalendarPeriod {
  PeriodKind kind = PeriodKind::kMajorOverhead;
  LocalInstant centre;
  LocalInstant start;
  LocalInstant end;
  bool operator==(const CalendarPeriod&) const = default;
};

// A high or low water of a tide station, height in feet at the station (its height
// percentage applied).
struct CalendarTide {
  LocalInstant at;
  bool high = false;
  double heightFeet = 0.0;
  bool operator==(const CalendarTide&) const = default;
};

// A best time: a local maximum of the day's activity curve and its height on the
// mode-free scale of the rating (0 = no activity).
struct CalendarBestTime {
  LocalInstant at;
  double value = 0.0;
  bool operator==(const CalendarBestTime&) const = default;
};

struct CalendarDay {
  CivilDate date;
  LocalInstant dayStart;  // local midnight
  LocalInstant dayEnd;    // the next local midnight (23 to 25 hours on)
  // Each absent where the day has none (the body does not rise or set, or the Sun does
  // not reach 6 degrees below the horizon, in that local day).
  std::optional<LocalInstant> sunrise, sunset, civilDawn, civilDusk, moonrise, moonset;
  std::vector<CalendarPeriod> majors;  // those centred in the day, in time order
  std::vector<CalendarPeriod> minors;  // those centred in the day, in time order
  MoonPhase phase = MoonPhase::kNew;
  double illumination = 0.0;  // percent of the disc lit, at the day's local noon
  std::vector<CalendarTide> tides;          // in time order; empty for a place without a tide
  std::vector<CalendarBestTime> bestTimes;  // at most three, highest first
  DayRating rating = DayRating::kPoor;
  double ratingScore = 0.0;  // what the rating is derived from (DayRatingOf)
  bool operator==(const CalendarDay&) const = default;
};

// The calendar rows of count (0..400) consecutive local days from first, for the place.
// The days' predictions come from one PredictDays run; nothing is computed twice. Each
// row is that of CalendarDayOf for its date's prediction.
std::vector<CalendarDay> CalendarDays(const Place& place, CivilDate first, int count);

// The plot mode and screen class of the calendar's predictions. The sweep's sums are
// the same in every display but the tide curve's, which adds the tide's terms; the
// calendar takes the others (the coastal legend for a tide station, whose tide is still
// predicted, the inland legend elsewhere), so that its rating and best times stand on
// one scale inland and on the coast. Its sums do not depend on the screen class.
PlotMode CalendarPlotMode(const Place& place);
constexpr ScreenClass kCalendarScreen = ScreenClass::kVga;

// The row of the local day of prediction's date (its window's day 1) at the place the
// prediction was made for, in the calendar's plot mode and screen class.
CalendarDay CalendarDayOf(const Place& place, const Prediction& prediction);

}  // namespace solunex::predict
