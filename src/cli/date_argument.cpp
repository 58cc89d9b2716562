/*
 * Settles the run's year and today's date once, then reads dates against them and stores the
 * result in the global selection that the chart takes its date from.
 */
#include "cli/date_argument.h"

#include "calendar/today.h"
#include "core/selection.h"

namespace solunex::cli {

DateRules DateRulesFromClock(std::optional<int> givenYear) {
  DateRules rules;
  rules.today = calendar::LocalToday();
  rules.yearGiven = givenYear.has_value();
  rules.year = givenYear.value_or(core::PredictionYearOf(rules.today.year));
  return rules;
}

bool SelectDate(std::string_view text, const DateRules& rules, std::string& error) {
  const std::optional<core::CalendarDate> date = DateOfArgument(text, rules, error);
  if (!date) return false;
  // The first weekday depends on year and month, so it has to change together with them.
  core::Selection& s = core::TheSelection();
  s.year = static_cast<std::int16_t>(date->year);
  s.month = static_cast<std::int16_t>(date->month);
  s.day = static_cast<std::int16_t>(date->day);
  s.firstWeekday = static_cast<std::int16_t>(core::FirstWeekdayOf(date->year, date->month));
  return true;
}

}  // namespace solunex::cli
