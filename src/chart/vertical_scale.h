// The chart's vertical scale: what the top of the value scale stands for and how many
// pixels a foot of water or a point of the 0..100 scale takes.
#pragma once

#include <string>
#include <vector>

#include "chart/layout.h"
#include "chart/plot_mode.h"
#include "core/selection.h"

namespace solunex::chart {

struct VerticalScale {
  // The tide display: (mean range + mean sea level) / 10 x height percent / 100 feet
  // from the coastal area's constants; the other displays: 100 points.
  float axisTop;
  // The layout's value span / axisTop: pixels per foot or point, negative (upward).
  float pixelsPerUnit;
  // Feet: the reference station's mean sea level (the tide display only, else 0).
  float meanLevel;
};

// For the tide mode the selection's tide constants must be set.
VerticalScale VerticalScaleFor(PlotMode mode, const core::Selection& selection,
                               const ChartLayout& layout);

// Pixels per foot of the tide pixel value on a screen whose largest y is maxY:
// (height percent / 100) x pixels per unit x 480 / maxY, negative. The percentage
// cancels against the one in the axis top, so a station's tide keeps its reference's
// pixels.
float TidePixelsPerFoot(const VerticalScale& scale, int heightPercent, int maxY);

// One value label of the axis: its text and the y of its top.
struct ValueLabel {
  int y;
  std::string text;
};

// The axis labels, top down: at the value axis top x (1 - i / 4) for i = 0..7, placed
// at the integer part of value x pixels per unit (the span x (1 - i / 4)) + the zero line
// (the layout's own, not the drawn one). The tide display writes the value "%+2.1f" and leaves out
// the zero (7 labels); the others write 100.0 down to 12.5 ("%2.1f") at those places.
std::vector<ValueLabel> ValueLabels(PlotMode mode, const VerticalScale& scale,
                                    const ChartLayout& layout);

}  // namespace solunex::chart
