// A whole chart of tide heights at once. Constituents step side by side in vectors
// (four or eight, as the machine allows); each column's height then adds the constituents' terms in table order, so
// every height is bit for bit the one that stepping a column at a time gives.
#pragma once

#include <array>

namespace solunex::tides {

// What TableCosineLanes takes at once.
constexpr int kSweepLanes = 4;
// Constituent slots, a whole number of vectors (37 rounded up).
constexpr int kSweepSlots = 40;
constexpr int kSweepSteps = 640;

// The constituents as the sweep reads them; slots from the active count on have zero
// amplitude and step and are never summed.
struct SweepConstituents {
  alignas(16) std::array<float, kSweepSlots> amplitude{};
  alignas(16) std::array<float, kSweepSlots> step{};
  alignas(16) std::array<float, kSweepSlots> phase{};  // 0 <= phase < 8192
  int count = 0;
};

// Heights (feet, before the mean level) of kSweepSteps successive steps from the
// current phases, which it leaves advanced by that many steps.
void SweepHeights(SweepConstituents& constituents, std::array<float, kSweepSteps>& heights);

// The table cosine of kSweepLanes phases, exactly as the one-phase rule gives each.
void TableCosineLanes(const float* phases, float* cosines);

}  // namespace solunex::tides
