/*
 * Turns a request for a month, a run of days or a year into a first date and a count.
 * CalendarSpanOf refuses a mixed request, then takes the first case that applies: month, date or
 * count, whole year, current month. On failure the reason goes into error and nothing is returned.
 * Months count from 0 inside and from 1 in the user's text.
 */
#include "output/calendar_span.h"

#include "output/message_text.h"
#include "output/text_forms.h"

namespace solunex::output {
namespace {

constexpr std::string_view kYearMonthShape = "9999-99";
constexpr std::string_view kMonthShape = "99";

// ParseDecimal's own result is not looked at, so callers pass only digits whose shape has been
// checked; 9999 is the most that four digits can hold.
int Value(std::string_view digits) {
  int value = 0;
  ParseDecimal(digits, 9999, value);
  return value;
}

std::optional<CalendarSpan> MonthSpan(const std::string& text, const DateRules& rules,
                                      std::string& error) {
  const bool withYear = HasShape(text, kYearMonthShape);
  const bool shaped = withYear || HasShape(text, kMonthShape);
  const int year = withYear ? Value(std::string_view(text).substr(0, 4)) : rules.year;
  // Both shapes end in the month's two digits, so "2026-07" and "07" both give 6. Text of neither
  // shape gives -1, as "00" does, and one range check refuses them all.
  const int month = shaped ? Value(std::string_view(text).substr(text.size() - 2)) - 1 : -1;
  if (month < 0 || month > 11 ||
      year < core::kFirstPredictionYear || year > core::kLastPredictionYear) {
    error = "bad month " + QuotedForMessage(text) + " (expected YYYY-MM of " +
            std::to_string(core::kFirstPredictionYear) + " to " +
            std::to_string(core::kLastPredictionYear) + ", or MM of " +
            std::to_string(rules.year) + ")";
    return std::nullopt;
  }
  // Only the YYYY-MM form can fail here, since MM alone has taken its year from the rules.
  if (rules.yearGiven && year != rules.year) {
    error = "month " + QuotedForMessage(text) + " is not in --year " + std::to_string(rules.year);
    return std::nullopt;
  }
  return CalendarSpan{{year, month, 1}, core::MonthLength(year, month)};
}

}  // namespace

std::optional<CalendarSpan> CalendarSpanOf(const CalendarRequest& request, const DateRules& rules,
                                           std::string& error) {
  if (request.month && (request.from || request.days)) {
    error = "give a month, or a first date and a count of days, not both";
    return std::nullopt;
  }
  if (request.month) return MonthSpan(*request.month, rules, error);
  // Tested before the date is read, so a bad count is the error reported when both are bad.
  if (request.days && (*request.days < 1 || *request.days > kMaxCalendarDays)) {
    error = "days must be 1 to " + std::to_string(kMaxCalendarDays) + ", not " +
            std::to_string(*request.days);
    return std::nullopt;
  }
  if (request.from || request.days) {
    const std::optional<core::CalendarDate> first =
        DateOfArgument(request.from.value_or("today"), rules, error);
    if (!first) return std::nullopt;
    return CalendarSpan{*first, request.days.value_or(1)};
  }
  if (rules.yearGiven) return CalendarSpan{{rules.year, 0, 1}, core::LeapYear(rules.year) ? 366 : 365};
  return CalendarSpan{{rules.year, rules.today.month, 1},
                      core::MonthLength(rules.year, rules.today.month)};
}

}  // namespace solunex::output
