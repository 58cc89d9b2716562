// The best times of a smoothed activity curve: its local maxima.
#pragma once

#include <array>
#include <vector>

#include "core/chart_span.h"

namespace solunex::predict {

struct CurvePeak {
  int column;   // 1..638; the first column of a flat top
  float value;  // the curve's value there
};

// The swept columns (1..638) where the curve rises to a value, stays there for one or
// more columns and then falls (or the sweep ends); a run that starts at column 1 counts
// when it falls afterwards. Highest first; equal values in column order. A curve of
// zeros has none.
std::vector<CurvePeak> CurvePeaks(const std::array<float, core::kChartColumns>& curve);

}  // namespace solunex::predict
