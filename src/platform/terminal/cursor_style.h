// The text cursor's shape on the terminal, through its cursor-style control (DECSCUSR;
// terminfo's "Ss") where it has one: the PC's cursor, given as the scan lines it covers
// in a character cell, becomes a blinking underline or a blinking block. The terminal's
// own style is put back at the end: the one it reported, else its default (style 0).
#pragma once

#include <optional>
#include <string>

namespace solunex::platform::terminal {

enum class CursorShape {
  kUnderline,  // the normal cursor: the cell's bottom lines
  kBlock,      // the taller cursor of insert mode
};

// The shape of a cursor on scan lines start .. end (0 the top line) of a cell of
// cellLines lines (>= 1): a block when it covers more than a quarter of the cell or wraps
// round (start after end), else an underline.
CursorShape ShapeOfCursorLines(int start, int end, int cellLines);

// Starts on the current curses terminal; styleFound is the style the terminal reported.
void StartCursorStyle(std::optional<int> styleFound);
// Sends the shape when it is not the one the terminal shows now.
void ShowCursorShape(CursorShape shape);
// The terminal may have changed its cursor style (the cursor was hidden): the next
// ShowCursorShape sends its shape again.
void ForgetCursorShape();
// What puts the terminal's own style back; empty when it has no cursor-style control.
std::string CursorStyleResetText();
// Puts the terminal's own style back when a shape was sent.
void StopCursorStyle();

}  // namespace solunex::platform::terminal
