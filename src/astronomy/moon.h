// The Moon's geocentric ecliptic longitude, latitude and horizontal parallax from mean
// elements and three fixed trigonometric series.
#pragma once

#include "astronomy/coordinates.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {

struct MoonEcliptic {
  double longitude = 0.0;  // radians, [0, 2pi)
  double latitude = 0.0;   // radians
  double parallax = 0.0;   // equatorial horizontal parallax, radians
};

struct MoonEquatorial {
  double rightAscension = 0.0;  // radians, [0, 2pi)
  double declination = 0.0;     // radians
  double parallax = 0.0;        // radians
};

MoonEcliptic MoonPosition(DayNumber d);
// Right ascension and declination at d with the nutation in longitude and the obliquity
// of `frame` (the frame of d or of its UT day); no aberration.
MoonEquatorial ApparentMoon(DayNumber d, const EclipticFrame& frame);
// The same for the Moon's ecliptic position at d.
MoonEquatorial ApparentMoonOf(const MoonEcliptic& ecliptic, const EclipticFrame& frame);

}  // namespace solunex::astronomy
