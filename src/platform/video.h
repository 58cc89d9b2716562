// Video memory of the text screen: 80 x 25 cells of a code-page-437 character and an
// attribute byte, the cursor position and shape, and the video mode (3 colour, 7 mono).
// The UI writes here; a frontend presents it.
#pragma once

#include <array>
#include <cstdint>

namespace solunex::platform {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<Cell, kScreenRows * kScreenColumns>;

constexpr int kColourTextMode = 3;
constexpr int kMonochromeTextMode = 7;

// Cells outside the screen are ignored on write and read as a blank in 07h.
Cell ReadCell(int row, int column);
void WriteCell(int row, int column, Cell cell);
const ScreenCells& Screen();

int CursorRow();
int CursorColumn();
void MoveCursor(int row, int column);
// Cursor shape as start and end scan lines; a start line with bit 5 set hides it.
int CursorStartLine();
int CursorEndLine();
void SetCursorLines(int start, int end);
bool CursorVisible();

int VideoMode();
// Scan lines of a character cell in a video mode: 14 in monochrome mode 7, else 8. The
// cursor's start and end lines count within them.
int CellScanLines(int videoMode);
void SetVideoMode(int mode);

// Counts every change to cells, cursor or mode, so a frontend redraws only when needed.
std::uint64_t VideoGeneration();

// Blank screen in 07h, cursor at 0,0 with lines 6-7, mode kept.
void ResetVideo();

}  // namespace solunex::platform
