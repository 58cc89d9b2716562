/*
 * Draws overlapping text windows straight onto the screen, saving the cells beneath each one when
 * it opens. The records and their stacking come from window_stack.h. Operations that draw inside a
 * window or on its frame get the record through FrontWindow, while closing and size queries use
 * OpenRecord. Text positions count from 0 inside the frame and are turned into screen cells at the
 * moment of writing. Shadow cells are kept here under the window's number, so a window opened with
 * a shadow needs WindowCloseShadowed to put them back.
 */
#include "ui/window.h"

#include <algorithm>
#include <array>

#include "ui/screen.h"
#include "ui/window_stack.h"

namespace solunex::ui {
namespace {

constexpr int kShadowAttribute = 0x07;
// Where the screen cursor is parked after a title or footer: below the last row.
constexpr int kParkedCursorRow = 30;

// The cells under a window's shadow, put back when the window closes with it.
struct Shadow {
  // Tells WindowCloseShadowed whether there are cells to put back, so it also works for a window
  // opened without a shadow.
  bool present = false;
  CellBuffer right;
  CellBuffer bottom;
};

std::array<Shadow, kMaxWindows> shadows;

// Runs a drawing operation of ui/screen.h in the window's frame attribute.
template <typename Draw>
void DrawInFrameAttribute(const WindowRecord& record, Draw draw) {
  // An argument of -1 only reads the text attribute. Both current attributes are put back after
  // drawing, so a window's frame colour does not leak into later output.
  const int text = SetTextAttribute(-1);
  const int frame = FrameAttribute();
  SetAttributes(text, record.frameAttribute);
  draw();
  SetAttributes(text, frame);
}

void DrawFrame(const WindowRecord& record) {
  DrawInFrameAttribute(
      record, [&] { DrawBox(record.top, record.left, record.bottom, record.right, record.style); });
}

void FillArea(int top, int left, int bottom, int right, int attribute) {
  const platform::Cell blank{' ', static_cast<std::uint8_t>(attribute)};
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) platform::WriteCell(row, column, blank);
}

// Rewrites a band of cells with their own characters in the shadow attribute.
void Darken(int top, int left, int bottom, int right) {
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      platform::Cell cell = platform::ReadCell(row, column);
      cell.attribute = kShadowAttribute;
      platform::WriteCell(row, column, cell);
    }
}

void FrameText(int window, std::string_view text, FramePlacement placement, bool onTop) {
  WindowRecord* record = FrontWindow(window);
  if (record == nullptr || !record->framed) return;
  const int length = static_cast<int>(text.size());
  // Centres the text between the corners. With left 10, lastColumn 19 and 6 characters, the start
  // is 10 + 16 / 2 = 18, leaving 7 inner columns free on either side.
  int column = record->left + (record->lastColumn - length + 3) / 2;
  if (placement == FramePlacement::kLeft) column = record->left + 2;
  if (placement == FramePlacement::kRight) column = record->right - length - 2;
  const int row = onTop ? record->top : record->bottom;
  for (int i = 0; i < length; ++i, ++column) {
    // Characters beyond the frame are skipped while the column still advances, so an overlong
    // centred text loses both its ends.
    if (column < record->left || column > record->right) continue;
    platform::WriteCell(
        row, column,
        {static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(record->frameAttribute)});
  }
  SetCursor(kParkedCursorRow, 0);
}

// Moves the window's cursor to the next row, scrolling up on the last row.
void NextRow(int window, WindowRecord& record) {
  if (record.cursorRow < record.lastRow) {
    ++record.cursorRow;
  } else {
    WindowScroll(window, ScrollDirection::kUp, 1);
  }
}

}  // namespace

