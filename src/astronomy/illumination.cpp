/*
 * Reduces the Moon's and the Sun's positions at an instant to an angle between them, given as a
 * percentage or in degrees, and scales the parallax to an index.
 */
#include "astronomy/illumination.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/coordinates.h"
#include "astronomy/moon.h"
#include "astronomy/sun.h"

namespace solunex::astronomy {

double IlluminationPercent(DayNumber d) {
  const MoonEcliptic moon = MoonPosition(d);
  return IlluminationOf(d, moon.longitude, moon.latitude, SunLongitude(d));
}

double IlluminationOf(DayNumber d, double moonLongitude, double moonLatitude, double sunLongitude) {
  moonLongitude += Nutation(d).longitude;
  WrapToRange(moonLongitude, kTwoPi);
  // The Sun's geometric longitude: no nutation, no aberration.
  WrapToRange(sunLongitude, kTwoPi);
  return ElongationPercent(moonLongitude, moonLatitude, sunLongitude);
}

double ElongationPercent(double moonLongitude, double moonLatitude, double sunLongitude) {
  const double elongation =
      std::acos(std::cos(moonLatitude) * std::cos(moonLongitude - sunLongitude));
  // acos gives [0, pi], hence 0 to 100. Equal longitudes with the Moon at latitude 5 degrees give
  // 2.8, not 0.
  return elongation / kPi * 100.0;
}

double MoonElongationDegrees(DayNumber d) {
  // Both geometric: the nutation in longitude, common to both, cancels.
  double elongation = Degrees(MoonPosition(d).longitude - SunLongitude(d));
  // A Moon at 10 degrees and a Sun at 350 differ by -340, which wraps to 20.
  WrapToRange(elongation, 360.0);
  return elongation;
}

double NearnessIndex(double parallax) {
  // Not clamped: a parallax below 0.0156 gives a negative index.
  return (parallax - 0.0156) / 0.0023;
}

}  // namespace solunex::astronomy
