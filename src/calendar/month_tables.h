// The calendar tables of the prediction year and the date of today.
#pragma once

#include <array>

namespace solunex::calendar {

extern const std::array<const char*, 12> MonthNames;
// Month lengths of the prediction year (February 28: 1994 is no leap year).
extern std::array<int, 12> MonthLengths;
// Days of the year before each month.
extern const std::array<int, 12> CumulativeDays;

// 1 when the year is a Gregorian leap year, else 0.
int LeapYear(int year);
// Sets February's length from LeapYear of the prediction year.
void AdjustFebruary();

// Weekday of the first of month (0 = January) in 1994, 0 = Sunday.
int FirstWeekdayOf(int month);

// Sets the prediction month and day from today's local date (the year is ignored) and
// works out firstWeekday. 29 February, which 1994 lacks, becomes 28 February.
void SetToday();

}  // namespace solunex::calendar
