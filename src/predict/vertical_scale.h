// The chart's vertical scale: what the top of the value scale stands for and how many
// pixels a foot of water or a point of the 0..100 scale takes.
#pragma once

#include "predict/place.h"
#include "predict/plot_mode.h"
#include "predict/screen_class.h"

namespace solunex::predict {

struct VerticalScale {
  // The tide display: (mean range + mean sea level) / 10 x height percent / 100 feet
  // from the coastal area's constants (a subordinate station's: its corrected levels,
  // tides::CorrectedLevels, range plus mean level); the other displays: 100 points.
  float axisTop;
  // The screen's value span / axisTop: pixels per foot or point, negative (upward).
  float pixelsPerUnit;
  // Feet: the reference station's mean sea level, a subordinate station's corrected mean
  // level (the tide display only, else 0).
  float meanLevel;
  bool operator==(const VerticalScale&) const = default;
};

// For the tide mode tide must be given (a station's tide source); other modes ignore it.
VerticalScale VerticalScaleFor(PlotMode mode, const TideSource* tide, ScreenClass screen);

// Pixels per foot of the tide pixel value on a screen whose largest y is maxY:
// (height percent / 100) x pixels per unit x 480 / maxY, negative. The percentage
// cancels against the one in the axis top, so a station's tide keeps its reference's
// pixels.
float TidePixelsPerFoot(const VerticalScale& scale, int heightPercent, int maxY);

}  // namespace solunex::predict
