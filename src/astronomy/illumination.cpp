/*
 * Measures the angle between the Moon and the Sun and scales it linearly to a percentage; a
 * separate linear scale turns parallax into nearness.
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
  double moonLongitude = moon.longitude + Nutation(d).longitude;
  WrapToRange(moonLongitude, kTwoPi);
  // The Sun's geometric longitude: no nutation, no aberration.
  double sunLongitude = SunLongitude(d);
  WrapToRange(sunLongitude, kTwoPi);
  return ElongationPercent(moonLongitude, moon.latitude, sunLongitude);
}

double ElongationPercent(double moonLongitude, double moonLatitude, double sunLongitude) {
  // With the Sun at latitude 0 this is the spherical law of cosines; acos folds both sides of the
  // Sun into 0 to pi.
  const double elongation =
      std::acos(std::cos(moonLatitude) * std::cos(moonLongitude - sunLongitude));
  return elongation / kPi * 100.0;
}

double NearnessIndex(double parallax) {
  return (parallax - 0.0156) / 0.0023;
}

}  // namespace solunex::astronomy
