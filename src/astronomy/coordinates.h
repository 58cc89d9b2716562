// The corrections the Sun and the Moon share, nutation and the obliquity of the ecliptic,
// and the conversion from ecliptic to equatorial coordinates with them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "astronomy/time_scale.h"

namespace solunex::astronomy {

struct NutationAngles {
  double obliquity = 0.0;  // nutation in obliquity, radians
  double longitude = 0.0;  // nutation in longitude, radians
};

struct Equatorial {
  double rightAscension = 0.0;  // radians, [0, 2pi)
  double declination = 0.0;     // radians
};

NutationAngles Nutation(DayNumber d);

// Mean obliquity of the ecliptic, radians.
double MeanObliquity(DayNumber d);

// What the apparent positions at one instant share: the nutation and the sine and cosine
// of the true obliquity (mean obliquity plus nutation in obliquity).
struct EclipticFrame {
  NutationAngles nutation;
  double obliquity = 0.0;  // true obliquity, radians
  double sinObliquity = 0.0;
  double cosObliquity = 1.0;
};

EclipticFrame EclipticFrameAt(DayNumber d);

// The frames of the UT days asked for, each taken at its day's 12h UT: kept by one
// computation so that its positions on one day sum the nutation and obliquity once.
// Within half a day of 12h the nutation in longitude moves by less than 0.08 seconds of
// arc, in obliquity by less than 0.04: a rise or set by hundredths of a second. It keeps
// the last kDays days asked for; an older one is computed again when asked.
class FrameCache {
 public:
  static constexpr std::size_t kDays = 8;

  const EclipticFrame& At(DayNumber d);
  // How many frames this cache has computed.
  std::int64_t Evaluations() const { return evaluations_; }

 private:
  struct Day {
    DayNumber midnight = 0.0;  // the 0h UT of the frame's day
    EclipticFrame frame;
  };
  std::array<Day, kDays> days_{};
  std::size_t count_ = 0;  // days held, up to kDays
  std::size_t next_ = 0;   // the slot the next new day takes
  std::int64_t evaluations_ = 0;
};

// Ecliptic latitude and longitude (radians) to right ascension and declination in the
// given frame.
Equatorial EclipticToEquatorial(const EclipticFrame& frame, double latitude, double longitude);

}  // namespace solunex::astronomy
