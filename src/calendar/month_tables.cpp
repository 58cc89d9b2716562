/*
 * Holds the tables of one fixed prediction year and turns today's local date into the selection's
 * month, day and first weekday, with February's length read from a table that AdjustFebruary can
 * rewrite.
 */
#include "calendar/month_tables.h"

#include "platform/clock.h"
#include "shell/selection.h"

namespace solunex::calendar {

const std::array<const char*, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const std::array<int, 12> CumulativeDays = {0,   31,  59,  90,  120, 151,
                                            181, 212, 243, 273, 304, 334};

// A century year counts only when 400 divides it: 1900 gives 0, 2000 gives 1.
int LeapYear(int year) { return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0; }

// Has to run before SetToday if the prediction year is a leap year, since the table starts with
// 28.
void AdjustFebruary() { MonthLengths[1] = 28 + LeapYear(shell::kPredictionYear); }

int FirstWeekdayOf(int month) {
  return platform::WeekdayOfDays(platform::DaysFromCivil(shell::kPredictionYear, month, 1));
}

void SetToday() {
  const platform::LocalTime today =
      platform::ToLocalTime(platform::NowSeconds(), platform::CurrentTimeZone());
  shell::Selection& selection = shell::TheSelection();
  selection.month = static_cast<std::int16_t>(today.month);
  selection.day = static_cast<std::int16_t>(today.day);
  if (selection.day > MonthLengths[selection.month])
    selection.day = static_cast<std::int16_t>(MonthLengths[selection.month]);
  selection.firstWeekday = static_cast<std::int16_t>(FirstWeekdayOf(selection.month));
}

}  // namespace solunex::calendar
