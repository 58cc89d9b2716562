// The chart's keys, once a drawing is complete: a white cursor line over the columns
// moved by the arrows (Ctrl with them by ten) or the mouse, with the clock of its column
// at the top right; 'T' asks for the other display, 'P' prints, anything else (a mouse
// button too) leaves.
#pragma once

#include <string>

#include "platform/graphics/framebuffer.h"

namespace solunex::chart {

enum class ChartAnswer { kLeave, kToggle };

// Runs until the user leaves or toggles, starting with the cursor at column 638.
// Throws ChartBreak on a user break.
ChartAnswer ChartKeyLoop();

// Moves the cursor line by n columns (negative to the left), redrawing it in
// exclusive-or mode, and shows the clock of its new column while that is 1..637. The
// column stays within -32768..32767, however far n would take it.
void MoveCursor(int n);
// The cursor's column (tests).
int CursorColumn();

// What 'P' uses: the printer status check (empty when the printer can print, else the
// reason) and the print of the screen (true when done, else false with the reason).
// A reason is shown in the message band and 'P' (or Down) tries again. Until both are
// set, 'P' does nothing and the loop goes on.
struct ChartPrinting {
  std::string (*statusMessage)() = nullptr;
  bool (*printChart)(const platform::graphics::Framebuffer& screen, std::string& failure) = nullptr;
};
void SetChartPrinting(const ChartPrinting& printing);

}  // namespace solunex::chart
