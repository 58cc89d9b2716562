// Where a body's daily circle meets the horizon for one observer: whether it crosses,
// and the hour angle of the crossing, with the horizon lowered for refraction and, for
// the Moon, for its semidiameter less its parallax.
#pragma once

#include <cstdint>

namespace solunex::astronomy {

// The Sun's lowering of the horizon: 50 minutes of arc, the refraction at the horizon and
// the Sun's semidiameter.
constexpr double kVerticalShift = 0.01454441043328608;
// The refraction at the horizon alone, 34 minutes of arc.
constexpr double kHorizonRefraction = 0.009890199094634533;
// Civil twilight: the Sun's centre 6 degrees below the horizon (no refraction), radians.
constexpr double kCivilTwilightAltitude = -0.10471975511965977;

// The Moon's lowering of the horizon for its horizontal parallax (radians): the
// refraction and the Moon's semidiameter, less the parallax, so that the upper limb
// touches the horizon as an observer on the Earth's surface sees it.
double MoonVerticalShift(double parallax);

// How a body's daily circle meets the horizon.
enum class HorizonCrossing : std::int16_t {
  kRisesAndSets = 0,
  kStaysBelow = 1,
  kStaysAbove = -1,
  kUndefined = 2,  // the observer stands at a pole
};

// An observer's place as the searches use it.
struct Observer {
  double northLatitude = 0.0;  // radians
  double eastLongitude = 0.0;  // radians, east positive
  double sinLatitude = 0.0;
  double cosLatitude = 1.0;
};

Observer ObserverAt(double northLatitude, double eastLongitude);

// Where the daily circle of a body at one declination meets the lowered horizon.
struct HorizonCircle {
  HorizonCrossing status = HorizonCrossing::kRisesAndSets;
  // The rest is set as far as the status allows: the first two unless kUndefined, the
  // hour angle only for kRisesAndSets.
  double latitudeRatio = 0.0;       // sin latitude / cos dec, clamped to [-1, 1]
  double shiftedDeclination = 0.0;  // radians
  double cosHourAngle = 0.0;        // beyond [-1, 1]: the body does not cross
  double hourAngle = 0.0;           // radians, [0, pi] plus the vertical shift's part
};

// The circle of a body at declination dec seen by the observer, with the horizon lowered
// by verticalShift (radians).
HorizonCircle HorizonCircleOf(double dec, const Observer& observer, double verticalShift);

// The circle of a body at declination dec meeting the altitude (radians) exactly: the
// hour angle from cos H = (sin altitude - sin latitude sin dec) / (cos latitude cos dec).
// latitudeRatio and shiftedDeclination are left 0; kStaysAbove where the body never
// descends to that altitude, kStaysBelow where it never ascends to it.
HorizonCircle AltitudeCircleOf(double dec, const Observer& observer, double altitude);

}  // namespace solunex::astronomy
