/*
 * Converts between calendar dates, Unix seconds and day numbers, and derives sidereal time from
 * them. Whole day numbers fall at noon, so midnights end in .5. Local sidereal time splits a day
 * number into its midnight and the hours since, finds the base of that midnight through its
 * calendar year, adds the hours at the sidereal rate and then the longitude.
 */
#include "astronomy/time_scale.h"

#include <cmath>

#include "astronomy/angles.h"

namespace solunex::astronomy {
namespace {

constexpr double kSiderealPerSolar = 1.0027379079723622;

bool BeforeGregorianReform(std::int16_t month, double day, std::int16_t year) {
  if (year != 1582) return year < 1582;
  return month < 10 || (month == 10 && day < 15.0);
}

}  // namespace

DayNumber DayNumberFromDate(std::int16_t month, double day, std::int16_t year) {
  int y = year < 0 ? year + 1 : year;  // 1 BC is the astronomical year 0
  int m = month;
  // January and February count as months 13 and 14 of the year before, so that a leap day comes
  // last. For 1 January 1970, y = 1969, m = 13, b = -13, p = 25152 and dm = 428 give 25567.5.
  if (month < 3) {
    m = month + 12;
    y = y - 1;
  }
  int b = 0;
  if (!BeforeGregorianReform(month, day, year)) {
    const int a = y / 100;
    b = a / 4 + 2 - a;
  }
  // The cast truncates towards zero; the extra -0.75 makes it round down for negative y, so y = -1
  // gives -366.
  std::int32_t p =
      y >= 0 ? static_cast<std::int32_t>(365.25 * y) : static_cast<std::int32_t>(365.25 * y - 0.75);
  p -= 694025;  // with the final -0.5, moves the origin to 1900 January 0.5
  const int dm = static_cast<int>(30.6001 * (m + 1));
  return static_cast<double>(b + p + dm) + day - 0.5;
}

CalendarDate DateFromDayNumber(DayNumber d) {
  const double x = d + 0.5;
  double i = std::floor(x);
  double f = x - i;
  // A tiny negative x has floor -1 and a fraction that rounds to 1.0, which must carry into the
  // day.
  if (f == 1.0) {
    f = 0.0;
    i = i + 1.0;
  }
  if (i > -115860.0) {  // from 1582 October 15 on
    const double a = std::floor(i / 36524.25 + 0.9983573) + 14.0;
    i = i + 1.0 + a - std::floor(a / 4.0);
  }
  const double dd = std::floor(i / 365.25 + 0.802601);
  const double e = std::floor(365.25 * dd + 0.750001);
  const double j = i - e + 416.0;
  const double g = std::floor(j / 30.6001);

  CalendarDate date;
  date.month = static_cast<std::int16_t>(g - 1.0);
  date.day = j - std::floor(30.6001 * g) + f;
  date.year = static_cast<std::int16_t>(dd + 1899.0);
  if (g > 13.5) date.month = static_cast<std::int16_t>(g - 13.0);
  if (date.month < 2.5) date.year = static_cast<std::int16_t>(dd + 1900.0);
  if (date.year < 1) date.year = static_cast<std::int16_t>(date.year - 1);
  return date;
}

// The loops' order matters: a tiny negative x plus range can round to range itself, which the
// second loop brings to 0. Each pass moves one range, so x must be finite and should not be far
// out.
void WrapToRange(double& x, double range) {
  while (x < 0.0) x += range;
  while (x >= range) x -= range;
}

namespace {
// 1970-01-01 00:00 UTC as a day number.
constexpr DayNumber kUnixEpoch = 25567.5;
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

DayNumber DayNumberOfInstant(double secondsSince1970) {
  return kUnixEpoch + secondsSince1970 / kSecondsPerDay;
}

double InstantOfDayNumber(DayNumber d) {
  return (d - kUnixEpoch) * kSecondsPerDay;
}

DayNumber MidnightOf(DayNumber d) {
  // For example 25567.75 gives floor(25567.25) + 0.5 = 25567.5, and HoursSinceMidnight then gives
  // 6.
  return std::floor(d - 0.5) + 0.5;
}

double HoursSinceMidnight(DayNumber d) {
  return (d - MidnightOf(d)) * 24.0;
}

double SiderealBase(DayNumber midnight) {
  const std::int16_t year = DateFromDayNumber(midnight).year;
  // January 0 is 31 December, so 1 January counts as one day. For 1 January 1970 the result is
  // about -17.32, which wraps to 6.68 hours.
  const DayNumber januaryZero = DayNumberFromDate(1, 0.0, year);
  const double t = Centuries(januaryZero);
  const double r = 6.6460656 + 0.051262 * t + 0.00002581 * t * t;
  // The sidereal rate of 2400.051262 hours a century: 0.051262 in r, 2400 here.
  const double b = (24.0 - r) - 2400.0 * (t - (year - 1900) / 100.0);
  return 0.0657098 * (midnight - januaryZero) - b;
}

double GreenwichSiderealTime(DayNumber midnight, double utHours) {
  double gst = kSiderealPerSolar * utHours + SiderealBase(midnight);
  WrapToRange(gst, 24.0);
  return gst;
}

double LocalSiderealTime(DayNumber d, double eastLongitude) {
  double lst =
      GreenwichSiderealTime(MidnightOf(d), HoursSinceMidnight(d)) + Degrees(eastLongitude) / 15.0;
  WrapToRange(lst, 24.0);
  return lst;
}

}  // namespace solunex::astronomy
