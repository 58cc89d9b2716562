// The value axis labels of the chart: where each stands and what it says.
#pragma once

#include <string>
#include <vector>

#include "chart/layout.h"
#include "predict/plot_mode.h"
#include "predict/vertical_scale.h"

namespace solunex::chart {

// One value label of the axis: its text and the y of its top.
struct ValueLabel {
  int y;
  std::string text;
};

// The axis labels, top down: at the value axis top x (1 - i / 4) for i = 0..7, placed
// at the integer part of value x pixels per unit (the span x (1 - i / 4)) + the zero line
// (the layout's own, not the drawn one). The tide display writes the value "%+2.1f" and leaves out
// the zero (7 labels); the others write 100.0 down to 12.5 ("%2.1f") at those places.
std::vector<ValueLabel> ValueLabels(predict::PlotMode mode, const predict::VerticalScale& scale,
                                    const ChartLayout& layout);

}  // namespace solunex::chart
