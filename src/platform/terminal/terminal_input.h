// Input from the curses screen: keys as PC keys, the xterm mouse as motion in pixels and
// button releases, all posted through platform/input.h. Motion is in pixels of the
// text-mode mouse plane (8 a cell), or in graphics mode in picture pixels.
#pragma once

#include "platform/terminal/picture_geometry.h"

namespace solunex::platform::terminal {

// Turns on mouse reporting, motion included. Returns whether the terminal has a mouse.
bool StartMouse();
// Turns motion reporting off again (curses turns off the rest when it ends).
void StopMouse();
// The text that turns every kind of mouse reporting off, for a crash.
const char* MouseOffText();
// Pixels per cell of pointer motion on each axis: kTextCellScale in text mode.
constexpr CellScale kTextCellScale{8, 1};
void SetMouseCellScale(CellScale horizontal, CellScale vertical);

// Reads all input that has arrived and posts it. While discarding (the screen cannot be
// shown) keys and mouse events are dropped, all but Ctrl+C. Returns whether anything was
// posted or a user break requested.
bool ReadTerminalInput(bool discard);

}  // namespace solunex::platform::terminal
