// The value axis drawn after the sweep: its caption and eight labels, the sea-level
// lines of the tide display, and the species legend of the legend displays.
#pragma once

namespace solunex::chart {

// Draws for the visit's plot mode; leaves exclusive-or mode, centred justification and
// the body style in force.
void DrawAxis();

}  // namespace solunex::chart
