#include "tides/chart_tide.h"

#include "tides/tide_model.h"

namespace solunex::tides {

ChartTide PredictChartTide(const core::Selection& selection) {
  ChartTide tide;
  TideState state = StartTide(selection);
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k) {
    tide.heights[static_cast<std::size_t>(k)] = NextTideHeight(state);
    if (k <= kFirstTurnColumn) continue;
    const float before = tide.heights[static_cast<std::size_t>(k - 2)];
    const float middle = tide.heights[static_cast<std::size_t>(k - 1)];
    const float after = tide.heights[static_cast<std::size_t>(k)];
    if ((middle > before && middle > after) || (middle < before && middle < after))
      tide.turns.push_back({k - 1, middle > before, middle});
  }
  return tide;
}

}  // namespace solunex::tides
