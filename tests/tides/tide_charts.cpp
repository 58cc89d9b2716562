#include "tide_charts.h"

#include "tides/tide_model.h"

namespace solunex::tides::testing {

std::vector<float> SweepChart(const core::Selection& selection) {
  StartTide(selection);
  std::vector<float> heights(kChartColumns);
  for (float& height : heights) height = NextTideHeight();
  return heights;
}

}  // namespace solunex::tides::testing
