// The astronomy's one time argument, the day number: days of Universal Time since
// 1900 January 0.5 (Julian Date 2415020.0), with its calendar conversions, sidereal time
// and the wrap-around that every angle and hour value passes through.
#pragma once

#include <cstdint>

namespace solunex::astronomy {

using DayNumber = double;

// Julian centuries since the epoch, the argument of every series.
inline double Centuries(DayNumber d) {
  return d / 36525.0;
}

struct CalendarDate {
  std::int16_t month = 1;    // 1..12
  double day = 1.0;          // day of the month with its fraction
  std::int16_t year = 1900;  // negative years are BC, no year zero
};

// Julian calendar before 1582 October 15, Gregorian from then on.
DayNumber DayNumberFromDate(std::int16_t month, double day, std::int16_t year);
CalendarDate DateFromDayNumber(DayNumber d);

// The day number of an instant in seconds since 1970-01-01 00:00 UTC, and back.
DayNumber DayNumberOfInstant(double secondsSince1970);
double InstantOfDayNumber(DayNumber d);

// Brings x into [0, range) in place.
void WrapToRange(double& x, double range);

// The day number of the preceding 0h UT.
DayNumber MidnightOf(DayNumber d);
// UT hours since that midnight, in [0, 24).
double HoursSinceMidnight(DayNumber d);

// Greenwich sidereal time at a 0h UT, in hours, not yet wrapped.
double SiderealBase(DayNumber midnight);
// Greenwich sidereal time in hours [0, 24) at `utHours` after a 0h UT.
double GreenwichSiderealTime(DayNumber midnight, double utHours);
// Local sidereal time in hours [0, 24) for an east-positive longitude in radians.
double LocalSiderealTime(DayNumber d, double eastLongitude);

}  // namespace solunex::astronomy
