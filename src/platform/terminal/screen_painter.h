// Draws video memory on the curses screen: each cell as the Unicode glyph of its
// code-page-437 byte in the look of its attribute, only the cells that changed since the
// last drawing, and the cursor where video memory has it, in its shape. A terminal
// smaller than the 80 x 25 screen gets a message asking for a larger one instead.
// Graphics mode draws pictures made of cells on the same screen.
#pragma once

#include <array>
#include <cstdint>

#include "platform/terminal/cell_look.h"
#include "platform/terminal/cursor_style.h"
#include "platform/video.h"

namespace solunex::platform::terminal {

class ScreenPainter {
 public:
  // Starts drawing on the current curses screen, in colour when allowed and the terminal
  // has at least 8 colours. Where the terminal can redefine its colours they are set to
  // the PC's (brown is not the terminal's dark yellow); curses puts them back when it
  // ends. The cursor's shape goes through cursor, which must outlive the painter.
  ScreenPainter(bool coloursAllowed, CursorStyle& cursor);
  ScreenPainter(const ScreenPainter&) = delete;
  ScreenPainter& operator=(const ScreenPainter&) = delete;

  // Whether it draws in colour.
  bool Colour() const { return colour_; }
  // Whether the constructor redefined the terminal's colours.
  bool PaletteChanged() const { return paletteChanged_; }

  // The next drawing redraws every cell (after a resize, or when the screen was lost or
  // used for a picture); every cell of the terminal beyond the screen is blank again.
  void Invalidate();
  // Brings the terminal up to date with video memory and shows it.
  void Paint();

  // The colours the painter draws with: 0 without colour, else the terminal's count.
  int Colours() const { return terminalColours_; }
  // Draws one cell of a picture (row 0..LINES-1, column 0..COLS-1); ShowPictureCells
  // sends what changed. The cursor is hidden meanwhile; after a picture the text screen
  // needs Invalidate to be drawn whole again.
  void DrawPictureCell(int row, int column, char32_t glyph, const CellLook& look);
  void ShowPictureCells();

 private:
  static constexpr int kColourCount = 16;

  void SetPcPalette();
  short PairFor(const CellLook& look);
  void DrawGlyph(int row, int column, char32_t character, const CellLook& look);
  void DrawCell(int row, int column, Cell cell, bool monochrome);
  void HideCursor();
  void ShowSizeMessage();
  void DrawScreen();

  CursorStyle& cursor_;
  bool colour_ = false;
  int terminalColours_ = 0;
  bool paletteChanged_ = false;
  // Colour pair of each terminal foreground and background, made on first use so that
  // terminals with few pairs still get every combination the screen shows; 0 = none yet.
  std::array<short, kColourCount * kColourCount> pairs_{};
  short nextPair_ = 1;

  // What the terminal shows now.
  ScreenCells drawn_{};
  bool drawnValid_ = false;
  bool drawnMonochrome_ = false;
  std::uint64_t drawnGeneration_ = 0;
  bool showingSizeMessage_ = false;
};

// Whether the curses screen is smaller than the 80 x 25 text screen.
bool TerminalTooSmall();

}  // namespace solunex::platform::terminal
