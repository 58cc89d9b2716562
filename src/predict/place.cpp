/*
 * Converts coordinates between decimal degrees and the packed degrees x 100 + minutes form, and
 * tells a tide station by its tide source.
 */
#include "predict/place.h"

#include <cassert>
#include <cmath>

namespace solunex::predict {

bool IsTideStation(const Place& place) {
  return place.tide.has_value();
}

double DegreesOfPacked(std::int16_t packed) {
  const int whole = packed / 100;
  const int minutes = packed % 100;
  return whole + minutes / 60.0;
}

std::int16_t PackedOfDegrees(double degrees) {
  assert(std::fabs(degrees) < 327.0);
  const double size = std::fabs(degrees);
  int whole = static_cast<int>(size);
  int minutes = static_cast<int>(std::lround((size - whole) * 60.0));
  // Rounding can reach 60 minutes, which is the next whole degree: 41.995 leaves 59.7, rounds to
  // 60 and packs as 4200.
  if (minutes == 60) {
    ++whole;
    minutes = 0;
  }
  const int packed = whole * 100 + minutes;
  return static_cast<std::int16_t>(degrees < 0.0 ? -packed : packed);
}

}  // namespace solunex::predict
