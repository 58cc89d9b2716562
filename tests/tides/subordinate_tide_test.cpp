// A subordinate station's tide against its reference's, computed by the reference
// engine alone: the corrections that only move or scale the whole curve must give the
// reference curve moved or scaled (the engine's own time difference moves it), and
// different high- and low-water corrections must give the corrected turns exactly, with
// the curve rising or falling between them. Budget: 0.005 ft, the linear interpolation
// between 6-minute heights of a curve bending at most about 1.3 ft per hour squared.
#include "tides/subordinate_tide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/chart_span.h"
#include "core/location_database.h"
#include "tide_charts.h"

namespace solunex::tides {
namespace {

using testing::ChartSelection;

constexpr float kBudgetFeet = 0.005f;

TEST(SubordinateTide, WholeCurveCorrectionsMoveOrScaleTheReference) {
  struct Case {
    const char* what;
    TurnCorrections corrections;
    int referenceTimeDifference;  // the engine's own shift for the same curve
    float factor;
    float add;
  };
  const Case cases[] = {
      {"none", {}, 0, 1.0f, 0.0f},
      {"an hour later", {60.0f, 60.0f, 1.0f, 1.0f, 0.0f, 0.0f}, 100, 1.0f, 0.0f},
      {"2 h 30 min earlier", {-150.0f, -150.0f, 1.0f, 1.0f, 0.0f, 0.0f}, -230, 1.0f, 0.0f},
      {"half the height", {0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f}, 0, 0.5f, 0.0f},
      {"a foot higher", {0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 0, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChartTide sub = PredictSubordinateChartTide(
        ChartSelection(core::kNorthernHarmonics, 6, 4, 0), c.corrections);
    const ChartTide ref =
        PredictChartTide(ChartSelection(core::kNorthernHarmonics, 6, 4, c.referenceTimeDifference));
    for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k) {
      const auto at = static_cast<std::size_t>(k);
      ASSERT_NEAR(sub.heights[at], ref.heights[at] * c.factor + c.add, kBudgetFeet) << k;
    }
    ASSERT_EQ(sub.turns.size(), ref.turns.size());
    for (std::size_t i = 0; i < sub.turns.size(); ++i) {
      EXPECT_NEAR(sub.turns[i].column, ref.turns[i].column, 1);
      EXPECT_EQ(sub.turns[i].high, ref.turns[i].high);
    }
  }
}

TEST(SubordinateTide, HighAndLowWatersTakeTheirOwnCorrections) {
  const TurnCorrections corrections{30.0f, -42.0f, 1.2f, 0.8f, 0.3f, -0.2f};
  const core::Selection selection = ChartSelection(core::kSouthernHarmonics, 2, 17, 0);
  const ChartTide ref = PredictChartTide(selection);
  const ChartTide sub = PredictSubordinateChartTide(selection, corrections);
  // Each reference turn away from the chart's ends has its corrected turn.
  int matched = 0;
  for (const TideTurn& turn : ref.turns) {
    const int moved = turn.column + static_cast<int>(turn.high ? corrections.highMinutes / 6
                                                               : corrections.lowMinutes / 6);
    if (moved < 30 || moved > core::kLastSweptColumn - 10) continue;
    const float height = turn.high ? turn.height * corrections.highFactor + corrections.highAdd
                                   : turn.height * corrections.lowFactor + corrections.lowAdd;
    bool found = false;
    for (const TideTurn& s : sub.turns)
      if (s.high == turn.high && std::abs(s.column - moved) <= 1) {
        EXPECT_NEAR(s.height, height, 0.01f) << "reference turn at column " << turn.column;
        found = true;
      }
    EXPECT_TRUE(found) << "reference turn at column " << turn.column;
    matched += found;
  }
  EXPECT_GE(matched, 4);
  // Between its turns the curve only rises or only falls.
  for (std::size_t i = 0; i + 1 < sub.turns.size(); ++i) {
    const float sign = sub.turns[i].high ? -1.0f : 1.0f;
    for (int k = sub.turns[i].column; k < sub.turns[i + 1].column; ++k)
      EXPECT_GT(sign * (sub.heights[static_cast<std::size_t>(k + 1)] -
                        sub.heights[static_cast<std::size_t>(k)]),
                0.0f)
          << k;
  }
}

TEST(SubordinateTide, LevelsAreTheCorrectedMeanHighAndLowWaters) {
  core::HarmonicConstants constants{};
  constants.meanSeaLevel = 30;  // 3 ft
  constants.meanRange = 20;     // 2 ft: mean high water 4 ft, mean low water 2 ft
  const TideLevels levels =
      CorrectedLevels(constants, {0.0f, 0.0f, 1.5f, 0.5f, 0.5f, -0.5f});  // 6.5 and 0.5 ft
  EXPECT_FLOAT_EQ(levels.meanLevel, 3.5f);
  EXPECT_FLOAT_EQ(levels.range, 6.0f);
}

}  // namespace
}  // namespace solunex::tides
