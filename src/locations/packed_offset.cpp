#include "locations/packed_offset.h"

#include <cmath>

#include "core/location_database.h"

namespace solunex::locations {

std::int16_t OffsetPacked(int value, int direction, double minutes) {
  int whole = static_cast<int>(std::floor(minutes + 0.5));
  for (; whole > 59; whole -= 60) value += direction * 100;
  // Going down past the minutes there are, borrow one degree as 60 minutes.
  if (direction < 0 && value % 100 < whole) value -= 40;
  value += direction * whole;
  // Going up past 59 minutes, carry 60 minutes into one degree.
  if (value % 100 > 59) value += 40;
  return static_cast<std::int16_t>(value);
}

double LatitudeMinutes(int miles) {
  return miles * kArcMinutesPerMile;
}

double LongitudeMinutes(int miles, int packedLatitude) {
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  const double degrees = packedLatitude / 100 + (packedLatitude % 100) / 60.0;
  return miles * kArcMinutesPerMile / std::cos(degrees * kRadiansPerDegree);
}

bool InsideStateBounds(int latitude, int longitude) {
  const core::StateBounds& b = core::TheStateBounds();
  return latitude >= b.minimumLatitude && latitude <= b.maximumLatitude &&
         longitude >= b.minimumLongitude && longitude <= b.maximumLongitude;
}

}  // namespace solunex::locations
