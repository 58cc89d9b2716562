// Charts of 2026 at New London, State Pier against a prediction from the station's
// modern published harmonic constants (new_london_2026.txt, made by
// tools/tides/new_london_2026.mjs with an independent predictor). The shipped constants
// are the area's older ones with 19 constituents, and the model steps a cosine table, so
// the budget is 0.2 ft rms and high and low waters within 15 minutes on average. With
// the 1994 arguments in 2026 the heights are off by more than 1 ft rms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/location_database.h"
#include "tide_charts.h"
#include "tides/chart_tide.h"

namespace solunex::tides {
namespace {

constexpr int kYear = 2026;
constexpr double kColumnMinutes = 6.0;

struct ReferenceTurn {
  bool high = false;
  double minutes = 0.0;  // after the chart start
  double feet = 0.0;
};

struct ReferenceChart {
  int month = 0;
  int day = 0;
  std::vector<double> heights;  // feet above MLLW, columns 1 to 638
  std::vector<ReferenceTurn> turns;
};

std::vector<ReferenceChart> ReadReference() {
  const std::vector<std::string> lines = testing::DataLines("tides/new_london_2026.txt");
  std::vector<ReferenceChart> charts;
  std::size_t i = 0;
  while (i + 2 < lines.size()) {
    std::istringstream header(lines[i++]);
    std::string keyword;
    ReferenceChart chart;
    int heightCount = 0;
    header >> keyword >> chart.month >> chart.day >> heightCount;
    if (keyword != "chart") break;
    std::istringstream values(lines[i++]);
    for (double h = 0.0; values >> h;) chart.heights.push_back(h);
    std::istringstream turnsHeader(lines[i++]);
    int turnCount = 0;
    turnsHeader >> keyword >> turnCount;
    if (static_cast<int>(chart.heights.size()) != heightCount || keyword != "turns") break;
    for (int n = 0; n < turnCount && i < lines.size(); ++n) {
      std::istringstream fields(lines[i++]);
      std::string kind;
      ReferenceTurn turn;
      fields >> kind >> turn.minutes >> turn.feet;
      turn.high = kind == "high";
      chart.turns.push_back(turn);
    }
    charts.push_back(chart);
  }
  return charts;
}

TEST(NewLondon2026, AgreesWithThePublishedConstants) {
  const std::vector<ReferenceChart> charts = ReadReference();
  ASSERT_EQ(charts.size(), 4u) << "tides/new_london_2026.txt not read";
  for (const ReferenceChart& reference : charts) {
    ASSERT_EQ(reference.heights.size(), 638u);
    core::Selection selection =
        testing::ChartSelection(core::kNorthernHarmonics, reference.month, reference.day, 0);
    selection.year = kYear;
    const ChartTide tide = PredictChartTide(selection);

    double squares = 0.0;
    for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k) {
      const double difference = tide.heights[k] - reference.heights[k - 1];
      squares += difference * difference;
    }
    const double rms = std::sqrt(squares / reference.heights.size());

    // Each high or low water of the chart against the nearest of the same kind.
    double minutesOff = 0.0;
    double worstMinutes = 0.0;
    for (const TideTurn& turn : tide.turns) {
      const double at = (turn.column - 1) * kColumnMinutes;
      double nearest = 1e9;
      for (const ReferenceTurn& r : reference.turns)
        if (r.high == turn.high) nearest = std::min(nearest, std::fabs(r.minutes - at));
      minutesOff += nearest;
      worstMinutes = std::max(worstMinutes, nearest);
    }
    const double meanMinutes = tide.turns.empty() ? 1e9 : minutesOff / tide.turns.size();
    std::printf(
        "New London %d-%02d-%02d: %.3f ft rms, high and low waters %.1f minutes off "
        "on average, %.1f at most\n",
        kYear, reference.month + 1, reference.day, rms, meanMinutes, worstMinutes);

    const std::string chart =
        std::to_string(reference.month + 1) + "/" + std::to_string(reference.day);
    EXPECT_LE(rms, 0.2) << chart;
    EXPECT_LE(meanMinutes, 15.0) << chart;
    // The chart looks for turns from its third hour to its last column: the same ones.
    int referenceTurns = 0;
    for (const ReferenceTurn& r : reference.turns)
      if (r.minutes > kFirstTurnColumn * kColumnMinutes &&
          r.minutes < (core::kLastSweptColumn - 1) * kColumnMinutes)
        ++referenceTurns;
    EXPECT_EQ(static_cast<int>(tide.turns.size()), referenceTurns) << chart;
  }
}

}  // namespace
}  // namespace solunex::tides
