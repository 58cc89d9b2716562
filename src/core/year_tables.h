// The calendar of a Gregorian year: month names and lengths, days before each month,
// leap years, and days counted from 1970-01-01 with their weekdays. Months count from
// 0 = January, days of the month from 1, weekdays from 0 = Sunday.
#pragma once

#include <array>
#include <cstdint>

namespace solunex::core {

// The year predictions are for when the clock's year lies outside the range one may
// choose, and the range.
constexpr int kPredictionYear = 1994;
constexpr int kFirstPredictionYear = 1901;
constexpr int kLastPredictionYear = 2099;

// A date of the Gregorian calendar: month 0 = January .. 11, day from 1.
struct CalendarDate {
  int year = kPredictionYear;
  int month = 0;
  int day = 1;
  bool operator==(const CalendarDate&) const = default;
};

// The prediction year a clock's year gives: the clock's own year within
// kFirstPredictionYear..kLastPredictionYear, else kPredictionYear.
int PredictionYearOf(int clockYear);

extern const std::array<const char*, 12> MonthNames;
// Month lengths of a common year (February 28).
constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days of a common year before each month.
constexpr std::array<int, 12> kCumulativeDays = {0,   31,  59,  90,  120, 151,
                                                 181, 212, 243, 273, 304, 334};

// 1 when the year is a Gregorian leap year (divisible by 4 and not by 100, or by 400),
// else 0.
int LeapYear(int year);
// Days in a month (0-11) of the year: February has 29 in a leap year.
int MonthLength(int year, int month);
// The day of the month (from 1) in the year, or the month's last day when the month is
// shorter: 29 February becomes 28 February in a common year.
int DayWithinMonth(int year, int month, int day);
// Day of the year of a date, 0 = 1 January; month 0-11, day from 1.
int DayOfYear(int year, int month, int day);

// Days since 1970-01-01 of a date; a month past 11 or a day past the month's end (or
// below 1) carries into the next (or previous) month and year.
std::int64_t DaysFromCivil(int year, int month, int day);
// The date of a count of days since 1970-01-01 (negative counts are earlier).
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);
// The day after a date, across month and year ends.
CalendarDate NextDay(CalendarDate date);
// Weekday of a count of days since 1970-01-01, 0 = Sunday.
int WeekdayOfDays(std::int64_t days);
// Weekday of the first of a month (0-11) of the year.
int FirstWeekdayOf(int year, int month);

}  // namespace solunex::core
