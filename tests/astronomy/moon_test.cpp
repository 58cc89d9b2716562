/*
 * Holds the Moon's position to known values at two instants, to its ranges over a year and to a
 * plausible daily motion, then rebuilds the apparent position from its parts. The tests share no
 * state and can run in any order. The code works in radians; most checks convert to degrees first.
 */
#include "astronomy/moon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"
#include "fixtures.h"

namespace solunex::astronomy {
namespace {

using testing::Ut1994;

TEST(MoonPosition, ParallaxAndLatitudeAtTwoNewMoonsOf1994) {
  struct Case {
    DayNumber d;
    double parallax;  // degrees
    double latitude;  // degrees
  };
  // One near and one distant Moon, south and north of the ecliptic, so a lost sign or a constant
  // parallax fails.
  const Case cases[] = {
      {Ut1994(11, 3, 13, 35), 1.0225, -0.36},
      {Ut1994(5, 10, 17, 7), 0.901, 0.37},
  };
  for (const Case& c : cases) {
    const MoonEcliptic moon = MoonPosition(c.d);
    EXPECT_NEAR(Degrees(moon.parallax), c.parallax, 0.0005) << c.d;
    EXPECT_NEAR(Degrees(moon.latitude), c.latitude, 0.01) << c.d;
  }
}

TEST(MoonPosition, StaysWithinItsRangesThroughTheYear) {
  double highestLatitude = 0.0;
  // Starts beyond any real parallax, so the first sample replaces it.
  double lowestParallax = 10.0;
  double highestParallax = 0.0;
  // The step is not a whole day, so the 987 samples fall at varied hours.
  for (DayNumber d = 34333.5; d < 34698.5; d += 0.37) {
    const MoonEcliptic moon = MoonPosition(d);
    ASSERT_GE(moon.longitude, 0.0) << d;
    // Strictly below a full turn: that angle must come back as 0.
    ASSERT_LT(moon.longitude, kTwoPi) << d;
    highestLatitude = std::max(highestLatitude, std::fabs(Degrees(moon.latitude)));
    lowestParallax = std::min(lowestParallax, Degrees(moon.parallax));
    highestParallax = std::max(highestParallax, Degrees(moon.parallax));
  }
  // The orbit's tilt reaches past 5 degrees; perigee and apogee bound the parallax.
  EXPECT_GT(highestLatitude, 5.0);
  EXPECT_LT(highestLatitude, 5.35);
  EXPECT_GT(lowestParallax, 0.89);
  // Limits on both sides make the extremes be reached: a parallax stuck at 0.95 would pass the
  // outer two but fail here.
  EXPECT_LT(lowestParallax, 0.91);
  EXPECT_GT(highestParallax, 1.0);
  EXPECT_LT(highestParallax, 1.03);
}

TEST(MoonPosition, MovesAboutThirteenDegreesADayBeforeAndAfterTheEpoch) {
  // Before 1900 the revolution fractions are negative; the motion must not notice.
  for (DayNumber start : {34400.0, -0.7, -18202.25, -36500.0}) {
    // The remainder takes the short way round: from 355 to 8 degrees is 13, not -347.
    const double step =
        std::remainder(MoonPosition(start + 1.0).longitude - MoonPosition(start).longitude, kTwoPi);
    EXPECT_GT(Degrees(step), 11.5) << start;
    EXPECT_LT(Degrees(step), 15.5) << start;
  }
}

TEST(ApparentMoon, AddsNutationInLongitudeAndKeepsTheParallax) {
  const DayNumber d = Ut1994(3, 14, 9, 30);
  const MoonEcliptic ecliptic = MoonPosition(d);
  // Nutation goes into the longitude alone. The same frame must serve both sides, as the
  // comparisons below allow only rounding differences.
  const Equatorial expected = EclipticToEquatorial(EclipticFrameAt(d), ecliptic.latitude,
                                                   ecliptic.longitude + Nutation(d).longitude);
  const MoonEquatorial apparent = ApparentMoon(d, EclipticFrameAt(d));
  EXPECT_DOUBLE_EQ(apparent.rightAscension, expected.rightAscension);
  EXPECT_DOUBLE_EQ(apparent.declination, expected.declination);
  EXPECT_DOUBLE_EQ(apparent.parallax, ecliptic.parallax);
}

}  // namespace
}  // namespace solunex::astronomy
