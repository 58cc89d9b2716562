// What the chart draws while the activity sweep runs: each column's clock text and a
// keyboard poll, the tide dots, flow lines and high and low water ticks, the hour marks
// and day labels, the Moon and Sun bars with their rise and set times and captions.
#pragma once

#include "chart/activity_curve.h"

namespace solunex::chart {

// The display steps for the visit in force (chart_visit.h); the graphics screen is open
// and in exclusive-or mode, each step leaves it so.
SweepDisplay ChartSweepDisplay();

}  // namespace solunex::chart
