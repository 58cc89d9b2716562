// The chart's message band, its "Working" indicator, and the keyboard poll at which a
// user break leaves the chart.
#pragma once

#include <string_view>

namespace solunex::chart {

// Asks the keyboard once whether a key is waiting, so that a pending break is
// delivered; on a user break throws ChartBreak.
void PollForBreak();

// Polls, then writes one line in the message band (rows 2 to 3 of the layout,
// cleared first), centred, in light red, in plain copy mode; an empty text only clears.
void ChartMessage(std::string_view text);

// Polls, then shows "Working" at the top right in white, or clears the place where it
// stands (the cursor's readout shares it). The rise and set search and the smoothing
// call it.
void ToggleWorking();

// The top right rectangle that "Working" and the cursor readout share, and the centre
// of what is written there: the same on every screen.
struct Readout {
  int left, top, right, bottom;
  int centreX;
};
Readout ReadoutArea();

}  // namespace solunex::chart
