// The two numbers that describe the Moon on the chart: how much of it is lit, as a
// percentage linear in its angle from the Sun, and how near it is to the Earth.
#pragma once

#include "astronomy/time_scale.h"

namespace solunex::astronomy {

// 0 at conjunction with the Sun, 50 at 90 degrees from it, 100 in opposition. Waxing
// and waning Moons at equal angles give equal values.
double IlluminationPercent(DayNumber d);

// The same from the Moon's ecliptic longitude and latitude of MoonPosition and the Sun's
// geometric longitude at d (radians; the longitudes need not be wrapped).
double IlluminationOf(DayNumber d, double moonLongitude, double moonLatitude, double sunLongitude);

// The percentage for the Moon's ecliptic longitude and latitude and the Sun's longitude
// (radians).
double ElongationPercent(double moonLongitude, double moonLatitude, double sunLongitude);

// The Moon's geocentric ecliptic longitude less the Sun's at d, degrees in [0, 360):
// 0 at new Moon, 90 at first quarter, 180 at full, 270 at last quarter. Growing by
// about 12.2 degrees a day.
double MoonElongationDegrees(DayNumber d);

// (parallax - 0.0156) / 0.0023 for the horizontal parallax in radians: about 0.04 when
// the Moon is farthest, 0.95 when nearest.
double NearnessIndex(double parallax);

}  // namespace solunex::astronomy
