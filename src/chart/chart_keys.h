// The chart's keys, once a drawing is complete: a white cursor line over the columns
// moved by the arrows (Ctrl with them by ten) or the mouse, with the clock of its column
// at the top right; 'T' asks for the other display, 'P' prints, anything else (a mouse
// button too) leaves.
#pragma once

#include "chart/chart.h"
#include "chart/chart_context.h"

namespace solunex::chart {

enum class ChartAnswer { kLeave, kToggle };

// Runs on the context's drawing until the user leaves or toggles, starting with the
// cursor at column 638; 'P' prints with printing, pausing through the context's pacer.
// Throws ChartBreak on a user break.
ChartAnswer ChartKeyLoop(ChartContext& chart, const ChartPrinting& printing);

// Moves the context's cursor line by n columns (negative to the left), redrawing it in
// exclusive-or mode, and shows the clock of its new column while that is 1..637. The
// column stays within -32768..32767, however far n would take it.
void MoveCursor(ChartContext& chart, int n);

}  // namespace solunex::chart
