// The chart's message band and its "Working" indicator.
#pragma once

#include <string_view>

#include "chart/chart_context.h"

namespace solunex::chart {

// Polls (ChartPacer::Poll), then writes one line in the message band (rows 2 to 3 of the
// layout, cleared first), centred, in light red, in plain copy mode; an empty text only
// clears.
void ChartMessage(ChartContext& chart, std::string_view text);

// Polls, then shows "Working" at the top right in white, or clears the place where it
// stands (the cursor's readout shares it). The rise and set search and the smoothing
// call it.
void ToggleWorking(ChartContext& chart);

// The top right rectangle that "Working" and the cursor readout share, and the centre
// of what is written there: the same on every screen.
struct Readout {
  int left, top, right, bottom;
  int centreX;
};
Readout ReadoutArea(const ChartContext& chart);

}  // namespace solunex::chart
