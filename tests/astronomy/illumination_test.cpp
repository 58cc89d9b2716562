#include "astronomy/illumination.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon.h"
#include "fixtures.h"

namespace solunex::astronomy {
namespace {

TEST(ElongationPercent, IsLinearInTheAngleFromTheSun) {
  struct Case {
    double moonLongitude;
    double moonLatitude;
    double sunLongitude;
    double percent;
  };
  const Case cases[] = {
      {1.0, 0.0, 1.0, 0.0},                           // conjunction on the ecliptic
      {1.0 + kPi, 0.0, 1.0, 100.0},                   // opposition
      {1.0 + kPi / 2, 0.0, 1.0, 50.0},                // first quarter ...
      {1.0 - kPi / 2, 0.0, 1.0, 50.0},                // ... and last: waxing and waning alike
      {1.0 + kPi / 3, 0.0, 1.0, 100.0 / 3},           // not the lit fraction of the disc (25)
      {0.1, 0.0, kTwoPi - 0.1, 100.0 * 0.2 / kPi},    // across 0
      {1.0, Radians(5.0), 1.0, 100.0 * 5.0 / 180.0},  // the latitude keeps it off 0
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ElongationPercent(c.moonLongitude, c.moonLatitude, c.sunLongitude), c.percent, 1e-9)
        << c.moonLongitude << " " << c.sunLongitude;
}

TEST(IlluminationPercent, AtInstantsOf1994) {
  struct Case {
    DayNumber d;
    double percent;
    double nearness;
  };
  const Case cases[] = {
      {34462.1, 6.8, 0.04},   // 1994 May 9, 14h24 UT, the Moon near apogee
      {34477.1, 95.7, 0.94},  // May 24, 14h24 UT, near perigee
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(IlluminationPercent(c.d), c.percent, 0.05) << c.d;
    EXPECT_NEAR(NearnessIndex(MoonPosition(c.d).parallax), c.nearness, 0.005) << c.d;
  }
  // New Moon of May 10, 17h07 UT: the Moon's 0.37 degree latitude keeps it above 0.
  const double newMoon = IlluminationPercent(testing::Ut1994(5, 10, 17, 7));
  EXPECT_GT(newMoon, 0.1);
  EXPECT_LT(newMoon, 0.3);
}

TEST(NearnessIndex, MapsTheParallaxRangeOntoZeroToOne) {
  EXPECT_DOUBLE_EQ(NearnessIndex(0.0156), 0.0);
  EXPECT_NEAR(NearnessIndex(0.0179), 1.0, 1e-12);
  EXPECT_NEAR(NearnessIndex(0.0157), 0.0434783, 1e-6);
}

}  // namespace
}  // namespace solunex::astronomy