int WindowOpen(int top, int left, int bottom, int right, int style) {
  SetAttributes(SetTextAttribute(-1), FrameAttribute());
  const int framed = style != 0 ? 1 : 0;
  // A frame needs at least 3 rows and 3 columns, to leave one cell inside. The test comes before a
  // record is taken, so a refused size uses none up.
  if (bottom - top < 2 * framed || right - left < 2 * framed) return -1;
  const int window = TakeFreeRecord();
  if (window < 0) return -1;
  WindowRecord& record = Record(window);
  record.top = top;
  record.left = left;
  record.bottom = bottom;
  record.right = right;
  record.cursorRow = record.cursorColumn = 0;
  record.framed = framed != 0;
  // This is the last inner index, not a count: a framed window from row 5 to row 9 gives 2, for
  // inner rows 0 to 2.
  record.lastRow = bottom - top - 2 * framed;
  record.lastColumn = right - left - 2 * framed;
  record.style = style;
  record.textAttribute = SetTextAttribute(-1);
  record.frameAttribute = FrameAttribute();
  // The cells must be copied before FillArea overwrites them, or closing would bring back blanks.
  record.saved = SaveRect(top, left, bottom, right);
  LinkOnTop(window);
  FillArea(top, left, bottom, right, record.textAttribute);
  if (record.framed) DrawFrame(record);
  PlaceScreenCursor(record);
  return window;
}

int WindowOpenShadowed(int top, int left, int bottom, int right, int style) {
  const int window = WindowOpen(top, left, bottom, right, style);
  if (window < 0) return -1;
  Shadow& shadow = shadows[window];
  shadow.present = true;
  // Both bands are saved before either is darkened. For a window from 5,10 to 9,31 the right band
  // covers rows 6 to 10 in columns 32 and 33, and the bottom band covers row 10 from column 12 to
  // 31, so they do not overlap.
  shadow.right = SaveRect(top + 1, right + 1, bottom + 1, right + 2);
  shadow.bottom = SaveRect(bottom + 1, left + 2, bottom + 1, right);
  Darken(top + 1, right + 1, bottom + 1, right + 2);
  Darken(bottom + 1, left + 2, bottom + 1, right);
  return window;
}

void WindowClose(int window) {
  if (OpenRecord(window) == nullptr) return;
  // Drops the saved shadow cells without drawing them, so that the next window with this number
  // does not inherit them.
  shadows[window] = Shadow{};
  RemoveFromStack(window);
}

void WindowCloseShadowed(int window) {
  const WindowRecord* record = OpenRecord(window);
  if (record == nullptr) return;
  const Shadow& shadow = shadows[window];
  if (shadow.present) {
    // The shadow goes back while the record is still open, since its corners give the position of
    // both bands.
    RestoreRect(record->top + 1, record->right + 1, record->bottom + 1, record->right + 2,
                shadow.right);
    RestoreRect(record->bottom + 1, record->left + 2, record->bottom + 1, record->right,
                shadow.bottom);
  }
  WindowClose(window);
}

void WindowGoto(int window, int row, int column) {
  WindowRecord* record = FrontWindow(window);
  if (record == nullptr) return;
  record->cursorRow = std::clamp(row, 0, record->lastRow);
  record->cursorColumn = std::clamp(column, 0, record->lastColumn);
  PlaceScreenCursor(*record);
}

int WindowWrite(int window, std::string_view text) {
  WindowRecord* record = FrontWindow(window);
  if (record == nullptr) return -1;
  constexpr int kTabWidth = 8;
  for (const char character : text) {
    switch (character) {
      case '\t':
        // A tab moves 8 columns on from the cursor, not to a fixed stop. With lastColumn 19,
        // column 11 goes to 19, but column 12 goes to 0 on the same row.
        record->cursorColumn = record->cursorColumn <= record->lastColumn - kTabWidth
                                   ? record->cursorColumn + kTabWidth
                                   : 0;
        break;
      case '\r':
        record->cursorColumn = 0;
        break;
      case '\n':
        record->cursorColumn = 0;
        NextRow(window, *record);
        break;
      case '\f':
        WindowClear(window);
        break;
      default:
        platform::WriteCell(ScreenRow(*record), ScreenColumn(*record),
                            {static_cast<std::uint8_t>(character),
                             static_cast<std::uint8_t>(record->textAttribute)});
        // The cursor wraps as soon as the last column is filled, so it stays inside the window.
        // Writing the bottom right cell therefore scrolls at once.
        if (++record->cursorColumn > record->lastColumn) {
          record->cursorColumn = 0;
          NextRow(window, *record);
        }
    }
  }
  PlaceScreenCursor(*record);
  return 0;
}

