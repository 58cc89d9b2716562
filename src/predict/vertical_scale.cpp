/*
 * Works out how many pixels one unit of the value axis takes, for the legend scale or for a tide
 * in feet.
 */
#include "predict/vertical_scale.h"

#include <cassert>

namespace solunex::predict {
namespace {

constexpr float kLegendAxisTop = 100.0f;
// The tide pixel values are made for a screen 480 pixels high.
constexpr float kTideScreenHeight = 480.0f;

}  // namespace

VerticalScale VerticalScaleFor(PlotMode mode, const TideSource* source, ScreenClass screen) {
  VerticalScale scale{kLegendAxisTop, 0.0f, 0.0f};
  if (mode == PlotMode::kTide) {
    assert(source != nullptr && source->constants != nullptr);
    const core::HarmonicConstants& tide = *source->constants;
    const tides::TideLevels levels =
        source->corrections ? tides::CorrectedLevels(tide, *source->corrections)
                            : tides::TideLevels{tide.meanSeaLevel / 10.0f, tide.meanRange / 10.0f};
    // With a range of 6, a mean level of 4 and 150 percent the top is 15.
    scale.axisTop = (levels.range + levels.meanLevel) * source->heightPercent / 100.0f;
    scale.meanLevel = levels.meanLevel;
  }
  assert(scale.axisTop > 0.0f);
  // The span is negative, so larger values lie higher: a top of 15 on VGA gives -12.2. A top of
  // zero would divide by zero, hence the assert.
  scale.pixelsPerUnit = ValueSpanOf(screen) / scale.axisTop;
  return scale;
}

float TidePixelsPerFoot(const VerticalScale& scale, int heightPercent, int maxY) {
  assert(maxY > 0);
  return heightPercent / 100.0f * scale.pixelsPerUnit * kTideScreenHeight / maxY;
}

}  // namespace solunex::predict
