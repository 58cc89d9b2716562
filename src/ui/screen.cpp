/*
 * Writes characters with attributes to the text screen through the platform layer, and keeps the
 * current text and frame attributes, one saved cursor position and the cached kind of display.
 * SetTextAttribute and SetAttributes map colours for a monochrome display before storing them, so
 * the stored values can be written as they are. The cell functions write the attribute they are
 * given, so a caller with a colour of its own maps it through MonoAttribute first. Rectangles are
 * saved and restored in the same row order.
 */
#include "ui/screen.h"

#include <optional>

namespace solunex::ui {
namespace {

using platform::Cell;
using platform::kScreenColumns;
using platform::kScreenRows;

constexpr int kDefaultAttribute = 0x07;
constexpr int kHiddenCursorStart = 0x20;

int textAttribute = kDefaultAttribute;
int frameAttribute = kDefaultAttribute;
// There is a single slot, so a second SaveCursor replaces the first position.
CursorPosition savedCursor{0, 0};
// Worked out from the video mode on first use.
std::optional<bool> monochrome;

Cell MakeCell(std::uint8_t character, int attribute) {
  return Cell{character, static_cast<std::uint8_t>(attribute & 0xFF)};
}

}  // namespace

// --- cursor ---

void SetCursor(int row, int column) {
  platform::MoveCursor(row, column);
}

CursorPosition ReadCursor() {
  return {platform::CursorRow(), platform::CursorColumn()};
}

void SaveCursor() {
  savedCursor = ReadCursor();
}

void RestoreCursor() {
  RestoreCursor(savedCursor);
}

void RestoreCursor(CursorPosition position) {
  SetCursor(position.row, position.column);
}

void HideCursor() {
  // The end line is handed back as it was; only the start line changes.
  platform::SetCursorLines(kHiddenCursorStart, platform::CursorEndLine());
}

void ShowCursor() {
  if (GetVideoMode() == platform::kMonochromeTextMode) {
    SetCursorShape(12, 13);
  } else {
    SetCursorShape(6, 7);
  }
}

void SetCursorShape(int start, int end) {
  platform::SetCursorLines(start, end);
}

// --- cells and strings ---

void WriteCell(std::uint8_t character, int attribute) {
  platform::WriteCell(platform::CursorRow(), platform::CursorColumn(),
                      MakeCell(character, attribute));
}

void PutCell(std::uint8_t character, int attribute) {
  WriteCell(character, attribute);
  SetCursor(platform::CursorRow(), platform::CursorColumn() + 1);
}

void WriteCells(std::uint8_t character, int attribute, int count) {
  const Cell cell = MakeCell(character, attribute);
  // Counting cells across the whole screen makes the run go on into the next row. Four cells from
  // row 2, column 78 start at 238 and fill columns 78 and 79, then columns 0 and 1 of row 3.
  const int start = platform::CursorRow() * kScreenColumns + platform::CursorColumn();
  for (int offset = start; offset < start + count; ++offset)
    platform::WriteCell(offset / kScreenColumns, offset % kScreenColumns, cell);
}

void WriteString(std::string_view text, int attribute) {
  for (const char character : text) PutCell(static_cast<std::uint8_t>(character), attribute);
}

void WriteAt(int row, int column, std::string_view text) {
  SetCursor(row, column);
  WriteString(text, textAttribute);
}

void ClearScreen(int attribute) {
  const Cell blank = MakeCell(' ', attribute);
  for (int row = 0; row < kScreenRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column) platform::WriteCell(row, column, blank);
  SetCursor(0, 0);
}

int GetVideoMode() {
  return platform::VideoMode();
}

// --- attributes ---

bool MonochromeDisplay() {
  // The answer is kept until ResetScreenState, so a later change of video mode does not alter it.
  if (!monochrome) {
    const int mode = GetVideoMode();
    monochrome = mode == platform::kMonochromeTextMode || mode == 0 || mode == 2;
  }
  return *monochrome;
}

// Keeps blink and intensity and reduces the colours to normal or reverse. 1Fh has foreground 7 and
// becomes 0Fh; 71h has a light grey background and becomes 70h; 31h becomes 07h. Mapping a result
// again leaves it unchanged, so attributes that were read back can be stored through
// SetAttributes.
int MonoAttribute(int attribute) {
  if (!MonochromeDisplay()) return attribute;
  constexpr int kBlinkAndIntensity = 0x88;
  constexpr int kLightGrey = 7;
  constexpr int kNormal = 0x07;
  constexpr int kReverse = 0x70;
  const int kept = attribute & kBlinkAndIntensity;
  const int foreground = attribute & 0x07;
  const int background = (attribute >> 4) & 0x07;
  // Black on a colour becomes reverse, as 30h to 70h, while black on black stays as it is and
  // remains invisible.
  if (foreground == 0) return background != 0 ? (kReverse | kept) : attribute;
  if (foreground == kLightGrey) return kNormal | kept;
  return (background == kLightGrey ? kReverse : kNormal) | kept;
}

int SetTextAttribute(int attribute) {
  if (attribute != -1) textAttribute = frameAttribute = MonoAttribute(attribute);
  return textAttribute;
}

void SetAttributes(int newTextAttribute, int newFrameAttribute) {
  textAttribute = MonoAttribute(newTextAttribute);
  frameAttribute = MonoAttribute(newFrameAttribute);
}

int FrameAttribute() {
  return frameAttribute;
}

// --- rectangles ---

CellBuffer SaveRect(int top, int left, int bottom, int right) {
  CellBuffer buffer;
  // An inverted rectangle yields an empty buffer, and the size below is never worked out from
  // negative spans.
  if (bottom < top || right < left) return buffer;
  buffer.reserve(static_cast<std::size_t>(bottom - top + 1) * (right - left + 1));
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      buffer.push_back(platform::ReadCell(row, column));
  return buffer;
}

void RestoreRect(int top, int left, int bottom, int right, const CellBuffer& buffer) {
  auto cell = buffer.begin();
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      // Ends the copy where the buffer does, so cells without saved contents keep what they show.
      if (cell == buffer.end()) return;
      platform::WriteCell(row, column, *cell++);
    }
}

CellBuffer SaveScreen() {
  return SaveRect(0, 0, kScreenRows - 1, kScreenColumns - 1);
}

void RestoreScreen(const CellBuffer& buffer) {
  RestoreRect(0, 0, kScreenRows - 1, kScreenColumns - 1, buffer);
}

void ResetScreenState() {
  textAttribute = frameAttribute = kDefaultAttribute;
  savedCursor = {0, 0};
  monochrome.reset();
}

}  // namespace solunex::ui
