// Which days a calendar covers, as a user asks for them: a month, a run of days from a
// date, or a whole year.
#pragma once

#include <optional>
#include <string>

#include "output/date_argument.h"
#include "predict/calendar.h"

namespace solunex::output {

// The most days one calendar covers.
constexpr int kMaxCalendarDays = 400;

struct CalendarRequest {
  std::optional<std::string> month;  // "YYYY-MM", or "MM" of the prediction year
  std::optional<std::string> from;   // a date as DateOfArgument reads it
  std::optional<int> days;           // 1..kMaxCalendarDays
};

struct CalendarSpan {
  predict::CivilDate first;
  int count = 0;
  bool operator==(const CalendarSpan&) const = default;
};

// The span the request asks for under the rules:
// - month: all its days; its year 1901..2099, and --year's when that was given;
// - from and/or days: days (1 when not given) from the date (today when not given);
// - neither, with --year: the whole prediction year; neither, without: the current
//   month (rules.today's) of the prediction year.
// Nothing, with a one-line reason (the user's text quoted, escaped and cut), for a month
// or date not in its form, a year outside the range or not --year's, days outside
// 1..kMaxCalendarDays, or a month given with from or days.
std::optional<CalendarSpan> CalendarSpanOf(const CalendarRequest& request, const DateRules& rules,
                                           std::string& error);

}  // namespace solunex::output
