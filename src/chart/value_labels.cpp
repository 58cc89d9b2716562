#include "chart/value_labels.h"

#include <cstdio>

namespace solunex::chart {
namespace {

constexpr int kValueLabelCount = 8;
constexpr int kZeroLabel = 4;

}  // namespace

std::vector<ValueLabel> ValueLabels(predict::PlotMode mode, const predict::VerticalScale& scale,
                                    const ChartLayout& layout) {
  const bool tide = mode == predict::PlotMode::kTide;
  std::vector<ValueLabel> labels;
  for (int i = 0; i < kValueLabelCount; ++i) {
    const float fraction = 1.0f - i / 4.0f;
    const float value = scale.axisTop * fraction;
    // value x pixels per unit is the span x fraction; taken so, it carries no rounding
    // that could move a label a pixel up.
    const int y = static_cast<int>(ValueSpan(layout) * fraction + layout.zeroLine);
    char text[32];
    if (tide) {
      if (i == kZeroLabel) continue;  // "Ocean MSL" marks the zero
      std::snprintf(text, sizeof text, "%+2.1f", value);
    } else {
      std::snprintf(text, sizeof text, "%2.1f", 100.0 - 12.5 * i);
    }
    labels.push_back({y, text});
  }
  return labels;
}

}  // namespace solunex::chart
