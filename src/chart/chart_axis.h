// The value axis drawn after the sweep: its caption and eight labels, the sea-level
// lines of the tide display, and the species legend of the legend displays.
#pragma once

#include "chart/chart_context.h"

namespace solunex::chart {

// Draws for the plot mode of the context's drawing; leaves exclusive-or mode, centred
// justification and the body style in force.
void DrawAxis(ChartContext& chart);

}  // namespace solunex::chart
