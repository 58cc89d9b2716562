#include "astronomy/moon.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon_terms.h"

namespace solunex::astronomy {
namespace {

// Mean elements in radians, and the eccentricity factor and its square.
struct MoonElements {
  double d;
  double m;
  double mp;
  double f;
  double e;
  double e2;
};

template <std::size_t N>
double SumSeries(const std::array<MoonTerm, N>& terms, const MoonElements& el,
                 double (*wave)(double)) {
  double sum = 0.0;
  for (const MoonTerm& term : terms) {
    const double argument = term.d * el.d + term.m * el.m + term.mp * el.mp + term.f * el.f;
    const double factor = term.power == 0 ? 1.0 : term.power == 1 ? el.e : el.e2;
    sum += term.coefficient * factor * wave(argument);
  }
  return sum;
}

double Sine(double x) {
  return std::sin(x);
}
double Cosine(double x) {
  return std::cos(x);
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

  MoonElements el;
  el.e = 1.0 - (0.002495 + 0.00000752 * t) * t;
  el.e2 = el.e * el.e;
  el.d = Radians(elongation);
  el.m = Radians(sunAnomaly);
  el.mp = Radians(moonAnomaly);
  el.f = Radians(latitudeArgument);
  const double nodeRadians = Radians(node);

  MoonEcliptic position;
  position.longitude = Radians(meanLongitude) + Radians(SumSeries(kMoonLongitudeTerms, el, Sine));
  WrapToRange(position.longitude, kTwoPi);
  position.latitude = Radians(SumSeries(kMoonLatitudeTerms, el, Sine)) *
                      (1.0 - 0.0004664 * std::cos(nodeRadians) - 0.0000754 * std::cos(Radians(w)));
  position.parallax = Radians(0.950724 + SumSeries(kMoonParallaxTerms, el, Cosine));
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
