#include "tides/table_cosine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace solunex::tides {
namespace {

double Radians(double units) {
  return 2.0 * std::numbers::pi * units / 8192.0;
}

TEST(QuarterCosine, HoldsTheCosineToSixDecimalsUpTo2047) {
  for (int k = 0; k < 2048; ++k) {
    const float expected = static_cast<float>(std::round(std::cos(Radians(k)) * 1e6) / 1e6);
    ASSERT_EQ(QuarterCosine[k], expected) << "entry " << k;
  }
  EXPECT_EQ(QuarterCosine[0], 1.0f);
  EXPECT_EQ(QuarterCosine[1024], 0.707107f);
}

TEST(QuarterCosine, EndsWithTheTwoFixedEntries) {
  EXPECT_EQ(QuarterCosine[2048], 0.000069f);
  EXPECT_EQ(QuarterCosine[2049], 0.0f);
}

// The quadrant rule picks one entry and a sign for each phase.
TEST(TableCosine, QuadrantRulePicksEntryAndSign) {
  struct Case {
    float phase;
    int index;
    float sign;
  };
  const Case cases[] = {
      {0.0f, 1, 1.0f},  // first row, offset 1.5
      {1024.0f, 1025, 1.0f},  {2046.4f, 2047, 1.0f},
      {2048.0f, 2049, 1.0f},   // exactly 2048: first row, entry 2049 (0)
      {2048.5f, 2047, -1.0f},  // second row, truncated, no offset
      {3000.7f, 1095, -1.0f}, {4094.5f, 1, -1.0f},
      {4096.0f, 0, -1.0f},                            // exactly 4096: second row, entry 0, gives -1
      {4096.5f, 2, -1.0f},                            // third row, offset 1.5
      {6144.0f, 2049, -1.0f}, {6144.5f, 2049, 1.0f},  // fourth row, offset 1.5
      {7000.0f, 1193, 1.0f},  {8191.9f, 1, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TableCosine(c.phase), c.sign * QuarterCosine[c.index]) << "phase " << c.phase;
  EXPECT_EQ(TableCosine(4096.0f), -1.0f);
}

// Over the whole turn the table cosine stays within the rounding of its index
// (at most 1.5 units) of the true cosine.
TEST(TableCosine, FollowsTheCosineOverTheWholeTurn) {
  const double tolerance = std::sin(Radians(1.5)) + 1e-6;
  for (int tenth = 0; tenth < 81920; ++tenth) {
    const float phase = static_cast<float>(tenth) / 10.0f;
    ASSERT_NEAR(TableCosine(phase), std::cos(Radians(phase)), tolerance) << "phase " << phase;
  }
}

}  // namespace
}  // namespace solunex::tides
