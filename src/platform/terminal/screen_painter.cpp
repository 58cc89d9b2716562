#include "platform/terminal/screen_painter.h"

#include <curses.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/cursor_style.h"
#include "platform/video.h"

namespace solunex::platform::terminal {
namespace {

constexpr int kColourCount = 16;

bool colour = false;
int terminalColours = 0;
bool paletteChanged = false;
// Colour pair of each terminal foreground and background, made on first use so that
// terminals with few pairs still get every combination the screen shows; 0 = none yet.
std::array<short, kColourCount * kColourCount> pairs{};
short nextPair = 1;

// What the terminal shows now.
ScreenCells drawn;
bool drawnValid = false;
bool drawnMonochrome = false;
std::uint64_t drawnGeneration = 0;
bool showingSizeMessage = false;

void SetPcPalette() {
  // The PC's 16 colours on the 0..1000 scale of curses.
  static constexpr short kPalette[kColourCount][3] = {
      {0, 0, 0},        {0, 0, 667},       {0, 667, 0},       {0, 667, 667},
      {667, 0, 0},      {667, 0, 667},     {667, 333, 0},     {667, 667, 667},
      {333, 333, 333},  {333, 333, 1000},  {333, 1000, 333},  {333, 1000, 1000},
      {1000, 333, 333}, {1000, 333, 1000}, {1000, 1000, 333}, {1000, 1000, 1000},
  };
  for (int pc = 0; pc < kColourCount; ++pc) {
    const int number = TerminalColour(pc);
    if (number >= COLORS) continue;
    if (init_extended_color(number, kPalette[pc][0], kPalette[pc][1], kPalette[pc][2]) == OK) {
      paletteChanged = true;
    }
  }
}

short PairFor(const CellLook& look) {
  if (look.foreground < 0 || look.background < 0) return 0;
  short& pair = pairs[look.foreground * kColourCount + look.background];
  if (pair == 0 && nextPair < COLOR_PAIRS &&
      init_extended_pair(nextPair, look.foreground, look.background) == OK) {
    pair = nextPair++;
  }
  return pair;
}

attr_t AttributesFor(const CellLook& look) {
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.blink) attributes |= A_BLINK;
  if (look.reverse) attributes |= A_REVERSE;
  if (look.underline) attributes |= A_UNDERLINE;
  return attributes;
}

void DrawGlyph(int row, int column, char32_t character, const CellLook& look) {
  const wchar_t text[2] = {look.hidden ? L' ' : static_cast<wchar_t>(character), L'\0'};
  cchar_t glyph;
  setcchar(&glyph, text, AttributesFor(look), PairFor(look), nullptr);
  // The bottom right cell reports an error (the cursor cannot move past it) but is drawn.
  mvadd_wch(row, column, &glyph);
}

void DrawCell(int row, int column, Cell cell, bool monochrome) {
  const CellLook look =
      monochrome ? MonochromeLook(cell.attribute) : ColourLook(cell.attribute, terminalColours);
  DrawGlyph(row, column, Cp437ToUnicode(cell.character), look);
}

void HideCursor() {
  curs_set(0);
  // Showing the cursor again may reset the terminal's cursor style.
  ForgetCursorShape();
}

void ShowSizeMessage() {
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
    const int length = static_cast<int>(lines[i].size());
    const int left = COLS > length ? (COLS - length) / 2 : 0;
    mvaddnstr(top + i, left, lines[i].c_str(), COLS - left);
  }
  HideCursor();
  refresh();
  showingSizeMessage = true;
}

void DrawScreen() {
  const bool monochrome = !colour || VideoMode() == kMonochromeTextMode;
  if (monochrome != drawnMonochrome) drawnValid = false;
  const ScreenCells& cells = Screen();
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const int index = row * kScreenColumns + column;
      if (drawnValid && cells[index] == drawn[index]) continue;
      DrawCell(row, column, cells[index], monochrome);
      drawn[index] = cells[index];
    }
  }
  drawnValid = true;
  drawnMonochrome = monochrome;
  drawnGeneration = VideoGeneration();
  const bool cursorVisible = CursorVisible();
  if (cursorVisible) {
    move(CursorRow(), CursorColumn());
    curs_set(1);
  } else {
    HideCursor();
  }
  refresh();
  if (cursorVisible) {
    ShowCursorShape(
        ShapeOfCursorLines(CursorStartLine(), CursorEndLine(), CellScanLines(VideoMode())));
  }
}

}  // namespace

bool StartPainter(bool coloursAllowed) {
  colour = coloursAllowed && has_colors() && start_color() == OK && COLORS >= 8;
  terminalColours = colour ? COLORS : 0;
  paletteChanged = false;
  if (colour && can_change_color()) SetPcPalette();
  pairs.fill(0);
  nextPair = 1;
  InvalidatePainting();
  return colour;
}

bool PaletteChanged() {
  return paletteChanged;
}

void StopPainter() {
  colour = false;
  drawnValid = false;
}

void InvalidatePainting() {
  // Blank first: a picture or a message may have used cells beyond the 80 x 25 screen.
  erase();
  drawnValid = false;
  showingSizeMessage = false;
  clearok(curscr, TRUE);
}

bool TerminalTooSmall() {
  return LINES < kScreenRows || COLS < kScreenColumns;
}

void PaintScreen() {
  if (TerminalTooSmall()) {
    if (!showingSizeMessage) ShowSizeMessage();
    return;
  }
  if (showingSizeMessage) {
    erase();
    InvalidatePainting();
  }
  if (drawnValid && drawnGeneration == VideoGeneration()) return;
  DrawScreen();
}

int PainterColours() {
  return terminalColours;
}

void DrawPictureCell(int row, int column, char32_t glyph, const CellLook& look) {
  DrawGlyph(row, column, glyph, look);
}

void ShowPictureCells() {
  HideCursor();
  refresh();
}

}  // namespace solunex::platform::terminal
