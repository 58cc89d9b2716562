#include "astronomy/time_scale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"

namespace solunex::astronomy {
namespace {

struct DateCase {
  std::int16_t month;
  double day;
  std::int16_t year;
  DayNumber dayNumber;
};

// Exact day numbers: whole numbers at 12h UT, .5 at 0h UT.
constexpr DateCase kDates[] = {
    {1, 1.0, 1994, 34333.5},  // the prediction year
    {1, 0.5, 1900, 0.0},      // the epoch
    {1, 1.5, 2000, 36525.0},  // J2000
    {1, 0.0, 1994, 34332.5},  // January 0 is December 31 of the year before
    {12, 31.75, 1994, 34698.25}, {10, 4.0, 1582, -115860.5},  // last Julian day ...
    {10, 15.0, 1582, -115859.5},  // ... and the first Gregorian day after it
    {1, 1.0, -1, -693962.5},      // 1 BC, the astronomical year 0 (Julian Date 1721057.5)
    {1, 1.5, -4713, -2415020.0},  // Julian Date 0
    {3, 1.0, 1900, 59.5},         // 1900 is not a Gregorian leap year
    {3, 1.0, 2000, 36584.5},      // 2000 is
};

TEST(DayNumber, FromDateGivesTheDayNumbersOfKnownInstants) {
  for (const DateCase& c : kDates)
    EXPECT_DOUBLE_EQ(DayNumberFromDate(c.month, c.day, c.year), c.dayNumber)
        << c.year << "-" << c.month << "-" << c.day;
}

TEST(DayNumber, ToDateGivesBackTheCalendarDates) {
  for (const DateCase& c : kDates) {
    if (c.day < 1.0) continue;  // January 0 comes back as December 31 (below)
    const CalendarDate date = DateFromDayNumber(c.dayNumber);
    EXPECT_EQ(date.year, c.year) << c.dayNumber;
    EXPECT_EQ(date.month, c.month) << c.dayNumber;
    EXPECT_NEAR(date.day, c.day, 1e-9) << c.dayNumber;
  }
  const CalendarDate epoch = DateFromDayNumber(0.0);
  EXPECT_EQ(epoch.year, 1899);
  EXPECT_EQ(epoch.month, 12);
  EXPECT_DOUBLE_EQ(epoch.day, 31.5);
  const CalendarDate januaryZero = DateFromDayNumber(34332.5);
  EXPECT_EQ(januaryZero.year, 1993);
  EXPECT_EQ(januaryZero.month, 12);
  EXPECT_DOUBLE_EQ(januaryZero.day, 31.0);
}

TEST(DayNumber, BcYearsAreLeapEveryFourthYearFromOneBc) {
  // 1 BC (year 0) and 5 BC (year -4) have a 29 February; 2 BC does not.
  EXPECT_DOUBLE_EQ(DayNumberFromDate(3, 1.0, -1) - DayNumberFromDate(2, 28.0, -1), 2.0);
  EXPECT_DOUBLE_EQ(DayNumberFromDate(3, 1.0, -5) - DayNumberFromDate(2, 28.0, -5), 2.0);
  EXPECT_DOUBLE_EQ(DayNumberFromDate(3, 1.0, -2) - DayNumberFromDate(2, 28.0, -2), 1.0);
  // 1 BC is followed directly by AD 1.
  EXPECT_DOUBLE_EQ(DayNumberFromDate(1, 1.0, 1) - DayNumberFromDate(12, 31.0, -1), 1.0);
  EXPECT_EQ(DateFromDayNumber(DayNumberFromDate(6, 15.0, -1)).year, -1);
}

TEST(DayNumber, RoundTripsThroughTheCalendarForThousandsOfYears) {
  // Steps of 97.3 days from 3000 BC to AD 3000 land on every month, on fractions of a
  // day and on both calendars.
  for (DayNumber d = -1790000.0; d < 400000.0; d += 97.3) {
    const CalendarDate date = DateFromDayNumber(d);
    ASSERT_GE(date.month, 1) << d;
    ASSERT_LE(date.month, 12) << d;
    ASSERT_GE(date.day, 1.0) << d;
    ASSERT_LT(date.day, 32.0) << d;
    ASSERT_NE(date.year, 0) << d;
    ASSERT_NEAR(DayNumberFromDate(date.month, date.day, date.year), d, 1e-6) << d;
  }
}

TEST(WrapToRange, BringsValuesIntoTheHalfOpenRange) {
  struct Case {
    double value;
    double range;
    double wrapped;
  };
  const Case cases[] = {
      {24.0, 24.0, 0.0},           {-0.5, 24.0, 23.5},           {0.0, 24.0, 0.0},
      {49.5, 24.0, 1.5},           {-48.25, 24.0, 23.75},        {kTwoPi, kTwoPi, 0.0},
      {7.0, kTwoPi, 7.0 - kTwoPi}, {-1.0, kTwoPi, kTwoPi - 1.0},
  };
  for (const Case& c : cases) {
    double x = c.value;
    WrapToRange(x, c.range);
    EXPECT_NEAR(x, c.wrapped, 1e-12) << c.value << " in " << c.range;
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, c.range);
  }
}

TEST(Midnight, SplitsADayNumberIntoUtMidnightAndHours) {
  struct Case {
    DayNumber d;
    DayNumber midnight;
    double hours;
  };
  const Case cases[] = {
      {34333.5, 34333.5, 0.0},                               // 0h UT is its own midnight
      {34333.75, 34333.5, 6.0},   {34334.0, 34333.5, 12.0},  // noon
      {34334.49, 34333.5, 23.76}, {-0.25, -0.5, 6.0},        // before the epoch
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(MidnightOf(c.d), c.midnight) << c.d;
    EXPECT_NEAR(HoursSinceMidnight(c.d), c.hours, 1e-9) << c.d;
  }
}

TEST(SiderealTime, GreenwichAtTheStartOf1994) {
  EXPECT_NEAR(GreenwichSiderealTime(34333.5, 0.0), 6.694, 0.001);
  // One solar hour later the sidereal clock has gained about ten seconds.
  EXPECT_NEAR(GreenwichSiderealTime(34333.5, 1.0) - GreenwichSiderealTime(34333.5, 0.0), 1.0027379,
              1e-7);
}

TEST(SiderealTime, CachedBaseFollowsTheMidnightAskedFor) {
  // Alternating between two midnights must give each its own base.
  const DayNumber first = 34333.5;
  const DayNumber later = 34500.5;
  for (int i = 0; i < 2; ++i) {
    for (DayNumber m : {first, later}) {
      double expected = 1.0027379079723622 * 5.0 + SiderealBase(m);
      WrapToRange(expected, 24.0);
      EXPECT_NEAR(GreenwichSiderealTime(m, 5.0), expected, 1e-12) << m;
    }
  }
}

TEST(SiderealTime, LocalIsGreenwichShiftedByTheEastLongitude) {
  const DayNumber d = 34333.75;  // 1994 January 1, 6h UT
  const double greenwich = GreenwichSiderealTime(MidnightOf(d), HoursSinceMidnight(d));
  EXPECT_NEAR(LocalSiderealTime(d, 0.0), greenwich, 1e-12);
  struct Case {
    double eastDegrees;
    double shiftHours;
  };
  for (const Case& c : {Case{-90.0, -6.0}, Case{45.0, 3.0}, Case{-72.6833, -4.845553}}) {
    double expected = greenwich + c.shiftHours;
    WrapToRange(expected, 24.0);
    EXPECT_NEAR(LocalSiderealTime(d, Radians(c.eastDegrees)), expected, 1e-6) << c.eastDegrees;
  }
}

}  // namespace
}  // namespace solunex::astronomy
