// Constants and small helpers shared by the astronomy series: angles are radians between
// operations and degrees inside the series.
#pragma once

#include <cmath>

namespace solunex::astronomy {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// x less its integer part (truncated toward zero): negative for negative x.
inline double Frac(double x) {
  return x - std::trunc(x);
}

// The angle in degrees covered by `revolutionsPerCentury` after T centuries.
inline double RevolutionDegrees(double revolutionsPerCentury, double t) {
  return 360.0 * Frac(revolutionsPerCentury * t);
}

inline double Radians(double degrees) {
  return degrees * kPi / 180.0;
}
inline double Degrees(double radians) {
  return radians * 180.0 / kPi;
}

}  // namespace solunex::astronomy
