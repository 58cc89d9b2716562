/*
 * Holds the text screen as state shared by the whole process: cells in row order, cursor, mode and
 * a change counter. Changes made through these functions raise the counter, so a frontend can
 * compare it with the value it last drew. Nothing here locks, so access from several threads needs
 * synchronising by the callers.
 */
#include "platform/video.h"

namespace solunex::platform {
namespace {

ScreenCells cells;
int cursorRow = 0;
int cursorColumn = 0;
int cursorStart = 6;
int cursorEnd = 7;
int videoMode = kColourTextMode;
std::uint64_t generation = 0;

bool OnScreen(int row, int column) {
  return row >= 0 && row < kScreenRows && column >= 0 && column < kScreenColumns;
}

}  // namespace

Cell ReadCell(int row, int column) {
  if (!OnScreen(row, column)) return Cell{};
  return cells[row * kScreenColumns + column];
}

void WriteCell(int row, int column, Cell cell) {
  if (!OnScreen(row, column)) return;
  Cell& target = cells[row * kScreenColumns + column];
  // Writing an equal cell leaves the counter alone, so repainting unchanged content causes no
  // redraw.
  if (target == cell) return;
  target = cell;
  ++generation;
}

const ScreenCells& Screen() { return cells; }

int CursorRow() { return cursorRow; }
int CursorColumn() { return cursorColumn; }

void MoveCursor(int row, int column) {
  cursorRow = row;
  cursorColumn = column;
  ++generation;
}

int CursorStartLine() { return cursorStart; }
int CursorEndLine() { return cursorEnd; }

void SetCursorLines(int start, int end) {
  cursorStart = start;
  cursorEnd = end;
  ++generation;
}

bool CursorVisible() {
  // MoveCursor does not clamp, so a cursor placed outside the screen counts as hidden.
  return (cursorStart & 0x20) == 0 && OnScreen(cursorRow, cursorColumn);
}

int VideoMode() { return videoMode; }

int CellScanLines(int mode) { return mode == kMonochromeTextMode ? 14 : 8; }

void SetVideoMode(int mode) {
  videoMode = mode;
  ++generation;
}

std::uint64_t VideoGeneration() { return generation; }

void ResetVideo() {
  cells.fill(Cell{});
  cursorRow = cursorColumn = 0;
  cursorStart = 6;
  cursorEnd = 7;
  ++generation;
}

}  // namespace solunex::platform
