// The prediction chart: main-menu item C. One visit switches to the graphics screen,
// computes the four days of astronomy, the tide of a coastal station and the activity
// curve for the selection's place and date, draws the 64-hour chart, runs its keys
// (cursor, 'T' for the other display, 'P' for the printer, anything else leaves) and
// closes the graphics screen again.
#pragma once

#include <string>

#include "chart/plot_mode.h"

namespace solunex::chart {

// Thrown out of the chart when the user breaks in (Ctrl+C, Ctrl+Break) at one of its
// keyboard polls, once the graphics screen is closed; the shell catches it where it
// entered the chart and restores its text screen.
struct ChartBreak {};

// Thrown when the graphics screen cannot be opened or a text style cannot be set, once
// the graphics screen is closed. message is " Graphics System Error: <reason>\n"; the
// program prints it and ends with exit status 1.
struct GraphicsFailure {
  std::string message;
};

// One visit for the selection in force. Returns when the user leaves the chart; throws
// ChartBreak after a user break and GraphicsFailure as above. The break handler and
// the mouse's chart scale are in force only during the visit.
void ShowChart();

// Opens the graphics screen and draws one chart of the given mode for the selection in
// force, without the keys, and leaves it in the framebuffer (graphics screen closed
// again). The mode's place kind is the caller's choice. Throws GraphicsFailure.
void RenderChart(PlotMode mode);

}  // namespace solunex::chart
