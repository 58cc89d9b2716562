/*
 * Draws the text screen through curses, sending only what differs from a remembered copy of the
 * last drawing. Paint first checks the terminal's size, then compares generation numbers, and only
 * then has DrawScreen compare cell by cell. Text cells and picture cells both end in DrawGlyph,
 * but picture cells leave the remembered copy untouched, so Invalidate must come between a picture
 * and the next Paint. Curses must be running before a painter is constructed.
 */
#include "platform/terminal/screen_painter.h"

#include <curses.h>

#include <cstdio>
#include <string>

#include "platform/cp437.h"

namespace solunex::platform::terminal {
namespace {

attr_t AttributesFor(const CellLook& look) {
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.blink) attributes |= A_BLINK;
  if (look.reverse) attributes |= A_REVERSE;
  if (look.underline) attributes |= A_UNDERLINE;
  return attributes;
}

}  // namespace

ScreenPainter::ScreenPainter(bool coloursAllowed, CursorStyle& cursor) : cursor_(cursor) {
  // The order matters: start_color() is what sets COLORS, so the count can only be tested after
  // it.
  colour_ = coloursAllowed && has_colors() && start_color() == OK && COLORS >= 8;
  terminalColours_ = colour_ ? COLORS : 0;
  if (colour_ && can_change_color()) SetPcPalette();
  Invalidate();
}

void ScreenPainter::SetPcPalette() {
  // The PC's 16 colours on the 0..1000 scale of curses.
  static constexpr short kPalette[kColourCount][3] = {
      {0, 0, 0},        {0, 0, 667},       {0, 667, 0},       {0, 667, 667},
      {667, 0, 0},      {667, 0, 667},     {667, 333, 0},     {667, 667, 667},
      {333, 333, 333},  {333, 333, 1000},  {333, 1000, 333},  {333, 1000, 1000},
      {1000, 333, 333}, {1000, 333, 1000}, {1000, 1000, 333}, {1000, 1000, 1000},
  };
  for (int pc = 0; pc < kColourCount; ++pc) {
    const int number = TerminalColour(pc);
    // Numbers the terminal does not have are skipped: with COLORS at 8, only 0 to 7 are redefined.
    if (number >= COLORS) continue;
    if (init_extended_color(number, kPalette[pc][0], kPalette[pc][1], kPalette[pc][2]) == OK) {
      paletteChanged_ = true;
    }
  }
}

// Foreground 7 on background 1 uses slot 7 * 16 + 1 = 113. A negative colour gives pair 0, the
// terminal's default colours. So does running out of pairs or a failed init; the slot then stays 0
// and is tried again next time.
short ScreenPainter::PairFor(const CellLook& look) {
  if (look.foreground < 0 || look.background < 0) return 0;
  short& pair = pairs_[look.foreground * kColourCount + look.background];
  if (pair == 0 && nextPair_ < COLOR_PAIRS &&
      init_extended_pair(nextPair_, look.foreground, look.background) == OK) {
    pair = nextPair_++;
  }
  return pair;
}

void ScreenPainter::DrawGlyph(int row, int column, char32_t character, const CellLook& look) {
  // A hidden character becomes a space, so its cell still shows the background.
  const wchar_t text[2] = {look.hidden ? L' ' : static_cast<wchar_t>(character), L'\0'};
  cchar_t glyph;
  setcchar(&glyph, text, AttributesFor(look), PairFor(look), nullptr);
  // The bottom right cell reports an error (the cursor cannot move past it) but is drawn.
  mvadd_wch(row, column, &glyph);
}

void ScreenPainter::DrawCell(int row, int column, Cell cell, bool monochrome) {
  const CellLook look =
      monochrome ? MonochromeLook(cell.attribute) : ColourLook(cell.attribute, terminalColours_);
  DrawGlyph(row, column, Cp437ToUnicode(cell.character), look);
}

void ScreenPainter::HideCursor() {
  curs_set(0);
  // Showing the cursor again may reset the terminal's cursor style.
  cursor_.ForgetShape();
}

void ScreenPainter::ShowSizeMessage() {
  erase();
  char size[64];
  std::snprintf(size, sizeof size, "This terminal is %d x %d.", COLS, LINES);
  const std::string lines[] = {
      size,
      "Solunex needs at least 80 x 25.",
      "Please make the terminal larger to go on.",
  };
  const int count = static_cast<int>(std::size(lines));
  const int top = LINES > count ? (LINES - count) / 2 : 0;
  for (int i = 0; i < count && top + i < LINES; ++i) {
    // Centred, or cut off at the right edge: 31 characters on 60 columns start at column 14, while
    // on 30 columns only the first 30 are written.
    const int length = static_cast<int>(lines[i].size());
    const int left = COLS > length ? (COLS - length) / 2 : 0;
    mvaddnstr(top + i, left, lines[i].c_str(), COLS - left);
  }
  HideCursor();
  refresh();
  showingSizeMessage_ = true;
}

void ScreenPainter::DrawScreen() {
  const bool monochrome = !colour_ || VideoMode() == kMonochromeTextMode;
  // The same cell looks different in the other mode, so comparing cells alone would leave old
  // looks on the screen.
  if (monochrome != drawnMonochrome_) drawnValid_ = false;
  const ScreenCells& cells = Screen();
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const int index = row * kScreenColumns + column;
      if (drawnValid_ && cells[index] == drawn_[index]) continue;
      DrawCell(row, column, cells[index], monochrome);
      drawn_[index] = cells[index];
    }
  }
  drawnValid_ = true;
  drawnMonochrome_ = monochrome;
  drawnGeneration_ = VideoGeneration();
  const bool cursorVisible = CursorVisible();
  if (cursorVisible) {
    // refresh() leaves the terminal's cursor at the window's position, so this comes after the
    // cells, whose drawing moves it.
    move(CursorRow(), CursorColumn());
    curs_set(1);
  } else {
    HideCursor();
  }
  refresh();
  // Sent last, since making the cursor visible may reset its style.
  if (cursorVisible) {
    cursor_.ShowShape(
        ShapeOfCursorLines(CursorStartLine(), CursorEndLine(), CellScanLines(VideoMode())));
  }
}

void ScreenPainter::Invalidate() {
  // Blank first: a picture or a message may have used cells beyond the 80 x 25 screen.
  erase();
  drawnValid_ = false;
  showingSizeMessage_ = false;
  // Makes the next refresh repaint the whole terminal instead of trusting what curses believes is
  // there.
  clearok(curscr, TRUE);
}

void ScreenPainter::Paint() {
  if (TerminalTooSmall()) {
    // The message is drawn once; a new size appears in it only after Invalidate clears the flag.
    if (!showingSizeMessage_) ShowSizeMessage();
    return;
  }
  if (showingSizeMessage_) {
    erase();
    Invalidate();
  }
  if (drawnValid_ && drawnGeneration_ == VideoGeneration()) return;
  DrawScreen();
}

void ScreenPainter::DrawPictureCell(int row, int column, char32_t glyph, const CellLook& look) {
  DrawGlyph(row, column, glyph, look);
}

void ScreenPainter::ShowPictureCells() {
  HideCursor();
  refresh();
}

bool TerminalTooSmall() {
  // Either dimension is enough: 79 x 50 is too small, exactly 80 x 25 is not.
  return LINES < kScreenRows || COLS < kScreenColumns;
}

}  // namespace solunex::platform::terminal
