#include "astronomy/moon.h"

#include <cmath>
#include <cstdint>

#include "astronomy/angles.h"
#include "astronomy/moon_terms.h"

namespace solunex::astronomy {
namespace {

// The largest multiples of D, M, M' and F in the term tables.
constexpr int kMaxD = 4;
constexpr int kMaxM = 2;
constexpr int kMaxMp = 4;
constexpr int kMaxF = 3;

// A term's angle d D + m M + mp M' + f F is the sum of two pair angles, d D + m M and
// mp M' + f F. The pairs that occur in the three tables, each once, in order of first use.
struct Pair {
  std::int8_t first;
  std::int8_t second;
};

constexpr int kMaxPairs = 64;

struct PairList {
  std::array<Pair, kMaxPairs> pairs{};
  int count = 0;

  constexpr std::uint8_t Add(std::int8_t first, std::int8_t second) {
    for (int i = 0; i < count; ++i)
      if (pairs[i].first == first && pairs[i].second == second) return static_cast<std::uint8_t>(i);
    pairs[count] = {first, second};
    return static_cast<std::uint8_t>(count++);
  }
};

// A term as the series reads it: the indices of its two pair angles, its power of E and
// its coefficient.
struct LaidOutTerm {
  std::uint8_t dm;
  std::uint8_t mpf;
  std::uint8_t power;
  double coefficient;
};

template <std::size_t N>
constexpr std::array<LaidOutTerm, N> LayOut(const std::array<MoonTerm, N>& terms, PairList& dm,
                                            PairList& mpf) {
  std::array<LaidOutTerm, N> laidOut{};
  for (std::size_t i = 0; i < N; ++i) {
    const MoonTerm& t = terms[i];
    laidOut[i] = {dm.Add(t.d, t.m), mpf.Add(t.mp, t.f), static_cast<std::uint8_t>(t.power),
                  t.coefficient};
  }
  return laidOut;
}

struct LaidOutSeries {
  PairList dm;   // (d, m)
  PairList mpf;  // (mp, f)
  std::array<LaidOutTerm, kMoonLongitudeTerms.size()> longitude{};
  std::array<LaidOutTerm, kMoonLatitudeTerms.size()> latitude{};
  std::array<LaidOutTerm, kMoonParallaxTerms.size()> parallax{};
};

constexpr LaidOutSeries LayOutSeries() {
  LaidOutSeries series;
  series.longitude = LayOut(kMoonLongitudeTerms, series.dm, series.mpf);
  series.latitude = LayOut(kMoonLatitudeTerms, series.dm, series.mpf);
  series.parallax = LayOut(kMoonParallaxTerms, series.dm, series.mpf);
  return series;
}

constexpr LaidOutSeries kSeries = LayOutSeries();

// The pair angles of one instant, built from the cosines and sines of the four arguments
// (radians) by angle addition, and the powers of the eccentricity factor E.
class MoonArguments {
 public:
  MoonArguments(double d, double m, double mp, double f, double e) : factors_{1.0, e, e * e} {
    const AngleMultiples<kMaxD> dMultiples(UnitAngleOf(d));
    const AngleMultiples<kMaxM> mMultiples(UnitAngleOf(m));
    const AngleMultiples<kMaxMp> mpMultiples(UnitAngleOf(mp));
    const AngleMultiples<kMaxF> fMultiples(UnitAngleOf(f));
    for (int i = 0; i < kSeries.dm.count; ++i) {
      const Pair& pair = kSeries.dm.pairs[i];
      dm_[i] = dMultiples.Of(pair.first) * mMultiples.Of(pair.second);
    }
    for (int i = 0; i < kSeries.mpf.count; ++i) {
      const Pair& pair = kSeries.mpf.pairs[i];
      mpf_[i] = mpMultiples.Of(pair.first) * fMultiples.Of(pair.second);
    }
  }

  double SinOf(const LaidOutTerm& term) const {
    const UnitAngle& a = dm_[term.dm];
    const UnitAngle& b = mpf_[term.mpf];
    return a.sin * b.cos + a.cos * b.sin;
  }
  double CosOf(const LaidOutTerm& term) const {
    const UnitAngle& a = dm_[term.dm];
    const UnitAngle& b = mpf_[term.mpf];
    return a.cos * b.cos - a.sin * b.sin;
  }
  // 1, E or E squared.
  double FactorOf(const LaidOutTerm& term) const { return factors_[term.power]; }

