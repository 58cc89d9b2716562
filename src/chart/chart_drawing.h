// One complete drawing of a Prediction on a chart context's canvas: title, frame,
// heading and footer, the astronomy's "Working" toggles (unless a redisplay), the Moon's
// illumination line, the sweep's steps replayed in their order with bars, times, tide and
// hour axis, the value axis or legend, the smoothing's toggles and the activity curve.
#pragma once

#include <array>
#include <string>

#include "chart/chart_context.h"
#include "predict/prediction.h"

namespace solunex::chart {

// Draws everything up to the key loop and makes prediction the context's (it must
// outlive the key loop that follows); it must be for the context's screen class. Pauses
// and polls through the context's pacer. A redisplay leaves out the astronomy's toggles,
// as the astronomy is the visit's first. Leaves the message band empty and the clock
// texts of every swept column set.
void DrawChartPicture(ChartContext& chart, const predict::Prediction& prediction, bool redisplay);

// The day labels the sweep writes at its midnights, by day index: 1 and 2 those of the
// prediction's columns 81 and 321 (00:00 standard time of the chosen day and the next),
// 0 and 3 empty.
std::array<std::string, 4> DayLabels(const predict::Prediction& p);

}  // namespace solunex::chart
