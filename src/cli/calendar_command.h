// `solunex calendar`: the calendar's rows of a place for a month, a run of days or a
// year, as text, CSV, JSON or iCalendar.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/chosen_place.h"
#include "cli/date_argument.h"
#include "output/calendar_ics.h"
#include "output/calendar_span.h"

namespace solunex::cli {

enum class CalendarFormat { kText, kCsv, kJson, kIcs };

struct CalendarOptions {
  std::string place;  // as for report; empty: the profile's place, or the free place
  FreePlaceOptions freePlace;  // a free place instead of --place
  output::CalendarRequest span;
  CalendarFormat format = CalendarFormat::kText;
  std::string events = "major,minor,best";  // --events, for iCalendar
  std::optional<int> alarmMinutes;          // --ics-alarm
};

// The iCalendar writer (output/calendar_ics.h), given by the program that links it (and
// libical); a program without it hands --ics runs to one that has it (cli/run.h).
struct IcsWriter {
  bool (*parseEvents)(std::string_view list, output::IcsEvents& events, std::string& error) =
      nullptr;
  std::string (*write)(const predict::Place& place, std::span<const predict::CalendarDay> days,
                       const output::IcsSettings& settings) = nullptr;
};

// Prints the calendar to standard output, a free place's notice (outside the state) to
// standard error: 0; 2 with a one-line error for an unknown place, a bad free place, a
// bad span or a bad event list; 1 when it could not be written (WriteOutput). The
// iCalendar file names the place's zone (TZ's for a built-in place, platform's
// TimeZone::Name) and is stamped with the clock's now. For kIcs both functions of ics are
// set.
int RunCalendarCommand(const CalendarOptions& options, const DateRules& dates,
                       const IcsWriter& ics);

}  // namespace solunex::cli
