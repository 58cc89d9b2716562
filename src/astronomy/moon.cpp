#include "astronomy/moon.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon_terms.h"

namespace solunex::astronomy {
namespace {

// The multiples of the four arguments that the term tables use, and the eccentricity
// factor and its square.
struct MoonArguments {
  AngleMultiples<4> d;   // mean elongation D
  AngleMultiples<2> m;   // Sun's mean anomaly M
  AngleMultiples<4> mp;  // Moon's mean anomaly M'
  AngleMultiples<3> f;   // argument of latitude F
  double e;
  double e2;
};

// The angle d D + m M + mp M' + f F of a term.
UnitAngle TermAngle(const MoonTerm& term, const MoonArguments& a) {
  return a.d.Of(term.d) * a.m.Of(term.m) * a.mp.Of(term.mp) * a.f.Of(term.f);
}

double Factor(const MoonTerm& term, const MoonArguments& a) {
  return term.power == 0 ? 1.0 : term.power == 1 ? a.e : a.e2;
}

template <std::size_t N>
double SumSines(const std::array<MoonTerm, N>& terms, const MoonArguments& a) {
  double sum = 0.0;
  for (const MoonTerm& term : terms)
    sum += term.coefficient * Factor(term, a) * TermAngle(term, a).sin;
  return sum;
}

template <std::size_t N>
double SumCosines(const std::array<MoonTerm, N>& terms, const MoonArguments& a) {
  double sum = 0.0;
  for (const MoonTerm& term : terms)
    sum += term.coefficient * Factor(term, a) * TermAngle(term, a).cos;
  return sum;
}

}  // namespace

MoonEcliptic MoonPosition(DayNumber d) {
  const double t = Centuries(d);
  const double t2 = t * t;

  // Mean elements in degrees; the linear parts as days per revolution.
  double meanLongitude =
      270.434164 + 360.0 * Frac(d / 27.32158213) - (0.001133 - 0.0000019 * t) * t2;
  double sunAnomaly = 358.475833 + 360.0 * Frac(d / 365.2596407) - (0.00015 + 0.0000033 * t) * t2;
  double moonAnomaly = 296.104608 + 360.0 * Frac(d / 27.55455094) + (0.009192 + 0.0000144 * t) * t2;
  double elongation = 350.737486 + 360.0 * Frac(d / 29.53058868) - (0.001436 - 0.0000019 * t) * t2;
  double latitudeArgument =
      11.250889 + 360.0 * Frac(d / 27.21222039) - (0.003211 + 0.0000003 * t) * t2;
  const double node = 259.183275 - 360.0 * Frac(d / 6798.363307) + (0.002078 + 0.000022 * t) * t2;

  // Additive corrections, shared by several elements.
  const double s1 = std::sin(Radians(51.2 + 20.2 * t));
  const double s2 = std::sin(Radians(node));
  const double s3 = 0.003964 * std::sin(Radians(346.56 + (132.87 - 0.0091731 * t) * t));
  const double w = node + 275.05 - 2.3 * t;
  const double s4 = std::sin(Radians(w));
  meanLongitude += 0.000233 * s1 + s3 + 0.001964 * s2;
  sunAnomaly -= 0.001778 * s1;
  moonAnomaly += 0.000817 * s1 + s3 + 0.002541 * s2;
  latitudeArgument += s3 - 0.024691 * s2 - 0.004328 * s4;
  elongation += 0.002011 * s1 + s3 + 0.001964 * s2;

  const double e = 1.0 - (0.002495 + 0.00000752 * t) * t;
  const MoonArguments arguments{AngleMultiples<4>(UnitAngleOf(Radians(elongation))),
                                AngleMultiples<2>(UnitAngleOf(Radians(sunAnomaly))),
                                AngleMultiples<4>(UnitAngleOf(Radians(moonAnomaly))),
                                AngleMultiples<3>(UnitAngleOf(Radians(latitudeArgument))),
                                e,
                                e * e};
  const double nodeRadians = Radians(node);

  MoonEcliptic position;
  position.longitude = Radians(meanLongitude) + Radians(SumSines(kMoonLongitudeTerms, arguments));
  WrapToRange(position.longitude, kTwoPi);
  position.latitude = Radians(SumSines(kMoonLatitudeTerms, arguments)) *
                      (1.0 - 0.0004664 * std::cos(nodeRadians) - 0.0000754 * std::cos(Radians(w)));
  position.parallax = Radians(0.950724 + SumCosines(kMoonParallaxTerms, arguments));
  return position;
}

MoonEquatorial ApparentMoon(DayNumber d, const EclipticFrame& frame) {
  const MoonEcliptic ecliptic = MoonPosition(d);
  // Nutation in longitude only, left unwrapped like the Sun's apparent longitude.
  const double longitude = ecliptic.longitude + frame.nutation.longitude;
  const Equatorial equatorial = EclipticToEquatorial(frame, ecliptic.latitude, longitude);
  return MoonEquatorial{equatorial.rightAscension, equatorial.declination, ecliptic.parallax};
}

}  // namespace solunex::astronomy
