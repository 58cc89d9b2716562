/*
 * Reads a date argument and checks it against the prediction years and --year. The words today and
 * tomorrow start from the clock's date in the rules and are moved into a prediction year by
 * AsPredictionDate; written dates are checked for shape first, then for range, then against
 * --year. Months count from 0 once read.
 */
#include "output/date_argument.h"

#include <limits>

#include "output/message_text.h"
#include "output/text_forms.h"

namespace solunex::output {
namespace {

// The fields of "YYYY-MM-DD" and "MM-DD".
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kMonthDigits = 2;
constexpr std::size_t kDayPosition = 3;  // in MM-DD

// The value of a few digits whose form is already checked.
int DigitsValue(std::string_view digits) {
  int value = 0;
  ParseDecimal(digits, std::numeric_limits<int>::max(), value);
  return value;
}

std::string BadDate(std::string_view text, int year) {
  return "bad date " + QuotedForMessage(text) + " (expected MM-DD of " +
         std::to_string(year) + ", YYYY-MM-DD of " + std::to_string(core::kFirstPredictionYear) +
         " to " + std::to_string(core::kLastPredictionYear) + ", today or tomorrow)";
}

// A clock's date taken as a prediction date.
core::CalendarDate AsPredictionDate(core::CalendarDate date, const DateRules& rules) {
  // The year may differ from the clock's, and 29 February does not exist in a common year, so the
  // day is fitted to the month of the new year.
  const int year = rules.yearGiven ? rules.year : core::PredictionYearOf(date.year);
  return {year, date.month, core::DayWithinMonth(year, date.month, date.day)};
}

}  // namespace

std::optional<core::CalendarDate> DateOfArgument(std::string_view text, const DateRules& rules,
                                                 std::string& error) {
  if (text == "today") return AsPredictionDate(rules.today, rules);
  // The next day is taken before the year is replaced: on 31 December 2025 with --year 2025,
  // tomorrow is 1 January 2025.
  if (text == "tomorrow") return AsPredictionDate(core::NextDay(rules.today), rules);
  const bool withYear = HasShape(text, kIsoDateShape);
  if (!withYear && !HasShape(text, kMonthDayShape)) {
    error = BadDate(text, rules.year);
    return std::nullopt;
  }
  // "MM-DD", alone or after "YYYY-".
  const std::string_view monthDay = text.substr(text.size() - kMonthDayShape.size());
  const int year = withYear ? DigitsValue(text.substr(0, kYearDigits)) : rules.year;
  // "00" becomes -1 and is refused by the range check below.
  const int month = DigitsValue(monthDay.substr(0, kMonthDigits)) - 1;
  const int day = DigitsValue(monthDay.substr(kDayPosition));
  // The order matters: MonthLength is called only after the year and month are known to be in
  // range.
  if (year < core::kFirstPredictionYear || year > core::kLastPredictionYear || month < 0 ||
      month > 11 || day < 1 || day > core::MonthLength(year, month)) {
    error = BadDate(text, rules.year);
    return std::nullopt;
  }
  // A date without a year passes, as it took its year from the rules.
  if (rules.yearGiven && year != rules.year) {
    error = "date " + QuotedForMessage(text) + " is not in --year " +
            std::to_string(rules.year);
    return std::nullopt;
  }
  return core::CalendarDate{year, month, day};
}

}  // namespace solunex::output
