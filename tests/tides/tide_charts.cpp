/*
 * Sweeps the tide model over one chart and loads fixture lines for the tests to compare against.
 */
#include "tide_charts.h"

#include <fstream>

#include "tides/tide_model.h"

namespace solunex::tides::testing {

std::vector<float> SweepChart(const core::Selection& selection) {
  TideState tide = StartTide(selection);
  std::vector<float> heights(kChartColumns);
  // Each call steps tide onward, so the fill order matters: heights[0] is chart column 1.
  for (float& height : heights) height = NextTideHeight(tide);
  return heights;
}

std::vector<std::string> DataLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

}  // namespace solunex::tides::testing
