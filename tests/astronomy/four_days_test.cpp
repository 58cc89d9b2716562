#include "astronomy/four_days.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/illumination.h"
#include "astronomy/rise_set.h"
#include "core/chart_span.h"
#include "fixtures.h"
#include "platform/clock.h"

namespace solunex::astronomy {
namespace {

using testing::ChartInstant;
using testing::Clock;
using testing::HartfordOn;
using testing::NewLondonOn;

constexpr double kMinute = 1.0 / 60.0;

FourDays RunHartford(int month, int day) {
  return ComputeFourDays(HartfordOn(month, day), ChartInstant(month, day),
                         &platform::DaylightInForce);
}

TEST(ComputeFourDays, HartfordAroundNewYear1994) {
  FourDays days = RunHartford(1, 1);
  const DayEvents dayBefore = days.events[0];  // 1993 December 31
  EXPECT_NEAR(dayBefore.sunrise, Clock(7, 18), kMinute);
  EXPECT_NEAR(dayBefore.sunset, Clock(16, 30), kMinute);
  // The Moon's times from astronomy-engine (tools/astronomy), within half a minute.
  EXPECT_NEAR(dayBefore.moonrise, 19.83910, kMinute / 2);
  EXPECT_NEAR(dayBefore.moonset, 8.82118, kMinute / 2);
  for (const DaySearchOutcome& outcome : days.outcomes) {
    EXPECT_EQ(outcome.sun, 0);
    EXPECT_EQ(outcome.moon, 0);
    EXPECT_EQ(outcome.zoneHours, 5.0);
  }
  // The illumination of each day is taken at 14h24 UT of that day.
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(days.illumination[k],
                    static_cast<float>(IlluminationPercent(34333.5 - 0.4 + k)));
    EXPECT_GT(days.nearness[k], 0.0f);
    EXPECT_LT(days.nearness[k], 1.0f);
  }
  // A waning Moon between full and last quarter, drawing nearer.
  EXPECT_GT(days.illumination[0], days.illumination[3]);
  EXPECT_LT(days.nearness[0], days.nearness[3]);
}

TEST(ComputeFourDays, EachCallStartsAfreshFromTheSelection) {
  FourDays days = RunHartford(1, 1);
  const std::array<DayEvents, 4> first = days.events;
  const std::array<float, 4> illumination = days.illumination;
  ComputeFourDays(NewLondonOn(7, 4), ChartInstant(7, 4), &platform::DaylightInForce);
  ComputeFourDays(testing::PlaceOn(9000, 7500, 6, 21), ChartInstant(6, 21),
                  &platform::DaylightInForce);  // the pole
  days = RunHartford(1, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(days.events[k].sunrise, first[k].sunrise) << k;
    EXPECT_EQ(days.events[k].moonset, first[k].moonset) << k;
    EXPECT_EQ(days.illumination[k], illumination[k]) << k;
  }
}

TEST(ComputeFourDays, TellsTheObserverOfEveryWorkingToggle) {
  int toggles = 0;
  const FourDays told = ComputeFourDays(HartfordOn(1, 5), ChartInstant(1, 5),
                                        &platform::DaylightInForce, [&toggles] { ++toggles; });
  // Eight searches of at least two passes an event, two toggles a pass; day 0's moonrise
  // runs out after five passes. The results do not depend on being watched.
  EXPECT_GE(toggles, 8 * 2 * 2 * 2 + 3 * 2 * 2);
  EXPECT_EQ(toggles % 2, 0);
  EXPECT_EQ(told.events[0].moonset, RunHartford(1, 5).events[0].moonset);
}

TEST(ComputeFourDays, FailedSearchesStoreFixedTimes) {
  FourDays days = RunHartford(1, 5);  // day 0 is 4 January, which has no moonrise
  EXPECT_EQ(days.outcomes[0].moon, kRiseNotConverged);
  EXPECT_EQ(days.events[0].moonrise, 0.0);
  EXPECT_NEAR(days.events[0].moonset, 10.92304, kMinute / 2);  // astronomy-engine
  days = RunHartford(1, 20);  // day 0 is 19 January, which has no moonset
  EXPECT_EQ(days.outcomes[0].moon, kSetNotConverged);
  EXPECT_EQ(days.events[0].moonset, 24.0);
  // At the pole nothing rises or sets: every slot reads 0.0 or 24.0.
  days = ComputeFourDays(testing::PlaceOn(9000, 7500, 6, 21), ChartInstant(6, 21),
                         &platform::DaylightInForce);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(days.outcomes[k].sun, kNeverSetsOrUndefined);
    EXPECT_EQ(days.events[k].sunrise, 0.0);
    EXPECT_EQ(days.events[k].sunset, 24.0);
    EXPECT_EQ(days.events[k].moonrise, 0.0);
    EXPECT_EQ(days.events[k].moonset, 24.0);
  }
}

