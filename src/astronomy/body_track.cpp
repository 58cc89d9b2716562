/*
 * Interpolates a body's rise and set times over a day from exact positions at N Chebyshev nodes.
 * Build computes each node's position and horizon circle, joins the angles into continuous curves,
 * and fits one table for the crossing and one for the ecliptic position. CrossingAt reads the
 * first table and shifts its times to the caller's frame, or returns empty; EclipticAt reads the
 * second and works even where no crossing is offered.
 */
#include "astronomy/body_track.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon.h"
#include "astronomy/sun.h"

namespace solunex::astronomy {
namespace {

template <std::size_t N>
constexpr ChebyshevNodes<N> kNodes;

// A node is used only where the hour angle's arc cosine and the latitude ratio's stay
// well away from their ends, where they stop being smooth in time.
constexpr double kLargestNodeCosine = 0.9;
constexpr double kLargestNodeRatio = 0.95;
// A position whose interpolated cosine comes this near 1 is left to its exact position.
constexpr double kLargestCosine = 0.99;

// One exact position and what the track keeps of it.
struct NodePosition {
  Equatorial equatorial;
  // The Sun keeps these defaults; PositionAt replaces them for the Moon, whose shift follows its
  // parallax and so differs from node to node.
  double verticalShift = kVerticalShift;
  double parallax = 0.0;
  TrackedEcliptic ecliptic;
};

NodePosition PositionAt(TrackedBody body, DayNumber d, const EclipticFrame& frame) {
  NodePosition node;
  if (body == TrackedBody::kSun) {
    node.ecliptic.longitude = SunLongitude(d);
    node.equatorial = ApparentSunOf(node.ecliptic.longitude, frame);
    return node;
  }
  const MoonEcliptic moon = MoonPosition(d);
  const MoonEquatorial apparent = ApparentMoonOf(moon, frame);
  node.equatorial = {apparent.rightAscension, apparent.declination};
  node.parallax = moon.parallax;
  node.verticalShift = MoonVerticalShift(moon.parallax);
  node.ecliptic = {moon.longitude, moon.latitude};
  return node;
}

// The value of `angle` (radians) that lies within pi of `previous`.
double NearestTurn(double angle, double previous) {
  while (angle - previous > kPi) angle -= kTwoPi;
  while (angle - previous < -kPi) angle += kTwoPi;
  return angle;
}

}  // namespace

template <std::size_t N>
BodyTrack<N> BodyTrack<N>::Build(TrackedBody body, const Observer& observer, DayNumber first,
                                 DayNumber last, const EclipticFrame& frame) {
  BodyTrack track;
  track.first_ = first;
  track.last_ = last;
  track.frameNutation_ = frame.nutation.longitude;
  track.frameObliquity_ = frame.obliquity;
  track.crossesEverywhere_ = true;
  const double tanLatitude = observer.sinLatitude / observer.cosLatitude;
  std::array<std::array<double, N>, kCrossingQuantities> values{};
  std::array<std::array<double, N>, kEclipticQuantities> ecliptic{};
  for (std::size_t j = 0; j < N; ++j) {
    // Maps x from [-1, 1] to the span: with first 10, last 11 and x 0.866 the node is at 10.933.
    // The x descend, so the nodes run from the latest time to the earliest.
    const DayNumber d = 0.5 * (first + last) + 0.5 * (last - first) * kNodes<N>.x[j];
    const NodePosition node = PositionAt(body, d, frame);
    double ra = node.equatorial.rightAscension;
    double longitude = node.ecliptic.longitude;
    if (j > 0) {
      // The mean of the previous node's rise and set is its unwrapped right ascension, since the
      // hour angle cancels. Without this step a wrap between nodes would put a jump into the fit:
      // after 0.1, a value of 6.2 becomes 6.2 - 2 pi, or -0.083.
      ra = NearestTurn(ra, 0.5 * (values[kRise][j - 1] + values[kSet][j - 1]));
      longitude = NearestTurn(longitude, ecliptic[kLongitude][j - 1]);
    }
    ecliptic[kLongitude][j] = longitude;
    ecliptic[kLatitude][j] = node.ecliptic.latitude;
    values[kParallax][j] = node.parallax;

    const double dec = node.equatorial.declination;
    const HorizonCircle circle = HorizonCircleOf(dec, observer, node.verticalShift);
    const double ratio = circle.latitudeRatio;
    const double c = circle.cosHourAngle;
    // One node too near the edge closes CrossingAt for the whole span, because the fit mixes all
    // the nodes. The loop still goes on, as the ecliptic table needs every node.
    if (circle.status != HorizonCrossing::kRisesAndSets || std::fabs(ratio) > kLargestNodeRatio ||
        std::fabs(c) > kLargestNodeCosine) {
      track.crossesEverywhere_ = false;
    }
    values[kCosHourAngle][j] = c;
    values[kRise][j] = ra - circle.hourAngle;
    values[kSet][j] = ra + circle.hourAngle;

    // The change of right ascension and declination with the frame's nutation in
    // longitude and obliquity, to first order.
    const double sinRa = std::sin(ra);
    const double cosRa = std::cos(ra);
    const double tanDec = std::tan(dec);
    const double raByNutation = frame.cosObliquity + frame.sinObliquity * sinRa * tanDec;
    const double raByObliquity = -cosRa * tanDec;
    const double decByNutation = frame.sinObliquity * cosRa;
    const double decByObliquity = sinRa;
    // The change of the hour angle with the declination, through the latitude ratio, the
    // shifted declination and the arc cosine.
    const double v = node.verticalShift;
    const double ratioByDec = ratio * tanDec;
    const double cosShifted = std::cos(circle.shiftedDeclination);
    const double cByDec = -tanLatitude * (1.0 + v * ratioByDec) / (cosShifted * cosShifted);
    // The floors keep both square roots above zero at nodes already ruled out above, where c or
    // the ratio may reach 1.
    const double hourAngleByDec =
        -cByDec / std::sqrt(std::fmax(1.0 - c * c, 1e-12)) -
        v * ratio * ratioByDec / std::sqrt(std::fmax(1.0 - ratio * ratio, 1e-12));
    values[kRiseByNutation][j] = raByNutation - hourAngleByDec * decByNutation;
    values[kRiseByObliquity][j] = raByObliquity - hourAngleByDec * decByObliquity;
    values[kSetByNutation][j] = raByNutation + hourAngleByDec * decByNutation;
    values[kSetByObliquity][j] = raByObliquity + hourAngleByDec * decByObliquity;
  }
  track.crossing_ = ChebyshevTable<N, kCrossingQuantities>::Fit(kNodes<N>, values);
  track.ecliptic_ = ChebyshevTable<N, kEclipticQuantities>::Fit(kNodes<N>, ecliptic);
  return track;
}

template <std::size_t N>
std::array<double, N> BodyTrack<N>::BasisAt(DayNumber d) const {
  // first_ maps to -1 and last_ to 1; equal ends would divide by zero, hence Build's condition
  // first < last.
  return ChebyshevBasis<N>((2.0 * d - first_ - last_) / (last_ - first_));
}

template <std::size_t N>
std::optional<TrackedCrossing> BodyTrack<N>::CrossingAt(DayNumber d,
                                                        const EclipticFrame& frame) const {
  if (!crossesEverywhere_ || !Covers(d)) return std::nullopt;
  const std::array<double, kCrossingQuantities> q = crossing_.At(BasisAt(d));
  // The nodes passed the stricter limit in Build, but the curve between or beyond them can go
  // higher, so the interpolated cosine is tested again.
  if (std::fabs(q[kCosHourAngle]) > kLargestCosine) return std::nullopt;
  const double nutation = frame.nutation.longitude - frameNutation_;
  const double obliquity = frame.obliquity - frameObliquity_;
  const double rise = q[kRise] + q[kRiseByNutation] * nutation + q[kRiseByObliquity] * obliquity;
  const double set = q[kSet] + q[kSetByNutation] * nutation + q[kSetByObliquity] * obliquity;
  TrackedCrossing crossing;
  // The right ascension less the hour angle can be negative, so a whole day is added before
  // wrapping: -0.5 radians is -1.91 hours and becomes 22.09.
  crossing.riseSidereal = Degrees(rise) / 15.0 + 24.0;
  WrapToRange(crossing.riseSidereal, 24.0);
  crossing.setSidereal = Degrees(set) / 15.0;
  WrapToRange(crossing.setSidereal, 24.0);
  crossing.parallax = q[kParallax];
  return crossing;
}

template <std::size_t N>
TrackedEcliptic BodyTrack<N>::EclipticAt(DayNumber d) const {
  const std::array<double, kEclipticQuantities> q = ecliptic_.At(BasisAt(d));
  return {q[kLongitude], q[kLatitude]};
}

// The member templates are defined in this source file, so another node count needs its own line
// here to link.
template class BodyTrack<kSunTrackNodes>;
template class BodyTrack<kMoonTrackNodes>;

}  // namespace solunex::astronomy
