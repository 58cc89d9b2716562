// The prediction date as a user names it (the command line's --date, a query's date),
// read against the year the run predicts for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/year_tables.h"

namespace solunex::output {

// What a date is read against.
struct DateRules {
  int year = core::kPredictionYear;  // the prediction year: --year's, else the clock's
                                     // (core::PredictionYearOf)
  bool yearGiven = false;            // --year was given
  core::CalendarDate today;          // the clock's local date
};

// The date a text names:
// - "MM-DD": that day of rules.year;
// - "YYYY-MM-DD": that date, whose year (1901..2099) becomes the prediction year; when
//   --year was given it must name the same year;
// - "today", "tomorrow": the month and day of rules.today and of the day after, in the
//   prediction year of that date (core::PredictionYearOf its year, or rules.year when
//   --year was given); 29 February in a common year is taken as 28 February.
// Nothing otherwise, with a one-line reason in error: a bad form or a day the month does
// not have names the accepted forms; a full date of a year other than --year's says so.
std::optional<core::CalendarDate> DateOfArgument(std::string_view text, const DateRules& rules,
                                                 std::string& error);

}  // namespace solunex::output
