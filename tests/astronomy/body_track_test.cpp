#include "astronomy/body_track.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon.h"
#include "astronomy/rise_set.h"
#include "astronomy/sun.h"

namespace solunex::astronomy {
namespace {

// What the exact position at d gives, in the frame of d's UT day.
struct ExactPosition {
  RiseSetSiderealTimes times;
  double parallax = 0.0;
  TrackedEcliptic ecliptic;
};

ExactPosition ExactAt(TrackedBody body, const Observer& observer, DayNumber d,
                      const EclipticFrame& frame) {
  ExactPosition exact;
  if (body == TrackedBody::kSun) {
    exact.ecliptic.longitude = SunLongitude(d);
    const Equatorial sun = ApparentSun(d, frame);
    exact.times = RiseSetSidereal(sun.rightAscension, sun.declination, observer, kVerticalShift);
    return exact;
  }
  const MoonEcliptic ecliptic = MoonPosition(d);
  exact.ecliptic = {ecliptic.longitude, ecliptic.latitude};
  const MoonEquatorial moon = ApparentMoon(d, frame);
  exact.parallax = moon.parallax;
  exact.times = RiseSetSidereal(moon.rightAscension, moon.declination, observer,
                                MoonVerticalShift(moon.parallax));
  return exact;
}

// Seconds from sidereal time b to a, the shorter way round.
double SiderealSeconds(double a, double b) {
  return std::remainder(a - b, 24.0) * 3600.0;
}

// The largest differences of a track from the exact positions over one day.
struct TrackErrors {
  double sidereal = 0.0;         // seconds
  double parallax = 0.0;         // radians
  double ecliptic = 0.0;         // radians, longitude or latitude
  int given = 0;                 // positions the track gave
  int givenWithoutCrossing = 0;  // of them, where the exact position does not cross
};

template <std::size_t N>
TrackErrors ErrorsOverDay(TrackedBody body, double latitudeDegrees, DayNumber first) {
  const Observer observer = ObserverAt(Radians(latitudeDegrees), Radians(-72.7));
  const DayNumber last = first + 1.0;
  const BodyTrack<N> track =
      BodyTrack<N>::Build(body, observer, first, last, EclipticFrameAt(first + 0.5));
  TrackErrors errors;
  constexpr int kSamples = 48;
  for (int i = 0; i <= kSamples; ++i) {
    const DayNumber d = first + (last - first) * i / kSamples;
    const EclipticFrame frame = EclipticFrameAt(MidnightOf(d) + 0.5);
    const ExactPosition exact = ExactAt(body, observer, d, frame);
    const TrackedEcliptic ecliptic = track.EclipticAt(d);
    errors.ecliptic =
        std::fmax(errors.ecliptic,
                  std::fabs(std::remainder(ecliptic.longitude - exact.ecliptic.longitude, kTwoPi)));
    errors.ecliptic =
        std::fmax(errors.ecliptic, std::fabs(ecliptic.latitude - exact.ecliptic.latitude));
    const std::optional<TrackedCrossing> crossing = track.CrossingAt(d, frame);
    if (!crossing) continue;
    ++errors.given;
    if (exact.times.status != HorizonCrossing::kRisesAndSets) {
      ++errors.givenWithoutCrossing;
      continue;
    }
    errors.sidereal = std::fmax(
        errors.sidereal, std::fabs(SiderealSeconds(crossing->riseSidereal, exact.times.rise)));
    errors.sidereal = std::fmax(errors.sidereal,
                                std::fabs(SiderealSeconds(crossing->setSidereal, exact.times.set)));
    errors.parallax = std::fmax(errors.parallax, std::fabs(crossing->parallax - exact.parallax));
  }
  return errors;
}

// Days of 1994 and 2026 through the year and the Moon's month (day numbers of 14h24 UT,
// as the chart's days start), and latitudes from the equator to 68 degrees either way.
constexpr DayNumber kFirstDays[] = {34333.6, 34361.6, 34398.6, 34450.6, 34501.6, 34539.6,
                                    34590.6, 34650.6, 34688.6, 44200.6, 44293.6, 44378.6};
constexpr double kLatitudes[] = {0.0, 20.0, 41.77, -33.9, 55.0, 60.0, 64.1, 68.0, -68.0};

// Budgets: the track's rise and set sidereal times within these of the exact ones
// (seconds; the exact Sun itself moves by up to 0.2 seconds of arc, about 0.015 seconds
// of time, as its Kepler iteration stops at a residual of 1e-6), its parallax within
// 1e-9 radians and its ecliptic position within 5e-8 (0.01 seconds of arc).
constexpr double kMoonSiderealSeconds = 0.02;
constexpr double kSunSiderealSeconds = 0.03;
constexpr double kParallaxRadians = 1e-9;
constexpr double kEclipticRadians = 5e-8;

template <std::size_t N>
void ExpectWithinBudget(TrackedBody body, double siderealBudget) {
  for (double latitude : kLatitudes) {
    for (DayNumber first : kFirstDays) {
      const TrackErrors errors = ErrorsOverDay<N>(body, latitude, first);
      EXPECT_EQ(errors.givenWithoutCrossing, 0) << latitude << " " << first;
      EXPECT_LE(errors.sidereal, siderealBudget) << latitude << " " << first;
      EXPECT_LE(errors.parallax, kParallaxRadians) << latitude << " " << first;
      EXPECT_LE(errors.ecliptic, kEclipticRadians) << latitude << " " << first;
      // Away from the circumpolar edge the track gives every position.
      if (std::fabs(latitude) < 45.0) {
        EXPECT_EQ(errors.given, 49) << latitude << " " << first;
      }
    }
  }
}

TEST(BodyTrack, MoonFollowsItsExactPositionsOverADay) {
  ExpectWithinBudget<kMoonTrackNodes>(TrackedBody::kMoon, kMoonSiderealSeconds);
}

TEST(BodyTrack, SunFollowsItsExactPositionsOverADay) {
  ExpectWithinBudget<kSunTrackNodes>(TrackedBody::kSun, kSunSiderealSeconds);
}

TEST(BodyTrack, GivesNothingOutsideItsSpan) {
  const Observer observer = ObserverAt(Radians(41.77), Radians(-72.7));
  const DayNumber first = kFirstDays[0];
  const MoonTrack track = MoonTrack::Build(TrackedBody::kMoon, observer, first, first + 1.0,
                                           EclipticFrameAt(first + 0.5));
  const EclipticFrame frame = EclipticFrameAt(first + 0.5);
  EXPECT_TRUE(track.CrossingAt(first + 0.5, frame).has_value());
  EXPECT_FALSE(track.CrossingAt(first - 0.01, frame).has_value());
  EXPECT_FALSE(track.CrossingAt(first + 1.01, frame).has_value());
}

}  // namespace
}  // namespace solunex::astronomy