TEST(ComputeFourDays, DaylightTimeStartsAndEndsOnTheDayItDoes) {
  FourDays days;
  struct Case {
    int month;
    int day;  // the selected date; the run starts the day before
    double zones[4];
  };
  const Case cases[] = {
      {4, 1, {5, 5, 5, 4}},  // 3 April, first Sunday of April, is day 3
      {4, 2, {5, 5, 4, 4}},
      {4, 4, {4, 4, 4, 4}},  // starts in daylight time: applied from day 0
      {7, 1, {4, 4, 4, 4}},
      {10, 29, {4, 4, 5, 5}},  // 30 October, last Sunday of October, is day 2
      {10, 31, {5, 5, 5, 5}},
      {12, 31, {5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    days = RunHartford(c.month, c.day);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(days.outcomes[k].zoneHours, c.zones[k]) << c.month << "-" << c.day << " day " << k;
  }
}

// 2026 by its own rule: daylight time from Sunday 8 March to Sunday 1 November (under
// the 1994 rule it would start on 5 April and end on 25 October).
TEST(ComputeFourDays, DaylightTimeOf2026FromTheSecondSundayOfMarchToTheFirstOfNovember) {
  FourDays days;
  struct Case {
    int month;
    int day;  // the selected date of 2026; the run starts the day before
    double zones[4];
  };
  const Case cases[] = {
      {3, 6, {5, 5, 5, 4}},   {3, 7, {5, 5, 4, 4}},    // 8 March is day 3, then day 2
      {3, 8, {5, 4, 4, 4}},   {3, 9, {4, 4, 4, 4}},    // day 1; starts in daylight time
      {4, 5, {4, 4, 4, 4}},   {10, 25, {4, 4, 4, 4}},  // the 1994 rule's switch days
      {10, 30, {4, 4, 4, 5}}, {11, 1, {4, 5, 5, 5}},   // 1 November is day 3, then day 1
      {11, 2, {5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    core::Selection selection = HartfordOn(c.month, c.day);
    selection.year = 2026;
    days = ComputeFourDays(selection, core::ChartStartInstant(2026, c.month - 1, c.day, 5),
                           &platform::DaylightInForce);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(days.outcomes[k].zoneHours, c.zones[k])
          << "2026-" << c.month << "-" << c.day << " day " << k;
  }
}

// The Moon of the selection's year: full on 2026 March 3 at 11:38 UT (a total lunar
// eclipse), new on March 19 at 01:23 UT. Each day's illumination, linear in the
// elongation, is taken at 14h24 UT: 3 hours after the full Moon, 13 hours (about
// 7 degrees) after the new. In 1994 the same dates fall near the quarters.
TEST(ComputeFourDays, TakesTheMoonOfTheSelectionsYear) {
  FourDays days;
  struct Case {
    int day;  // of March 2026, the selected date: its illumination is day 1's
    double low;
    double high;
  };
  const Case cases[] = {{3, 98.5, 100.0}, {19, 0.0, 6.0}};
  for (const Case& c : cases) {
    core::Selection selection = HartfordOn(3, c.day);
    selection.year = 2026;
    days = ComputeFourDays(selection, core::ChartStartInstant(2026, 2, c.day, 5),
                           &platform::DaylightInForce);
    EXPECT_GE(days.illumination[1], c.low) << c.day;
    EXPECT_LE(days.illumination[1], c.high) << c.day;
  }
}

TEST(ComputeFourDays, DaylightTimeMovesTheClockTimesAnHour) {
  FourDays days;
  const platform::TimeZone saved = platform::CurrentTimeZone();
  platform::SetTimeZone(platform::ParseTimeZone("EST5"));  // a zone without daylight time
  days = RunHartford(7, 1);
  const std::array<DayEvents, 4> standard = days.events;
  for (const DaySearchOutcome& outcome : days.outcomes) EXPECT_EQ(outcome.zoneHours, 5.0);
  platform::SetTimeZone(saved);
  days = RunHartford(7, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(days.events[k].sunrise - standard[k].sunrise, 1.0, 0.01) << k;
    EXPECT_NEAR(days.events[k].sunset - standard[k].sunset, 1.0, 0.01) << k;
  }
}

TEST(ComputeFourDays, RunsIntoTheNextYearWithoutASpecialCase) {
  FourDays days = RunHartford(12, 30);
  const std::array<DayEvents, 4> earlier = days.events;
  const std::array<float, 4> earlierIllumination = days.illumination;
  days = RunHartford(12, 31);  // days up to 1995 January 2
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(days.events[k].sunrise, earlier[k + 1].sunrise) << k;
    EXPECT_EQ(days.events[k].moonrise, earlier[k + 1].moonrise) << k;
    EXPECT_EQ(days.events[k].moonset, earlier[k + 1].moonset) << k;
    EXPECT_EQ(days.illumination[k], earlierIllumination[k + 1]) << k;
  }
  EXPECT_NEAR(days.events[3].sunrise, Clock(7, 18), 2 * kMinute);
  EXPECT_NEAR(days.events[3].sunset, Clock(16, 32), 2 * kMinute);
}

TEST(PackedDegrees, ConvertsDegreesAndMinutes) {
  struct Case {
    std::int16_t packed;
    double degrees;
  };
  const Case cases[] = {
      {7327, 73.45}, {4110, 41.0 + 10.0 / 60}, {4146, 41.0 + 46.0 / 60},
      {0, 0.0},      {59, 59.0 / 60},          {-7327, -73.45},
  };
  for (const Case& c : cases) EXPECT_NEAR(PackedDegrees(c.packed), c.degrees, 1e-12) << c.packed;
}

TEST(ObserverOf, PlacesTheObserverFromThePackedSelection) {
  const Observer observer = ObserverOf(testing::PlaceOn(4110, 7327, 3, 1));
  EXPECT_NEAR(observer.eastLongitude, -1.28194, 1e-5);
  EXPECT_NEAR(Degrees(observer.northLatitude), 41.1667, 1e-4);
  EXPECT_DOUBLE_EQ(observer.sinLatitude, std::sin(observer.northLatitude));
  EXPECT_DOUBLE_EQ(observer.cosLatitude, std::cos(observer.northLatitude));
}

}  // namespace
}  // namespace solunex::astronomy
