// The corrections the Sun and the Moon share, nutation and the obliquity of the ecliptic,
// and the conversion from ecliptic to equatorial coordinates. Each keeps the result of
// the last day number asked for, so a position and its conversion at one instant
// evaluate each series once.
#pragma once

#include <cstdint>

#include "astronomy/time_scale.h"

namespace solunex::astronomy {

struct NutationAngles {
  double obliquity = 0.0;  // nutation in obliquity, radians
  double longitude = 0.0;  // nutation in longitude, radians
};

struct Equatorial {
  double rightAscension = 0.0;  // radians, [0, 2pi)
  double declination = 0.0;     // radians
};

NutationAngles Nutation(DayNumber d);
// How many times the nutation series has been summed since the program started.
std::int64_t NutationEvaluations();
// Forgets the cached nutation, obliquity and conversion terms and the count (tests).
void ResetCoordinateCaches();

// Mean obliquity of the ecliptic, radians.
double MeanObliquity(DayNumber d);

// Ecliptic latitude and longitude (radians) to right ascension and declination, with
// the true obliquity of day d.
Equatorial EclipticToEquatorial(DayNumber d, double latitude, double longitude);

}  // namespace solunex::astronomy
