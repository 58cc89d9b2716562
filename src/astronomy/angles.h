// Constants and small helpers shared by the astronomy series: angles are radians between
// operations and degrees inside the series.
#pragma once

#include <array>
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

// An angle as its cosine and sine, a point on the unit circle: the product of two adds
// their angles, so sums of multiples of a few angles need no further sines.
struct UnitAngle {
  double cos = 1.0;
  double sin = 0.0;
};

inline UnitAngle UnitAngleOf(double radians) {
  return {std::cos(radians), std::sin(radians)};
}

inline UnitAngle operator*(UnitAngle a, UnitAngle b) {
  return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
}

// The negative angle.
inline UnitAngle Opposite(UnitAngle a) {
  return {a.cos, -a.sin};
}

// k times an angle for k = -kMax..kMax, from its cosine and sine by repeated addition;
// Of(k) reads multiple k.
template <int kMax>
class AngleMultiples {
 public:
  explicit AngleMultiples(UnitAngle angle) {
    multiples_[kMax] = UnitAngle{};
    for (int k = 1; k <= kMax; ++k) {
      multiples_[kMax + k] = multiples_[kMax + k - 1] * angle;
      multiples_[kMax - k] = Opposite(multiples_[kMax + k]);
    }
  }
  UnitAngle Of(int k) const { return multiples_[static_cast<std::size_t>(kMax + k)]; }

 private:
  std::array<UnitAngle, 2 * kMax + 1> multiples_;
};

}  // namespace solunex::astronomy
