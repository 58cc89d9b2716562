#include "chart/vertical_scale.h"

#include <cassert>
#include <cstdio>

namespace solunex::chart {
namespace {

constexpr float kLegendAxisTop = 100.0f;
// The tide pixel values are made for a screen 480 pixels high.
constexpr float kTideScreenHeight = 480.0f;
constexpr int kValueLabelCount = 8;
constexpr int kZeroLabel = 4;

}  // namespace

VerticalScale VerticalScaleFor(PlotMode mode, const core::Selection& selection,
                               const ChartLayout& layout) {
  VerticalScale scale{kLegendAxisTop, 0.0f, 0.0f};
  if (mode == PlotMode::kTide) {
    assert(selection.tideConstants != nullptr);
    const core::HarmonicConstants& tide = *selection.tideConstants;
    scale.axisTop =
        (tide.meanRange / 10.0f + tide.meanSeaLevel / 10.0f) * selection.tideHeightPercent / 100.0f;
    scale.meanLevel = tide.meanSeaLevel / 10.0f;
  }
  assert(scale.axisTop > 0.0f);
  scale.pixelsPerUnit = layout.valueSpan / scale.axisTop;
  return scale;
}

float TidePixelsPerFoot(const VerticalScale& scale, int heightPercent, int maxY) {
  assert(maxY > 0);
  return heightPercent / 100.0f * scale.pixelsPerUnit * kTideScreenHeight / maxY;
}

std::vector<ValueLabel> ValueLabels(PlotMode mode, const VerticalScale& scale,
                                    const ChartLayout& layout) {
  const bool tide = mode == PlotMode::kTide;
  std::vector<ValueLabel> labels;
  for (int i = 0; i < kValueLabelCount; ++i) {
    const float fraction = 1.0f - i / 4.0f;
    const float value = scale.axisTop * fraction;
    // value x pixels per unit is the span x fraction; taken so, it carries no rounding
    // that could move a label a pixel up.
    const int y = static_cast<int>(layout.valueSpan * fraction + layout.zeroLine);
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
