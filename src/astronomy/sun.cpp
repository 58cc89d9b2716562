/*
 * Turns a day number into the Sun's place in the sky in two stages. Mean elements give a mean
 * anomaly, Kepler's equation turns it into the true anomaly, and small periodic terms complete the
 * geometric longitude. The second stage adds nutation, takes off aberration and converts to right
 * ascension and declination; a caller that already has a longitude can enter there.
 */
#include "astronomy/sun.h"

#include <cmath>

#include "astronomy/angles.h"

namespace solunex::astronomy {
namespace {

constexpr double kAberration = 9.890199094634533e-05;  // 20.4 seconds of arc

}  // namespace

double SunLongitude(DayNumber d) {
  const double t = Centuries(d);
  const double t2 = t * t;
  const double meanLongitude = 279.69668 + 0.0003025 * t2 + RevolutionDegrees(100.0021359, t);
  const double meanAnomaly =
      358.47583 - (0.00015 + 0.0000033 * t) * t2 + RevolutionDegrees(99.99736042, t);
  const double eccentricity = 0.016751 - 0.0000418 * t - 0.000000126 * t2;
  const KeplerSolution orbit = SolveKepler(Radians(meanAnomaly), eccentricity);

  // Perturbations by Venus, Jupiter and the Moon, and a long-period term.
  const double a = Radians(153.23 + RevolutionDegrees(62.55209472, t));
  const double b = Radians(216.57 + RevolutionDegrees(125.1041894, t));
  const double g = Radians(312.69 + RevolutionDegrees(91.56766028, t));
  const double dm = Radians(350.74 - 0.00144 * t2 + RevolutionDegrees(1236.853095, t));
  const double h = Radians(231.19 + 20.2 * t);
  const double perturbation = 0.00134 * std::cos(a) + 0.00154 * std::cos(b) + 0.002 * std::cos(g) +
                              0.00179 * std::sin(dm) + 0.00178 * std::sin(h);

  // Mean longitude less mean anomaly is the direction of perigee, from which the true anomaly is
  // counted.
  double longitude = Radians(meanLongitude - meanAnomaly + perturbation) + orbit.trueAnomaly;
  WrapToRange(longitude, kTwoPi);
  return longitude;
}

KeplerSolution SolveKepler(double meanAnomaly, double eccentricity) {
  const double m = meanAnomaly - kTwoPi * std::trunc(meanAnomaly / kTwoPi);
  double e = m;
  for (;;) {
    const double residual = e - eccentricity * std::sin(e) - m;
    if (std::fabs(residual) < 1e-6) break;
    // Newton's step. The divisor is sure to stay positive only while the eccentricity is below 1,
    // which the square root below needs too.
    e -= residual / (1.0 - eccentricity * std::cos(e));
  }
  KeplerSolution solution;
  solution.eccentricAnomaly = e;
  // Lies between -pi and pi, so it can be a turn less than e: with eccentricity 0, e = 3pi/2 gives
  // -pi/2. The wrap in SunLongitude absorbs the difference.
  solution.trueAnomaly =
      2.0 * std::atan(std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity)) * std::tan(e / 2.0));
  return solution;
}

Equatorial ApparentSun(DayNumber d, const EclipticFrame& frame) {
  return ApparentSunOf(SunLongitude(d), frame);
}

Equatorial ApparentSunOf(double geometricLongitude, const EclipticFrame& frame) {
  // The apparent longitude is left unwrapped; the conversion does not need it wrapped.
  const double longitude = geometricLongitude + frame.nutation.longitude - kAberration;
  return EclipticToEquatorial(frame, 0.0, longitude);
}

}  // namespace solunex::astronomy