 private:
  std::array<double, 3> factors_;
  std::array<UnitAngle, kSeries.dm.count> dm_;
  std::array<UnitAngle, kSeries.mpf.count> mpf_;
};

// The sum of coefficient x factor x the sine (or the cosine) of every term's angle, in
// table order.
enum class Wave { kSines, kCosines };

template <Wave kWave, std::size_t N>
double SumSeries(const std::array<LaidOutTerm, N>& terms, const MoonArguments& a) {
  double sum = 0.0;
  for (const LaidOutTerm& term : terms) {
    const double wave = kWave == Wave::kSines ? a.SinOf(term) : a.CosOf(term);
    sum += term.coefficient * a.FactorOf(term) * wave;
  }
  return sum;
}

}  // namespace

MoonEcliptic MoonPosition(DayNumber d) {
  const double t = Centuries(d);
  const double t2 = t * t;

  // Mean elements in degrees; the linear parts as days per revolution.
  double meanLongitude =
      270.434164 + 360.0 * Frac(d / 27.32158213) - (0.001133 - 0.0000019 * t) * t2;
  double sunAnomaly = 358.475833 + 360.0 * Frac(d / 365.2596407) - (0.00015 + 0.0000033 * t) * t2;
  double moonAnomaly = 296.104608 + 360.0 * Frac(d / 27.55455094) + (0.009192 + 0.0000144 * t) * t2;
  double elongation = 350.737486 + 360.0 * Frac(d / 29.53058868) - (0.001436 - 0.0000019 * t) * t2;
  double latitudeArgument =
      11.250889 + 360.0 * Frac(d / 27.21222039) - (0.003211 + 0.0000003 * t) * t2;
  const double node = 259.183275 - 360.0 * Frac(d / 6798.363307) + (0.002078 + 0.000022 * t) * t2;

  // Additive corrections, shared by several elements.
  const double s1 = std::sin(Radians(51.2 + 20.2 * t));
  const double s2 = std::sin(Radians(node));
  const double s3 = 0.003964 * std::sin(Radians(346.56 + (132.87 - 0.0091731 * t) * t));
  const double w = node + 275.05 - 2.3 * t;
  const double s4 = std::sin(Radians(w));
  meanLongitude += 0.000233 * s1 + s3 + 0.001964 * s2;
  sunAnomaly -= 0.001778 * s1;
  moonAnomaly += 0.000817 * s1 + s3 + 0.002541 * s2;
  latitudeArgument += s3 - 0.024691 * s2 - 0.004328 * s4;
  elongation += 0.002011 * s1 + s3 + 0.001964 * s2;

  const double e = 1.0 - (0.002495 + 0.00000752 * t) * t;
  const MoonArguments arguments(Radians(elongation), Radians(sunAnomaly), Radians(moonAnomaly),
                                Radians(latitudeArgument), e);
  const double nodeRadians = Radians(node);

  MoonEcliptic position;
  position.longitude =
      Radians(meanLongitude) + Radians(SumSeries<Wave::kSines>(kSeries.longitude, arguments));
  WrapToRange(position.longitude, kTwoPi);
  position.latitude = Radians(SumSeries<Wave::kSines>(kSeries.latitude, arguments)) *
                      (1.0 - 0.0004664 * std::cos(nodeRadians) - 0.0000754 * std::cos(Radians(w)));
  position.parallax = Radians(0.950724 + SumSeries<Wave::kCosines>(kSeries.parallax, arguments));
  return position;
}

MoonEquatorial ApparentMoon(DayNumber d, const EclipticFrame& frame) {
  return ApparentMoonOf(MoonPosition(d), frame);
}

MoonEquatorial ApparentMoonOf(const MoonEcliptic& ecliptic, const EclipticFrame& frame) {
  // Nutation in longitude only, left unwrapped like the Sun's apparent longitude.
  const double longitude = ecliptic.longitude + frame.nutation.longitude;
  const Equatorial equatorial = EclipticToEquatorial(frame, ecliptic.latitude, longitude);
  return MoonEquatorial{equatorial.rightAscension, equatorial.declination, ecliptic.parallax};
}

}  // namespace solunex::astronomy
