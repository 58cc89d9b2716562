// The day base of a local day in any clock from 14 hours east of Greenwich to 12 hours
// west: the local noon the search derives from it is that day's.
#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/four_days.h"
#include "astronomy/rise_set.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {
namespace {

TEST(DayBase, LocalNoonFallsOnTheDayInEveryClock) {
  const struct {
    std::int16_t month;
    int day;
    std::int16_t year;
  } dates[] = {{1, 1, 1901}, {3, 1, 1994}, {6, 21, 2026}, {12, 31, 2099}};
  for (const auto& date : dates) {
    const DayNumber midnight = DayNumberFromDate(date.month, date.day, date.year);
    const DayNumber dateBase = midnight + 0.6;  // 14h24 UT of the date
    for (double zoneHours = -14.0; zoneHours <= 12.0; zoneHours += 0.25) {
      const DayNumber base = DayBaseInClock(dateBase, zoneHours);
      // The base lies in the local day, and so does the noon derived from it, which is
      // 12:00 of that clock.
      EXPECT_EQ(MidnightOf(base - zoneHours / 24.0), midnight) << zoneHours;
      const DayNumber noon = LocalNoon(base, zoneHours);
      EXPECT_NEAR((noon - midnight) * 24.0, 12.0 + zoneHours, 1e-6) << zoneHours;
      // Every clock from 9.6 hours east westward keeps the date's own 14h24 UT, to the
      // bit; one further east takes that of the date before.
      if (zoneHours > -9.6)
        EXPECT_EQ(base, dateBase) << zoneHours;
      else
        EXPECT_EQ(base, dateBase - 1.0) << zoneHours;
    }
  }
}

// A day searched in a far-east clock is the day of its date: its sunrise comes before
// the next day's, a day's length apart, and not a day late.
TEST(DayBase, AFarEastDayIsItsDatesDay) {
  const Observer sydney =
      ObserverAt(Radians(-(33.0 + 52.0 / 60.0)), Radians(151.0 + 13.0 / 60.0));
  const DayNumber june21 = DayNumberFromDate(6, 21, 2026) + 0.6;
  const DayAstronomy today = ComputeDay(sydney, june21, -10.0);
  const DayAstronomy tomorrow = ComputeDay(sydney, june21 + 1.0, -10.0);
  // Sunrise at Sydney on 2026-06-21 is 07:00 AEST by astronomy-engine (06:59:57 UT+10),
  // and the day after at 07:00:10.
  EXPECT_NEAR(today.events.sunrise, 7.0 - 3.0 / 3600.0, 1.0 / 60.0);
  EXPECT_NEAR(tomorrow.events.sunrise, 7.0 + 10.0 / 3600.0, 1.0 / 60.0);
}

}  // namespace
}  // namespace solunex::astronomy
