#include "astronomy/coordinates.h"

#include <cmath>

#include "astronomy/angles.h"

namespace solunex::astronomy {
namespace {

double ArcsecondsToRadians(double arcseconds) {
  return Radians(arcseconds / 3600.0);
}

}  // namespace

NutationAngles Nutation(DayNumber d) {
  const double t = Centuries(d);
  const double t2 = t * t;
  const double ls = Radians(279.697 + 0.000303 * t2 + RevolutionDegrees(100.0021358, t));
  const double lm = Radians(270.434 - 0.001133 * t2 + RevolutionDegrees(1336.855231, t));
  const double ms = Radians(358.476 - 0.00015 * t2 + RevolutionDegrees(99.99736056, t));
  const double mm = Radians(296.105 + 0.009192 * t2 + RevolutionDegrees(1325.552359, t));
  const double n = Radians(259.183 + 0.002078 * t2 - RevolutionDegrees(5.372616667, t));
  const double ls2 = 2.0 * ls;
  const double lm2 = 2.0 * lm;
  const double n2 = 2.0 * n;

  const double psi =
      (-17.2327 - 0.01737 * t) * std::sin(n) + (-1.2729 - 0.00013 * t) * std::sin(ls2) +
      0.2088 * std::sin(n2) - 0.2037 * std::sin(lm2) + (0.1261 - 0.00031 * t) * std::sin(ms) +
      0.0675 * std::sin(mm) - (0.0497 - 0.00012 * t) * std::sin(ls2 + ms) -
      0.0342 * std::sin(lm2 - n) - 0.0261 * std::sin(lm2 + mm) + 0.0214 * std::sin(ls2 - ms) -
      0.0149 * std::sin(ls2 - lm2 + mm) + 0.0124 * std::sin(ls2 - n) + 0.0114 * std::sin(lm2 - mm);
  const double eps = (9.21 + 0.00091 * t) * std::cos(n) + (0.5522 - 0.00029 * t) * std::cos(ls2) -
                     0.0904 * std::cos(n2) + 0.0884 * std::cos(lm2) + 0.0216 * std::cos(ls2 + ms) +
                     0.0183 * std::cos(lm2 - n) + 0.0113 * std::cos(lm2 + mm) -
                     0.0093 * std::cos(ls2 - ms) - 0.0066 * std::cos(ls2 - n);
  return NutationAngles{ArcsecondsToRadians(eps), ArcsecondsToRadians(psi)};
}

double MeanObliquity(DayNumber d) {
  const double t = Centuries(d);
  const double arcseconds = 46.845 * t + 0.0059 * t * t - 0.00181 * t * t * t;
  return Radians(23.45229444 - arcseconds / 3600.0);
}

EclipticFrame EclipticFrameAt(DayNumber d) {
  EclipticFrame frame;
  frame.nutation = Nutation(d);
  const double trueObliquity = MeanObliquity(d) + frame.nutation.obliquity;
  frame.sinObliquity = std::sin(trueObliquity);
  frame.cosObliquity = std::cos(trueObliquity);
  return frame;
}

const EclipticFrame& FrameCache::At(DayNumber d) {
  if (!valid_ || d != day_) {
    frame_ = EclipticFrameAt(d);
    day_ = d;
    valid_ = true;
    ++evaluations_;
  }
  return frame_;
}

Equatorial EclipticToEquatorial(const EclipticFrame& frame, double latitude, double longitude) {
  const double sinObliquity = frame.sinObliquity;
  const double cosObliquity = frame.cosObliquity;
  const double sinLatitude = std::sin(latitude);
  double cosLatitude = std::cos(latitude);
  if (std::fabs(cosLatitude) < 1e-20) cosLatitude = 1e-20;  // keeps the pole finite
  const double tanLatitude = sinLatitude / cosLatitude;

  Equatorial position;
  position.declination =
      std::asin(sinLatitude * cosObliquity + cosLatitude * sinObliquity * std::sin(longitude));
  const double cosLongitude = std::cos(longitude);
  double ra =
      std::atan((std::sin(longitude) * cosObliquity - tanLatitude * sinObliquity) / cosLongitude);
  if (cosLongitude < 0.0) ra += kPi;
  WrapToRange(ra, kTwoPi);
  position.rightAscension = ra;
  return position;
}

}  // namespace solunex::astronomy