int WindowPrintAt(int window, int row, int column, std::string_view text) {
  WindowGoto(window, row, column);
  return WindowWrite(window, text);
}

// Cuts off what falls outside the text area instead of clamping the position, and leaves the
// window's cursor alone. Text starting at column -2 loses its first two characters, and a row
// outside the area draws nothing yet still returns 0.
int WindowPaintAt(int window, int row, int column, std::string_view text, int attribute) {
  const WindowRecord* record = FrontWindow(window);
  if (record == nullptr) return -1;
  if (row < 0 || row > record->lastRow) return 0;
  const int framed = record->framed ? 1 : 0;
  for (std::size_t i = 0; i < text.size(); ++i, ++column) {
    if (column < 0) continue;
    if (column > record->lastColumn) break;
    platform::WriteCell(record->top + framed + row, record->left + framed + column,
                        {static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(attribute)});
  }
  return 0;
}

void WindowScroll(int window, ScrollDirection direction, int lines) {
  const WindowRecord* record = FrontWindow(window);
  if (record == nullptr) return;
  const int framed = record->framed ? 1 : 0;
  const int top = record->top + framed;
  const int left = record->left + framed;
  const int bottom = record->bottom - framed;
  const int right = record->right - framed;
  // In a window of five rows lastRow is 4, so scrolling by 4 keeps one row and by 5 clears them
  // all. WindowClear passes 0 to get here.
  if (lines <= 0 || lines > record->lastRow) {
    FillArea(top, left, bottom, right, record->textAttribute);
    return;
  }
  const bool up = direction == ScrollDirection::kUp;
  // Copy rows in the order that never overwrites a row still to be copied.
  for (int i = 0; i <= bottom - top - lines; ++i) {
    // Scrolling up fills rows from the top and scrolling down from the bottom. Up by 1, row 0
    // takes row 1 before row 1 takes row 2.
    const int target = up ? top + i : bottom - i;
    const int source = up ? target + lines : target - lines;
    for (int column = left; column <= right; ++column)
      platform::WriteCell(target, column, platform::ReadCell(source, column));
  }
  if (up) {
    FillArea(bottom - lines + 1, left, bottom, right, record->textAttribute);
  } else {
    FillArea(top, left, top + lines - 1, right, record->textAttribute);
  }
}

void WindowClear(int window) {
  WindowRecord* record = FrontWindow(window);
  if (record == nullptr) return;
  WindowScroll(window, ScrollDirection::kUp, 0);
  record->cursorRow = record->cursorColumn = 0;
  PlaceScreenCursor(*record);
}

void WindowTitle(int window, std::string_view text, FramePlacement placement) {
  FrameText(window, text, placement, true);
}

void WindowFooter(int window, std::string_view text, FramePlacement placement) {
  FrameText(window, text, placement, false);
}

void WindowSeparator(int window, int innerRow) {
  const WindowRecord* record = FrontWindow(window);
  // An unframed window gets no separator, because the tees at its ends replace cells of the side
  // borders.
  if (record == nullptr || !record->framed || innerRow < 0 || innerRow > record->lastRow) return;
  DrawInFrameAttribute(*record, [&] {
    DrawSeparator(record->top + 1 + innerRow, record->left, record->right, record->style);
  });
}

int WindowRestyle(int window, int style) {
  WindowRecord* record = FrontWindow(window);
  if (record == nullptr || !record->framed) return -1;
  // The style is stored as well as drawn, so separators drawn later match the new frame.
  record->style = style;
  DrawFrame(*record);
  return 0;
}

int WindowRows(int window) {
  const WindowRecord* record = OpenRecord(window);
  // An open window has at least one row, so 0 can only mean that it is not open. EditNumber relies
  // on this.
  return record == nullptr ? 0 : record->lastRow + 1;
}

int WindowColumns(int window) {
  const WindowRecord* record = OpenRecord(window);
  return record == nullptr ? 0 : record->lastColumn + 1;
}

void ResetWindows() {
  ResetWindowStack();
  // Shadows are indexed by window number, so they are cleared together with the stack that hands
  // the numbers out.
  shadows.fill(Shadow{});
}

}  // namespace solunex::ui
