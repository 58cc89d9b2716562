/*
 * Checks the Sun's position and the steps behind it: Kepler's equation, nutation, obliquity, and
 * the turn from ecliptic to equatorial coordinates. SunLongitude leaves out nutation and
 * aberration; ApparentSun applies both and converts the result at latitude zero through an
 * EclipticFrame, which carries the nutation and the sine and cosine of the true obliquity.
 * Expected values come from known sky events and directions, worked figures, or the same steps
 * composed by hand. Angles are in radians and day numbers are whole at noon UT. The tests share no
 * state, so their order is free.
 */
#include "astronomy/sun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/coordinates.h"
#include "astronomy/moon.h"
#include "fixtures.h"

namespace solunex::astronomy {
namespace {

using testing::Ut1994;

// a - b for two angles in radians, as degrees in (-180, 180].
double AngleDifferenceDegrees(double a, double b) {
  return testing::AngleDifference(Degrees(a), Degrees(b));
}

// Nutation is left off both longitudes because it shifts them equally and cancels. The Moon gains
// about half a degree an hour on the Sun, so 0.02 degrees allows a timing error of some two and a
// half minutes.
TEST(SunAndMoon, AgreeAtTheNewAndFullMoonsOf1994) {
  struct Case {
    DayNumber d;
    double separation;  // degrees, Moon less Sun
  };
  const Case cases[] = {
      {Ut1994(5, 10, 17, 7), 0.0},     // new Moon
      {Ut1994(11, 3, 13, 35), 0.0},    // new Moon
      {Ut1994(5, 25, 3, 39), 180.0},   // full Moon
      {Ut1994(11, 18, 6, 57), 180.0},  // full Moon
  };
  for (const Case& c : cases) {
    const double separation = AngleDifferenceDegrees(MoonPosition(c.d).longitude,
                                                     SunLongitude(c.d) + Radians(c.separation));
    EXPECT_LE(std::fabs(separation), 0.02) << c.d;
  }
}

TEST(SunLongitude, StaysInOneTurnAndAdvancesAboutADegreeADay) {
  // Covers the 365 midnights of 1994, so both the slowest daily motion (early July) and the
  // fastest (early January) are met.
  for (DayNumber d = 34333.5; d < 34698.5; d += 1.0) {
    const double today = SunLongitude(d);
    ASSERT_GE(today, 0.0);
    ASSERT_LT(today, kTwoPi);
    // The wrapped difference matters at the March equinox, where the longitude drops from just
    // under a turn to just over zero: a plain subtraction would give about -359 degrees.
    const double step = AngleDifferenceDegrees(SunLongitude(d + 1.0), today);
    ASSERT_GT(step, 0.95) << d;
    ASSERT_LT(step, 1.02) << d;
  }
}

TEST(SolveKepler, CircularOrbitGivesTheReducedMeanAnomaly) {
  for (double m : {0.0, 0.5, 3.0, 4.0, 7.0, -7.0, 20.0, -20.0}) {
    const KeplerSolution s = SolveKepler(m, 0.0);
    // Truncation towards zero keeps the sign of the anomaly: 7.0 reduces to 0.717 and -7.0 to
    // -0.717, hence the range of a turn either side of zero below.
    const double reduced = m - kTwoPi * std::trunc(m / kTwoPi);
    EXPECT_DOUBLE_EQ(s.eccentricAnomaly, reduced) << m;
    EXPECT_GT(s.eccentricAnomaly, -kTwoPi);
    EXPECT_LT(s.eccentricAnomaly, kTwoPi);
    // The true anomaly is the same angle (the half-angle tangent may give it a turn off).
    EXPECT_NEAR(std::remainder(s.trueAnomaly - reduced, kTwoPi), 0.0, 1e-12) << m;
  }
}

TEST(SolveKepler, SolvesTheEquationAndReducesLargeAnomalies) {
  // e = 0.1, M = 5 degrees: E = 5.554589 degrees.
  EXPECT_NEAR(Degrees(SolveKepler(Radians(5.0), 0.1).eccentricAnomaly), 5.554589, 1e-4);
  const double e = 0.016751;
  // These anomalies already lie within one turn, so the base solution can be held against m
  // itself.
  for (double m : {0.3, 2.0, 3.1, 5.5}) {
    const KeplerSolution base = SolveKepler(m, e);
    EXPECT_NEAR(base.eccentricAnomaly - e * std::sin(base.eccentricAnomaly), m, 1e-6) << m;
    for (int turns : {1, 3, -1, -4}) {
      const KeplerSolution shifted = SolveKepler(m + turns * kTwoPi, e);
      // Added turns drop out, but a negative sum stays negative: 0.3 less four turns reduces to
      // 0.3 less one turn, about -5.98. The eccentric anomaly must therefore match this value,
      // while the true anomaly is compared modulo a turn.
      const double reduced =
          m + turns * kTwoPi - kTwoPi * std::trunc((m + turns * kTwoPi) / kTwoPi);
      EXPECT_NEAR(shifted.eccentricAnomaly - e * std::sin(shifted.eccentricAnomaly), reduced, 1e-6)
          << m << " + " << turns << " turns";
      EXPECT_NEAR(std::remainder(shifted.trueAnomaly - base.trueAnomaly, kTwoPi), 0.0, 1e-6);
    }
  }
}

TEST(Nutation, MatchesAWorkedValue) {
  // 1987 April 10, 0h: nutation in longitude -3.788", in obliquity +9.443".
  const NutationAngles nutation = Nutation(31875.5);
  EXPECT_NEAR(Degrees(nutation.longitude) * 3600.0, -3.788, 0.5);
  EXPECT_NEAR(Degrees(nutation.obliquity) * 3600.0, 9.443, 0.5);
}

TEST(FrameCache, ComputesAFrameOncePerUtDayAtItsNoon) {
  const DayNumber midnight = 31875.5;  // 1987 April 10, 0h UT
  FrameCache cache;
  const EclipticFrame first = cache.At(midnight);
  // 31875.5 and 31876.49 have different whole parts but belong to one UT day, since days change at
  // .5.
  const EclipticFrame later = cache.At(midnight + 0.99);
  EXPECT_EQ(cache.Evaluations(), 1);
  EXPECT_EQ(first.nutation.longitude, later.nutation.longitude);
  const DayNumber noon = midnight + 0.5;
  EXPECT_EQ(first.nutation.longitude, Nutation(noon).longitude);
  const double trueObliquity = MeanObliquity(noon) + Nutation(noon).obliquity;
  EXPECT_EQ(first.sinObliquity, std::sin(trueObliquity));
  EXPECT_EQ(first.cosObliquity, std::cos(trueObliquity));
  // The next UT day is a new frame, and so is the day before.
  cache.At(midnight + 1.0);
  EXPECT_EQ(cache.Evaluations(), 2);
  cache.At(midnight - 0.01);
  EXPECT_EQ(cache.Evaluations(), 3);
}

TEST(MeanObliquity, IsTheObliquityOfJ2000) {
  EXPECT_NEAR(Degrees(MeanObliquity(36525.0)), 23.4392911, 0.0001);
  EXPECT_NEAR(Degrees(MeanObliquity(0.0)), 23.45229444, 1e-9);
}

TEST(EclipticToEquatorial, KnownDirectionsOnTheSky) {
  const DayNumber d = 34500.0;
  const double obliquity = MeanObliquity(d) + Nutation(d).obliquity;
  struct Case {
    double latitude;
    double longitude;
    double ra;
    double dec;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0, 0.0},                              // the vernal equinox
      {0.0, kPi, kPi, 0.0},                              // the autumnal equinox
      {0.0, kPi / 2, kPi / 2, obliquity},                // summer solstice: cos(longitude) ~ 0, > 0
      {0.0, 3 * kPi / 2, 3 * kPi / 2, -obliquity},       // winter solstice: cos(longitude) < 0
      {kPi / 2, 1.0, 3 * kPi / 2, kPi / 2 - obliquity},  // the ecliptic poles
      {-kPi / 2, 1.0, kPi / 2, -(kPi / 2 - obliquity)},
  };
  for (const Case& c : cases) {
    // At the poles of the ecliptic the longitude has no effect, so 1.0 is arbitrary there.
    const Equatorial eq = EclipticToEquatorial(EclipticFrameAt(d), c.latitude, c.longitude);
    ASSERT_TRUE(std::isfinite(eq.rightAscension) && std::isfinite(eq.declination));
    EXPECT_NEAR(eq.declination, c.dec, 1e-9) << c.latitude << " " << c.longitude;
    // The remainder accepts a right ascension just below a full turn where zero is expected; the
    // range checks below still demand a value within [0, 2 pi).
    EXPECT_NEAR(std::remainder(eq.rightAscension - c.ra, kTwoPi), 0.0, 1e-6)
        << c.latitude << " " << c.longitude;
    EXPECT_GE(eq.rightAscension, 0.0);
    EXPECT_LT(eq.rightAscension, kTwoPi);
  }
}

TEST(ApparentSun, IsTheLongitudeWithNutationAndAberrationConverted) {
  const DayNumber d = Ut1994(6, 20, 12, 0);
  const double apparent = SunLongitude(d) + Nutation(d).longitude - 9.890199094634533e-05;
  const Equatorial expected = EclipticToEquatorial(EclipticFrameAt(d), 0.0, apparent);
  const Equatorial sun = ApparentSun(d, EclipticFrameAt(d));
  EXPECT_DOUBLE_EQ(sun.rightAscension, expected.rightAscension);
  EXPECT_DOUBLE_EQ(sun.declination, expected.declination);
  EXPECT_NEAR(Degrees(sun.declination), 23.44, 0.01);  // a day before the solstice
}

}  // namespace
}  // namespace solunex::astronomy
