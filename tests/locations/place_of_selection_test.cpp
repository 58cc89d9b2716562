#include "locations/place_of_selection.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/clock.h"

namespace solunex::locations {
namespace {

// The zone a place carries answers from a table of daylight changes; the platform's own
// conversion of each instant is the reference. Checked a second and an hour either side
// of every change of 1900..2100, and at random instants from 1850 to 2150, for a zone
// with daylight time, one west of Greenwich without it and one east of it with it.
TEST(ZoneOf, OffsetsAgreeWithThePlatformsConversion) {
  for (const char* tz : {"EST5EDT", "AST4", "CET-1CES"}) {
    const platform::TimeZoneRule rule = platform::ParseTimeZone(tz);
    const auto zone = ZoneOf(rule);
    const auto expected = [&](std::int64_t instant) {
      return -rule.hoursWest * 3600 + (platform::ToLocalTime(instant, rule).daylight ? 3600 : 0);
    };
    int changes = 0;
    for (int year = 1900; year <= 2100; ++year) {
      const auto span = platform::DaylightSecondsOf(year, rule);
      if (!span) continue;
      for (const std::int64_t local : {span->start, span->end}) {
        ++changes;
        const std::int64_t instant = local + rule.hoursWest * 3600;
        for (const std::int64_t step : {-3600, -1, 0, 1, 3600})
          ASSERT_EQ(zone->UtcOffsetSeconds(instant + step), expected(instant + step))
              << tz << " " << year << " " << step;
      }
    }
    EXPECT_EQ(changes, rule.hasDaylight ? 2 * (2100 - 1967 + 1) : 0) << tz;
    std::mt19937_64 random(19);
    std::uniform_int_distribution<std::int64_t> instants(-3786825600, 5680281600);
    for (int i = 0; i < 20000; ++i) {
      const std::int64_t instant = instants(random);
      ASSERT_EQ(zone->UtcOffsetSeconds(instant), expected(instant)) << tz << " " << instant;
      EXPECT_EQ(zone->StandardOffsetSeconds(instant), -rule.hoursWest * 3600);
    }
  }
}

}  // namespace
}  // namespace solunex::locations
