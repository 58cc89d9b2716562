// A body's rise and set sidereal times for one observer over a span of about a day,
// interpolated from exact positions at a few Chebyshev nodes, so that a day's searches
// ask for a dozen positions at the cost of a handful of series. The span's positions are
// smooth in time only within one ecliptic frame; the frames of the searches, one per UT
// day, differ from the nodes' frame by fractions of a second of arc, and the track
// carries the first-order change of each time with the frame's nutation in longitude and
// obliquity. It also gives the body's ecliptic position for the illumination.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "astronomy/chebyshev.h"
#include "astronomy/coordinates.h"
#include "astronomy/horizon.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {

enum class TrackedBody : std::int16_t { kSun, kMoon };

// Nodes of a track over one day: with 5 the Moon's times stay within a few thousandths of
// a second of those from its exact positions at mid-latitudes and within two hundredths
// up to 60 degrees (4 would miss by half a second); the Sun, slower and smoother, needs 3.
constexpr std::size_t kMoonTrackNodes = 5;
constexpr std::size_t kSunTrackNodes = 3;

// The sidereal times of one position, as RiseSetSidereal gives them for a body that
// rises and sets.
struct TrackedCrossing {
  double riseSidereal = 0.0;  // local sidereal hours, [0, 24)
  double setSidereal = 0.0;   // local sidereal hours, [0, 24)
  double parallax = 0.0;      // the Moon's horizontal parallax, radians; 0 for the Sun
};

// The body's ecliptic position without nutation: the Sun's geometric longitude (latitude
// 0), the Moon's longitude and latitude of MoonPosition.
struct TrackedEcliptic {
  double longitude = 0.0;  // radians, continuous over the span (not wrapped)
  double latitude = 0.0;   // radians
};

template <std::size_t N>
class BodyTrack {
 public:
  // The track of `body` for `observer` over [first, last] (first < last, about a day:
  // the node counts hold their accuracy for that), from its exact positions at the
  // nodes in `frame`.
  static BodyTrack Build(TrackedBody body, const Observer& observer, DayNumber first,
                         DayNumber last, const EclipticFrame& frame);

  bool Covers(DayNumber d) const { return d >= first_ && d <= last_; }

  // The sidereal times at d with the nutation and obliquity of `frame`. Empty when d is
  // outside the span, or when the body's circle comes near the edge where it stops
  // crossing the horizon anywhere in the span (there the exact position decides).
  std::optional<TrackedCrossing> CrossingAt(DayNumber d, const EclipticFrame& frame) const;

  // The ecliptic position at d, for d within the span.
  TrackedEcliptic EclipticAt(DayNumber d) const;

 private:
  // The interpolated quantities of a crossing, each a function of time over the span.
  // Rise and set are the right ascension less and plus the hour angle, radians, in the
  // nodes' frame; "By" a frame's angle is the change per radian of that angle.
  enum Crossing : std::size_t {
    kRise,
    kRiseByNutation,
    kRiseByObliquity,
    kSet,
    kSetByNutation,
    kSetByObliquity,
    kCosHourAngle,
    kParallax,
    kCrossingQuantities,
  };
  enum Ecliptic : std::size_t { kLongitude, kLatitude, kEclipticQuantities };

  std::array<double, N> BasisAt(DayNumber d) const;

  DayNumber first_ = 0.0;
  DayNumber last_ = 0.0;
  bool crossesEverywhere_ = false;  // every node crosses the horizon well within its edge
  double frameNutation_ = 0.0;      // the nodes' frame: nutation in longitude, radians
  double frameObliquity_ = 0.0;     // and true obliquity, radians
  ChebyshevTable<N, kCrossingQuantities> crossing_{};
  ChebyshevTable<N, kEclipticQuantities> ecliptic_{};
};

using SunTrack = BodyTrack<kSunTrackNodes>;
using MoonTrack = BodyTrack<kMoonTrackNodes>;

}  // namespace solunex::astronomy
