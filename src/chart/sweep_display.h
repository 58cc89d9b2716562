// What the chart draws for the sweep's display steps: each column's clock text and a
// keyboard poll, the tide dots, flow lines and high and low water ticks, the hour marks
// and day labels, the Moon and Sun bars with their rise and set times and captions.
#pragma once

#include <array>
#include <string>

#include "predict/activity_curve.h"

namespace solunex::chart {

// Draws one sweep step (not a "Working" toggle) for the visit in force (chart_visit.h),
// with the day labels by day index; the graphics screen is open and in exclusive-or
// mode, and each step leaves it so.
void DrawSweepStep(const predict::DisplayEvent& event, const std::array<std::string, 4>& dayLabels);

}  // namespace solunex::chart
