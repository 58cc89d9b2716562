// What the chart draws for the sweep's display steps: each column's clock text and a
// keyboard poll, the tide dots, flow lines and high and low water ticks, the hour marks
// and day labels, the Moon and Sun bars with their rise and set times and captions.
#pragma once

#include <array>
#include <string>

#include "chart/chart_context.h"
#include "predict/activity_curve.h"

namespace solunex::chart {

// Draws one sweep step (not a "Working" toggle) of the context's drawing, with the day
// labels by day index; the canvas is in exclusive-or mode, and each step leaves it so.
void DrawSweepStep(ChartContext& chart, const predict::DisplayEvent& event,
                   const std::array<std::string, 4>& dayLabels);

}  // namespace solunex::chart
