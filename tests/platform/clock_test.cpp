#include "platform/clock.h"

#include <gtest/gtest.h>

#include "core/year_tables.h"

namespace solunex::platform {
namespace {

std::int64_t Utc(int year, int month, int day, int hour, int minute) {
  return core::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

TEST(TimeZone, ParsesTheEnvironmentForm) {
  struct Case {
    const char* text;
    const char* standard;
    int hoursWest;
    bool daylight;
  };
  const Case cases[] = {
      {"EST5EDT", "EST", 5, true},   {"CST6CDT", "CST", 6, true}, {"PST8", "PST", 8, false},
      {"CET-1CES", "CET", -1, true}, {"AST+4", "AST", 4, false},
  };
  for (const Case& c : cases) {
    const TimeZoneRule rule = ParseTimeZone(c.text);
    EXPECT_EQ(rule.standardName, c.standard) << c.text;
    EXPECT_EQ(rule.hoursWest, c.hoursWest) << c.text;
    EXPECT_EQ(rule.hasDaylight, c.daylight) << c.text;
  }
}

TEST(TimeZone, MalformedOrMissingMeansEasternWithDaylight) {
  for (const char* text : {static_cast<const char*>(nullptr), "", "America/New_York", "EST",
                           "ES5EDT", "EST5ED", "EST5EDTX", "EST123EDT"}) {
    const TimeZoneRule rule = ParseTimeZone(text);
    EXPECT_EQ(rule.standardName, "EST") << (text ? text : "null");
    EXPECT_EQ(rule.hoursWest, 5);
    EXPECT_TRUE(rule.hasDaylight);
  }
}

TEST(LocalTime, FollowsTheUnitedStatesRuleOf1994) {
  const TimeZoneRule eastern = ParseTimeZone("EST5EDT");
  // 1994: daylight time from Sunday 3 April 2:00 EST to Sunday 30 October 2:00 EST.
  struct Case {
    std::int64_t utc;
    int hour;
    bool daylight;
  };
  const Case cases[] = {
      {Utc(1994, 3, 3, 6, 59), 1, false},  // 01:59 EST, just before the switch
      {Utc(1994, 3, 3, 7, 0), 3, true},    // 02:00 EST is 03:00 EDT
      {Utc(1994, 9, 30, 6, 59), 2, true},  // 01:59 EST on 30 October is 02:59 EDT
      {Utc(1994, 9, 30, 7, 0), 2, false},  // 02:00 EST, daylight time over
      {Utc(1994, 5, 20, 13, 0), 9, true}, {Utc(1994, 0, 1, 5, 0), 0, false},
  };
  for (const Case& c : cases) {
    const LocalTime local = ToLocalTime(c.utc, eastern);
    EXPECT_EQ(local.hour, c.hour) << c.utc;
    EXPECT_EQ(local.daylight, c.daylight) << c.utc;
  }
  // A zone without a daylight name never applies daylight time.
  EXPECT_FALSE(ToLocalTime(Utc(1994, 5, 20, 13, 0), ParseTimeZone("EST5")).daylight);
}

TEST(LocalTime, FollowsTheUnitedStatesRuleOfEachYear) {
  const TimeZoneRule eastern = ParseTimeZone("EST5EDT");
  struct Case {
    int year;
    int startMonth;  // 0 = January
    int startDay;
    int endMonth;
    int endDay;
  };
  const Case cases[] = {
      {1967, 3, 30, 9, 29},  // last Sunday of April to last Sunday of October
      {1974, 0, 6, 9, 27},   // from 6 January
      {1975, 1, 23, 9, 26},  // from 23 February
      {1986, 3, 27, 9, 26},  // last Sunday of April
      {1987, 3, 5, 9, 25},   // first Sunday of April
      {1994, 3, 3, 9, 30},   // first Sunday of April
      {2006, 3, 2, 9, 29},   // first Sunday of April to last Sunday of October
      {2007, 2, 11, 10, 4},  // second Sunday of March to first Sunday of November
      {2026, 2, 8, 10, 1},   // second Sunday of March
  };
  for (const Case& c : cases) {
    // Each switch at 2:00 EST, 7:00 UTC.
    const std::int64_t start = Utc(c.year, c.startMonth, c.startDay, 7, 0);
    const std::int64_t end = Utc(c.year, c.endMonth, c.endDay, 7, 0);
    EXPECT_FALSE(ToLocalTime(start - 60, eastern).daylight) << c.year;
    EXPECT_TRUE(ToLocalTime(start, eastern).daylight) << c.year;
    EXPECT_EQ(ToLocalTime(start, eastern).hour, 3) << c.year;
    EXPECT_TRUE(ToLocalTime(end - 60, eastern).daylight) << c.year;
    EXPECT_FALSE(ToLocalTime(end, eastern).daylight) << c.year;
    EXPECT_TRUE(ToLocalTime(start + 30 * 86400, eastern).daylight) << c.year;
    EXPECT_FALSE(ToLocalTime(end + 30 * 86400, eastern).daylight) << c.year;
  }
  // No daylight time before 1967, not even in midsummer.
  EXPECT_FALSE(ToLocalTime(Utc(1966, 6, 1, 17, 0), eastern).daylight);
  EXPECT_FALSE(ToLocalTime(Utc(1901, 6, 1, 17, 0), eastern).daylight);
}

TEST(LocalTime, BrokenDownFieldsAndDateText) {
  const LocalTime local = ToLocalTime(Utc(1994, 5, 20, 13, 5) + 7, ParseTimeZone("EST5EDT"));
  EXPECT_EQ(local.year, 1994);
  EXPECT_EQ(local.month, 5);
  EXPECT_EQ(local.day, 20);
  EXPECT_EQ(local.weekday, 1);  // Monday
  EXPECT_EQ(local.yearDay, 170);
  EXPECT_EQ(DateText(local), "Mon Jun 20 09:05:07 1994\n");
  EXPECT_EQ(DateText(local).size(), 25u);
  // A one-digit day of the month keeps its leading zero.
  EXPECT_EQ(DateText(ToLocalTime(Utc(1994, 6, 4, 5, 0), ParseTimeZone("EST5"))),
            "Mon Jul 04 00:00:00 1994\n");
  // Before 1970 and across the year end.
  const LocalTime newYear = ToLocalTime(Utc(1900, 0, 1, 4, 0), ParseTimeZone("EST5EDT"));
  EXPECT_EQ(newYear.year, 1899);
  EXPECT_EQ(newYear.month, 11);
  EXPECT_EQ(newYear.day, 31);
  EXPECT_EQ(newYear.hour, 23);
}

TEST(Civil, DaysRoundTrip) {
  for (std::int64_t days = -800000; days < 800000; days += 997) {
    int y, m, d;
    core::CivilFromDays(days, y, m, d);
    EXPECT_EQ(core::DaysFromCivil(y, m, d), days);
  }
  EXPECT_EQ(core::DaysFromCivil(1970, 0, 1), 0);
  EXPECT_EQ(core::DaysFromCivil(2000, 2, 1) - core::DaysFromCivil(2000, 1, 1), 29);
  EXPECT_EQ(core::DaysFromCivil(1900, 2, 1) - core::DaysFromCivil(1900, 1, 1), 28);
}

TEST(Clock, ParsesLocalDateTimesAndFixesNow) {
  SetTimeZone(ParseTimeZone("EST5EDT"));
  EXPECT_EQ(ParseLocalDateTime("1994-06-20T09:00"), Utc(1994, 5, 20, 13, 0));
  EXPECT_EQ(ParseLocalDateTime("1994-01-05T09:00:30"), Utc(1994, 0, 5, 14, 0) + 30);
  for (const char* bad : {"", "1994-13-01T00:00", "1994-02-29T00:00", "1994-06-20", "junk",
                          "1994-06-20T09:00Z", "1994-06-20T24:00"})
    EXPECT_FALSE(ParseLocalDateTime(bad).has_value()) << bad;
  SetFixedNow(Utc(1994, 5, 20, 13, 0));
  EXPECT_EQ(NowSeconds(), Utc(1994, 5, 20, 13, 0));
  AdvanceFixedNow(30);
  EXPECT_EQ(NowSeconds(), Utc(1994, 5, 20, 13, 0) + 30);
  SetFixedNow(std::nullopt);
  EXPECT_GT(NowSeconds(), Utc(2020, 0, 1, 0, 0));
}

}  // namespace
}  // namespace solunex::platform
