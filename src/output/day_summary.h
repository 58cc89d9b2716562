// The chosen day of a report in words: its calendar row told as a few short sentences,
// for a reader (or a screen reader) before the report's tables.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "predict/calendar.h"

namespace solunex::output {

// Lines, each ending in a line end, times to the minute as the report shows them:
//   "Saturday, July 4, 2026: a Best day."
//   "Sun up 05:20 to 20:24; civil dawn 04:46, dusk 20:58."
//   "Moon up 23:07, down 09:44; waning gibbous, 71% lit."
//   "Major periods: 04:10 Moon underfoot (03:22 to 04:58), 16:31 Moon overhead (...)."
//   "Minor periods: 09:44 moonset (...), 23:07 moonrise (...)."
//   "Best times: 05:18, 17:06, 10:48."
//   "Tides: high 03:10 (2.4 ft), low 09:25 (-0.1 ft)."   (a day with tide turns only)
// A body that does not rise or set that day reads "no moonrise"; a day without periods
// or best times says "none".
std::string DaySummaryText(const predict::CalendarDay& day);

// The calendar's object of the day (CalendarDayJson) with "text": DaySummaryText's lines
// as an array of strings without their line ends.
nlohmann::ordered_json DaySummaryJson(const predict::CalendarDay& day);

}  // namespace solunex::output
