/*
 * Sums short series in time for the nutation and the mean obliquity, joins them into an ecliptic
 * frame, and uses such a frame to turn ecliptic positions into equatorial ones. FrameCache
 * computes one frame per UT day and hands it out again for other times of that day.
 */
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
  // The five elements' cosines and sines; every argument below is a sum of them.
  const UnitAngle ls =
      UnitAngleOf(Radians(279.697 + 0.000303 * t2 + RevolutionDegrees(100.0021358, t)));
  // RevolutionDegrees drops the whole turns before the sine is taken: at t = 1 the 1336.855231
  // turns add only 0.855231 * 360 = 307.88 degrees.
  const UnitAngle lm =
      UnitAngleOf(Radians(270.434 - 0.001133 * t2 + RevolutionDegrees(1336.855231, t)));
  const UnitAngle ms =
      UnitAngleOf(Radians(358.476 - 0.00015 * t2 + RevolutionDegrees(99.99736056, t)));
  const UnitAngle mm =
      UnitAngleOf(Radians(296.105 + 0.009192 * t2 + RevolutionDegrees(1325.552359, t)));
  const UnitAngle n =
      UnitAngleOf(Radians(259.183 + 0.002078 * t2 - RevolutionDegrees(5.372616667, t)));
  const UnitAngle ls2 = ls * ls;
  const UnitAngle lm2 = lm * lm;
  const UnitAngle n2 = n * n;
  const UnitAngle ls2PlusMs = ls2 * ms;
  const UnitAngle ls2LessMs = ls2 * Opposite(ms);
  const UnitAngle lm2LessN = lm2 * Opposite(n);
  const UnitAngle lm2PlusMm = lm2 * mm;
  const UnitAngle ls2LessN = ls2 * Opposite(n);

  const double psi = (-17.2327 - 0.01737 * t) * n.sin + (-1.2729 - 0.00013 * t) * ls2.sin +
                     0.2088 * n2.sin - 0.2037 * lm2.sin + (0.1261 - 0.00031 * t) * ms.sin +
                     0.0675 * mm.sin - (0.0497 - 0.00012 * t) * ls2PlusMs.sin -
                     0.0342 * lm2LessN.sin - 0.0261 * lm2PlusMm.sin + 0.0214 * ls2LessMs.sin -
                     0.0149 * (ls2 * Opposite(lm2) * mm).sin + 0.0124 * ls2LessN.sin +
                     0.0114 * (lm2 * Opposite(mm)).sin;
  const double eps = (9.21 + 0.00091 * t) * n.cos + (0.5522 - 0.00029 * t) * ls2.cos -
                     0.0904 * n2.cos + 0.0884 * lm2.cos + 0.0216 * ls2PlusMs.cos +
                     0.0183 * lm2LessN.cos + 0.0113 * lm2PlusMm.cos - 0.0093 * ls2LessMs.cos -
                     0.0066 * ls2LessN.cos;
  // Obliquity comes first in NutationAngles; both fields are doubles, so swapping them would still
  // compile.
  return NutationAngles{ArcsecondsToRadians(eps), ArcsecondsToRadians(psi)};
}

double MeanObliquity(DayNumber d) {
  const double t = Centuries(d);
  // At t = 1 this is 46.849 seconds of arc, which lowers the obliquity to 23.43928 degrees.
  const double arcseconds = 46.845 * t + 0.0059 * t * t - 0.00181 * t * t * t;
  return Radians(23.45229444 - arcseconds / 3600.0);
}

EclipticFrame EclipticFrameAt(DayNumber d) {
  EclipticFrame frame;
  frame.nutation = Nutation(d);
  frame.obliquity = MeanObliquity(d) + frame.nutation.obliquity;
  frame.sinObliquity = std::sin(frame.obliquity);
  frame.cosObliquity = std::cos(frame.obliquity);
  return frame;
}

const EclipticFrame& FrameCache::At(DayNumber d) {
  const DayNumber midnight = MidnightOf(d);
  for (std::size_t i = 0; i < count_; ++i) {
    if (days_[i].midnight == midnight) return days_[i].frame;
  }
  // Slots are reused in the order they were filled, and a hit does not renew a day. The returned
  // reference therefore holds its day's frame only until the eighth new day after it overwrites
  // the slot.
  Day& day = days_[next_];
  day.midnight = midnight;
  day.frame = EclipticFrameAt(midnight + 0.5);
  next_ = (next_ + 1) % kDays;
  if (count_ < kDays) ++count_;
  ++evaluations_;
  return day.frame;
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
  // The arc tangent covers only the half circle where the cosine is positive. The right
  // ascension's cosine has the sign of cosLongitude, so a negative one needs half a turn more: at
  // latitude 0, longitude pi gives about 0 and then pi.
  if (cosLongitude < 0.0) ra += kPi;
  WrapToRange(ra, kTwoPi);
  position.rightAscension = ra;
  return position;
}

}  // namespace solunex::astronomy
