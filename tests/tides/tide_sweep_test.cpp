#include "tides/tide_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tides/table_cosine.h"

namespace solunex::tides {
namespace {

// The vector rule must give every phase exactly what the one-phase rule gives: the
// quadrant edges, the values a rounding up by 1.5 turns over, and a dense sweep.
TEST(TableCosineLanes, AgreesBitForBitWithTheOnePhaseRule) {
  std::vector<float> phases = {0.0f,       0.25f,   0.5f,       0.49999997f, 2047.5f,    2048.0f,
                               2048.0002f, 2048.5f, 4095.5f,    4096.0f,     4096.0005f, 4096.5f,
                               6143.5f,    6144.0f, 6144.0005f, 6144.5f,     8190.5f,    8191.5f,
                               8191.9995f, 1.0f,    4097.0f,    6145.0f};
  for (float p = 0.0f; p < kFullTurn; p += 0.37f) phases.push_back(p);
  for (float p = 0.0f; p < kFullTurn; p = std::nextafter(p + 1.0f, kFullTurn)) phases.push_back(p);
  while (phases.size() % kSweepLanes != 0) phases.push_back(0.0f);
  std::vector<float> cosines(phases.size());
  for (std::size_t i = 0; i < phases.size(); i += kSweepLanes)
    TableCosineLanes(&phases[i], &cosines[i]);
  for (std::size_t i = 0; i < phases.size(); ++i)
    ASSERT_EQ(cosines[i], TableCosine(phases[i])) << "phase " << phases[i];
}

// Heights add each column's terms in constituent order, and phases keep stepping across
// the lanes of a vector and across groups of lanes.
TEST(SweepHeights, AddsTermsInOrderAndStepsEveryLane) {
  SweepConstituents c;
  c.count = kSweepLanes + 3;  // one whole group and part of the next
  for (int i = 0; i < c.count; ++i) {
    c.amplitude[i] = 0.1f * static_cast<float>(i + 1);
    c.step[i] = 37.5f * static_cast<float>(i + 1);
    c.phase[i] = 700.0f * static_cast<float>(i);  // within one turn
  }
  std::vector<float> phase(c.phase.begin(), c.phase.begin() + c.count);
  std::array<float, kSweepSteps> heights;
  SweepHeights(c, heights);
  for (int k = 0; k < kSweepSteps; ++k) {
    float expected = 0.0f;
    for (int i = 0; i < c.count; ++i) {
      expected += c.amplitude[i] * TableCosine(phase[i]);
      phase[i] += c.step[i];
      if (phase[i] >= kFullTurn) phase[i] -= kFullTurn;
    }
    ASSERT_EQ(heights[k], expected) << "step " << k;
  }
  for (int i = 0; i < c.count; ++i) EXPECT_EQ(c.phase[i], phase[i]) << "constituent " << i;
}

}  // namespace
}  // namespace solunex::tides
