// A snapshot of the text screen as a headless run records it, and its text form:
// the 25 rows as UTF-8, a line "attributes", 25 rows of 80 two-digit hex attributes,
// and a line "cursor ROW COLUMN visible|hidden".
#pragma once

#include <string>

#include "platform/video.h"

namespace solunex::platform {

struct ScreenRecord {
  ScreenCells cells;
  int cursorRow = 0;
  int cursorColumn = 0;
  bool cursorVisible = false;

  // Row text as UTF-8 (80 glyphs), and the attribute at a cell.
  std::string RowText(int row) const;
  std::uint8_t AttributeAt(int row, int column) const;
  std::uint8_t CharacterAt(int row, int column) const;
  // Whether the text appears anywhere on the screen (UTF-8, within one row).
  bool Contains(std::string_view text) const;
};

ScreenRecord CaptureScreen();
std::string FormatScreenRecord(const ScreenRecord& record);

}  // namespace solunex::platform
