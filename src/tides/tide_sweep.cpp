#include "tides/tide_sweep.h"

#include "tides/table_cosine.h"

namespace solunex::tides {
namespace {

// The sweep is written once for vectors of any width; it is always inlined, so a caller
// built for wider vectors gets it built for them too.
#define SWEEP_INLINE [[gnu::always_inline]] inline

// Vector types of four and eight lanes (the width must be written out for each).
template <int kWidth>
struct LaneTypes;
template <>
struct LaneTypes<4> {
  using Lanes = float __attribute__((vector_size(16)));
  using LaneInts = int __attribute__((vector_size(16)));
};
template <>
struct LaneTypes<8> {
  using Lanes = float __attribute__((vector_size(32)));
  using LaneInts = int __attribute__((vector_size(32)));
};

template <int kWidth>
struct Vectors {
  using Lanes = typename LaneTypes<kWidth>::Lanes;
  using LaneInts = typename LaneTypes<kWidth>::LaneInts;

  SWEEP_INLINE static Lanes Load(const float* p) {
    Lanes v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
  }

  SWEEP_INLINE static void Store(float* p, Lanes v) { __builtin_memcpy(p, &v, sizeof v); }

  // The quadrant rule without branches. The upper half of the turn (past 4096) reads
  // the table as the lower half does, with the sign turned; its third quadrant rounds up
  // by 1.5 like the first, its fourth by 1.5 where the second truncates. Each difference
  // is exact, so every index is rounded once, as in the one-phase rule.
  SWEEP_INLINE static Lanes Cosine(Lanes phase) {
    const LaneInts upperHalf = phase > 4096.0f;
    const Lanes inHalf = upperHalf ? phase - 4096.0f : phase;
    const LaneInts falling = inHalf > 2048.0f;
    const Lanes risingIndex = inHalf + 1.5f;
    const Lanes fallingIndex = (4096.0f - inHalf) + (upperHalf ? Lanes{} + 1.5f : Lanes{});
    const LaneInts index = __builtin_convertvector(falling ? fallingIndex : risingIndex, LaneInts);
    Lanes value;
    for (int lane = 0; lane < kWidth; ++lane) value[lane] = QuarterCosine[index[lane]];
    return (upperHalf != falling) ? -value : value;
  }

  // One step on: a phase below a turn plus a step below a turn is below two turns, so
  // one exact subtraction brings it back.
  SWEEP_INLINE static Lanes Step(Lanes phase, Lanes step) {
    const Lanes next = phase + step;
    return next >= kFullTurn ? next - kFullTurn : next;
  }

  // Each height adds its terms group by group and lane by lane: in table order. The
  // terms of a block of steps are made first, as whole vectors, then added.
  SWEEP_INLINE static void Sweep(SweepConstituents& c, std::array<float, kSweepSteps>& heights) {
    constexpr int kBlock = 64;
    static_assert(kSweepSteps % kBlock == 0, "blocks must fill the sweep");
    heights.fill(0.0f);
    for (int first = 0; first < c.count; first += kWidth) {
      const int lanes = c.count - first < kWidth ? c.count - first : kWidth;
      const Lanes amplitude = Load(&c.amplitude[first]);
      const Lanes step = Load(&c.step[first]);
      Lanes phase = Load(&c.phase[first]);
      for (int block = 0; block < kSweepSteps; block += kBlock) {
        Lanes terms[kBlock];
        for (int k = 0; k < kBlock; ++k) {
          terms[k] = amplitude * Cosine(phase);
          phase = Step(phase, step);
        }
        for (int k = 0; k < kBlock; ++k) {
          float height = heights[block + k];
          for (int lane = 0; lane < lanes; ++lane) height += terms[k][lane];
          heights[block + k] = height;
        }
      }
      Store(&c.phase[first], phase);
    }
  }
};

// Four lanes fit every x86-64 machine's vectors; where AVX2 is there, eight.
using Narrow = Vectors<4>;
static_assert(kSweepSlots % 8 == 0, "slots must fill whole vectors of either width");

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] void SweepWide(SweepConstituents& c,
                                       std::array<float, kSweepSteps>& heights) {
  Vectors<8>::Sweep(c, heights);
}
#endif

}  // namespace

void TableCosineLanes(const float* phases, float* cosines) {
  Narrow::Store(cosines, Narrow::Cosine(Narrow::Load(phases)));
}

void SweepHeights(SweepConstituents& constituents, std::array<float, kSweepSteps>& heights) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (__builtin_cpu_supports("avx2")) return SweepWide(constituents, heights);
#endif
  Narrow::Sweep(constituents, heights);
}

}  // namespace solunex::tides
