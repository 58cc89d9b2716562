/*
 * Turns a declination and an observer's latitude into the hour angle at which a body meets the
 * horizon or a given altitude. Both circle functions read the observer's stored sine and cosine,
 * which ObserverAt fills in. The status must be checked before the hour angle is used.
 */
#include "astronomy/horizon.h"

#include <algorithm>
#include <cmath>

namespace solunex::astronomy {
namespace {

constexpr double kMoonSemidiameterFactor = 0.27249;

}  // namespace

double MoonVerticalShift(double parallax) {
  // A parallax of 0.0166 gives about -0.0022: here the horizon is raised, not lowered.
  return kHorizonRefraction + kMoonSemidiameterFactor * std::sin(parallax) - parallax;
}

Observer ObserverAt(double northLatitude, double eastLongitude) {
  return {northLatitude, eastLongitude, std::sin(northLatitude), std::cos(northLatitude)};
}

HorizonCircle HorizonCircleOf(double dec, const Observer& observer, double verticalShift) {
  const double sinLatitude = observer.sinLatitude;
  const double cosLatitude = observer.cosLatitude;
  HorizonCircle circle;
  const double cosDec = std::cos(dec);
  if (std::fabs(cosDec * cosLatitude) < 1e-10) {
    circle.status = HorizonCrossing::kUndefined;
    return circle;
  }
  // Near the poles the ratio can pass 1, where acos gives NaN. Latitude 70 and declination 23
  // degrees give 1.02, clamped to 1, so psi is 0 and the whole shift goes into the declination.
  circle.latitudeRatio = std::clamp(sinLatitude / cosDec, -1.0, 1.0);
  const double psi = std::acos(circle.latitudeRatio);
  const double hourShift = verticalShift * std::sin(psi);
  circle.shiftedDeclination = dec + verticalShift * circle.latitudeRatio;
  circle.cosHourAngle = -sinLatitude * std::tan(circle.shiftedDeclination) / cosLatitude;
  // Both range tests must precede the acos below, which is defined only on [-1, 1].
  if (circle.cosHourAngle < -1.0) {
    circle.status = HorizonCrossing::kStaysAbove;
    return circle;
  }
  if (circle.cosHourAngle > 1.0) {
    circle.status = HorizonCrossing::kStaysBelow;
    return circle;
  }
  circle.hourAngle = std::acos(circle.cosHourAngle) + hourShift;
  return circle;
}

HorizonCircle AltitudeCircleOf(double dec, const Observer& observer, double altitude) {
  HorizonCircle circle;
  const double cosDec = std::cos(dec);
  if (std::fabs(cosDec * observer.cosLatitude) < 1e-10) {
    circle.status = HorizonCrossing::kUndefined;
    return circle;
  }
  circle.cosHourAngle = (std::sin(altitude) - observer.sinLatitude * std::sin(dec)) /
                        (observer.cosLatitude * cosDec);
  if (circle.cosHourAngle < -1.0) {
    circle.status = HorizonCrossing::kStaysAbove;
  } else if (circle.cosHourAngle > 1.0) {
    circle.status = HorizonCrossing::kStaysBelow;
  } else {
    circle.hourAngle = std::acos(circle.cosHourAngle);
  }
  return circle;
}

}  // namespace solunex::astronomy
