// The Sun's geocentric position: its geometric ecliptic longitude from mean elements and
// a few perturbations, and its apparent right ascension and declination.
#pragma once

#include "astronomy/coordinates.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {

// Geometric ecliptic longitude of the Sun, radians in [0, 2pi).
double SunLongitude(DayNumber d);

struct KeplerSolution {
  double trueAnomaly = 0.0;       // radians
  double eccentricAnomaly = 0.0;  // radians
};

// Kepler's equation for mean anomaly m (radians) and eccentricity e, to 1e-6 radians.
KeplerSolution SolveKepler(double meanAnomaly, double eccentricity);

// The Sun's apparent right ascension and declination at d: the nutation and obliquity of
// `frame` (the frame of d or of its UT day) and aberration applied.
Equatorial ApparentSun(DayNumber d, const EclipticFrame& frame);
// The same for the Sun's geometric longitude (radians) at d.
Equatorial ApparentSunOf(double geometricLongitude, const EclipticFrame& frame);

}  // namespace solunex::astronomy
