#include "astronomy/moon_transit.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/coordinates.h"
#include "astronomy/moon.h"

namespace solunex::astronomy {
namespace {

// The Moon's hour angle grows by about 347.8 degrees a day on average (a lunar day of
// 24.84 hours); the rate only steers the steps, the position sets the answer.
constexpr double kHourAngleDegreesPerDay = 360.0 / 1.035;
constexpr double kSolvedDays = 0.1 / 86400.0;
constexpr int kMostSteps = 12;

// Degrees the Moon's hour angle at d must still turn to reach the target, in
// (-180, 180].
double DegreesToTarget(const Observer& observer, DayNumber d, double targetDegrees) {
  const MoonEquatorial moon = ApparentMoon(d, EclipticFrameAt(d));
  const double hourAngle =
      LocalSiderealTime(d, observer.eastLongitude) * 15.0 - Degrees(moon.rightAscension);
  return -std::remainder(hourAngle - targetDegrees, 360.0);
}

// The transit nearest the estimate d.
DayNumber SolveNear(const Observer& observer, DayNumber d, double targetDegrees) {
  for (int step = 0; step < kMostSteps; ++step) {
    const double change = DegreesToTarget(observer, d, targetDegrees) / kHourAngleDegreesPerDay;
    d += change;
    if (std::fabs(change) < kSolvedDays) break;
  }
  return d;
}

}  // namespace

DayNumber NextMoonTransit(const Observer& observer, DayNumber from, Culmination which) {
  const double target = which == Culmination::kUpper ? 0.0 : 180.0;
  double ahead = DegreesToTarget(observer, from, target);
  if (ahead < 0.0) ahead += 360.0;
  DayNumber transit = SolveNear(observer, from + ahead / kHourAngleDegreesPerDay, target);
  // An estimate just after `from` may settle on the transit just before it.
  if (transit < from) transit = SolveNear(observer, transit + 1.035, target);
  return transit;
}

}  // namespace solunex::astronomy
