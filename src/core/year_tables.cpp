/*
 * Converts between calendar dates and a linear day count, from which weekdays and the next day
 * follow. The two conversions are inverses for valid dates and share one scheme: years begin in
 * March, so a leap day falls last, and are grouped into 400-year eras of 146097 days.
 */
#include "core/year_tables.h"

#include <cassert>

namespace solunex::core {
namespace {

// Rounds toward minus infinity where plain division truncates: month -1 over 12 gives -1, not 0,
// so it lands in December of the previous year.
int FloorDiv(int a, int b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

const std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};

int PredictionYearOf(int clockYear) {
  return clockYear >= kFirstPredictionYear && clockYear <= kLastPredictionYear ? clockYear
                                                                               : kPredictionYear;
}

int LeapYear(int year) {
  return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0;
}

int MonthLength(int year, int month) {
  assert(month >= 0 && month < 12);
  return kMonthLengths[static_cast<std::size_t>(month)] + (month == 1 ? LeapYear(year) : 0);
}

int DayWithinMonth(int year, int month, int day) {
  const int length = MonthLength(year, month);
  return day > length ? length : day;
}

int DayOfYear(int year, int month, int day) {
  assert(month >= 0 && month < 12);
  // The leap day counts only from March on: 1 March 1996 gives 59 + 1 - 1 + 1 = 60.
  return kCumulativeDays[static_cast<std::size_t>(month)] + day - 1 +
         (month >= 2 ? LeapYear(year) : 0);
}

std::int64_t DaysFromCivil(int year, int month, int day) {
  year += FloorDiv(month, 12);
  month = ((month % 12) + 12) % 12;
  const int m = month + 1;
  const int y = m <= 2 ? year - 1 : year;
  const int era = FloorDiv(y, 400);
  const int yoe = y - era * 400;
  // Days since 1 March; day enters linearly, so out-of-range days carry over.
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int doe = static_cast<int>(days - era * 146097);
  // The corrections take out leap days before dividing; the last keeps day 146096 of an era in
  // year 399 instead of 400.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400) + (m <= 2 ? 1 : 0);
  month = m - 1;
}

CalendarDate NextDay(CalendarDate date) {
  CalendarDate next;
  CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + 1, next.year, next.month,
                next.day);
  return next;
}

int WeekdayOfDays(std::int64_t days) {
  // The remainder can be -6, so adding 11 (4 for Thursday plus 7) keeps the sum positive: day -1
  // gives 10 % 7 = 3, Wednesday.
  return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

int FirstWeekdayOf(int year, int month) {
  return WeekdayOfDays(DaysFromCivil(year, month, 1));
}

}  // namespace solunex::core
