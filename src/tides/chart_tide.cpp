#include "tides/chart_tide.h"

#include "tides/tide_model.h"

namespace solunex::tides {

std::vector<TideTurn> TurnsOfHeights(const std::array<float, core::kChartColumns>& heights) {
  std::vector<TideTurn> turns;
  for (int k = kFirstTurnColumn + 1; k <= core::kLastSweptColumn; ++k) {
    const float before = heights[static_cast<std::size_t>(k - 2)];
    const float middle = heights[static_cast<std::size_t>(k - 1)];
    const float after = heights[static_cast<std::size_t>(k)];
    if ((middle > before && middle > after) || (middle < before && middle < after))
      turns.push_back({k - 1, middle > before, middle});
  }
  return turns;
}

ChartTide PredictChartTide(const core::Selection& selection) {
  ChartTide tide;
  TideState state = StartTide(selection);
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k)
    tide.heights[static_cast<std::size_t>(k)] = NextTideHeight(state);
  tide.turns = TurnsOfHeights(tide.heights);
  return tide;
}

}  // namespace solunex::tides
