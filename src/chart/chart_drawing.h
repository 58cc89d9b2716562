// One complete drawing of a Prediction on a chart context's canvas: title, frame,
// heading and footer, the astronomy's "Working" toggles (unless a redisplay), the Moon's
// illumination line, the sweep's steps replayed in their order with bars, times, tide and
// hour axis, the value axis or legend, the smoothing's toggles and the activity curve.
#pragma once

#include "chart/chart_context.h"
#include "predict/prediction.h"

namespace solunex::chart {

// Draws everything up to the key loop and makes prediction the context's (it must
// outlive the key loop that follows); it must be for the context's screen class. Pauses
// and polls through the context's pacer. A redisplay leaves out the astronomy's toggles,
// as the astronomy is the visit's first. Leaves the message band empty and the clock
// texts of every swept column set.
void DrawChartPicture(ChartContext& chart, const predict::Prediction& prediction, bool redisplay);

}  // namespace solunex::chart
