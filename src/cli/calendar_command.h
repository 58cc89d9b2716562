// `solunex calendar`: the calendar's rows of a place for a month, a run of days or a
// year, as text, CSV, JSON or iCalendar.
#pragma once

#include <optional>
#include <string>

#include "cli/date_argument.h"
#include "output/calendar_span.h"

namespace solunex::cli {

enum class CalendarFormat { kText, kCsv, kJson, kIcs };

struct CalendarOptions {
  std::string place;  // as for report; empty: the profile's place
  output::CalendarRequest span;
  CalendarFormat format = CalendarFormat::kText;
  std::string events = "major,minor,best";  // --events, for iCalendar
  std::optional<int> alarmMinutes;          // --ics-alarm
};

// Prints the calendar to standard output: 0; 2 with a one-line error for an unknown
// place, a bad span or a bad event list; 1 when it could not be written (WriteOutput).
// The iCalendar file names the zone TZ gives (platform's TimeZone::Name) and is stamped
// with the clock's now.
int RunCalendarCommand(const CalendarOptions& options, const DateRules& dates);

}  // namespace solunex::cli
