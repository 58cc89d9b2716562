// Draws video memory on the curses screen: each cell as the Unicode glyph of its
// code-page-437 byte in the look of its attribute, only the cells that changed since the
// last drawing, and the cursor where video memory has it, in its shape. A terminal
// smaller than the 80 x 25 screen gets a message asking for a larger one instead.
// Graphics mode draws pictures made of cells on the same screen.
#pragma once

#include "platform/terminal/cell_look.h"

namespace solunex::platform::terminal {

// Starts drawing on the current curses screen, in colour when allowed and the terminal
// has at least 8 colours. Where the terminal can redefine its colours they are set to the
// PC's (brown is not the terminal's dark yellow). Returns whether it draws in colour.
bool StartPainter(bool coloursAllowed);
// Whether StartPainter redefined the terminal's colours.
bool PaletteChanged();
void StopPainter();

// The next drawing redraws every cell (after a resize, or when the screen was lost or
// used for a picture); every cell of the terminal beyond the screen is blank again.
void InvalidatePainting();
bool TerminalTooSmall();
// Brings the terminal up to date with video memory and shows it.
void PaintScreen();

// The colours the painter draws with: 0 without colour, else the terminal's count.
int PainterColours();
// Draws one cell of a picture (row 0..LINES-1, column 0..COLS-1); ShowPictureCells
// sends what changed. The cursor is hidden meanwhile; after a picture the text screen
// needs InvalidatePainting to be drawn whole again.
void DrawPictureCell(int row, int column, char32_t glyph, const CellLook& look);
void ShowPictureCells();

}  // namespace solunex::platform::terminal
