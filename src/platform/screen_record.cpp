/*
 * Copies the emulated text screen and cursor into a value that can be searched or written out as
 * text later, with characters turned from code page 437 into UTF-8 one row at a time.
 */
#include "platform/screen_record.h"

#include <cstdio>

#include "platform/cp437.h"

namespace solunex::platform {

std::string ScreenRecord::RowText(int row) const {
  std::string text;
  for (int column = 0; column < kScreenColumns; ++column)
    AppendUtf8(text, Cp437ToUnicode(CharacterAt(row, column)));
  return text;
}

std::uint8_t ScreenRecord::AttributeAt(int row, int column) const {
  return cells[row * kScreenColumns + column].attribute;
}

// Cells lie row after row, so with 80 columns row 1, column 2 is cell 82. Neither index is
// checked; the caller keeps both in range.
std::uint8_t ScreenRecord::CharacterAt(int row, int column) const {
  return cells[row * kScreenColumns + column].character;
}

// Rows are searched one by one, so text that runs on into the next row is not found; an empty text
// matches at the first row.
bool ScreenRecord::Contains(std::string_view text) const {
  for (int row = 0; row < kScreenRows; ++row)
    if (RowText(row).find(text) != std::string::npos) return true;
  return false;
}

ScreenRecord CaptureScreen() {
  return ScreenRecord{Screen(), CursorRow(), CursorColumn(), CursorVisible()};
}

std::string FormatScreenRecord(const ScreenRecord& record) {
  std::string out;
  for (int row = 0; row < kScreenRows; ++row) out += record.RowText(row) + "\n";
  out += "attributes\n";
  // Two hex digits and the closing null, enough for an attribute byte up to FF.
  char hex[3];
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      std::snprintf(hex, sizeof hex, "%02X", record.AttributeAt(row, column));
      out += hex;
    }
    out += "\n";
  }
  out += "cursor " + std::to_string(record.cursorRow) + " " +
         std::to_string(record.cursorColumn) + (record.cursorVisible ? " visible\n" : " hidden\n");
  return out;
}

}  // namespace solunex::platform
