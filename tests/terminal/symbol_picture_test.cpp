/*
 * Checks that shrinking a 640 x 480 picture to 80 x 24 character cells does not lose thin lines. A
 * cross of two one-pixel lines is drawn into the shared framebuffer and turned into symbols, then
 * the cells are sorted by position into those on a line, which must show its colour, and the rest,
 * which must look black.
 */
#include "platform/terminal/symbol_picture.h"

#include <gtest/gtest.h>

#include "harness/test_picture.h"

namespace solunex::platform::terminal {
namespace {

// A one-pixel line on black shows in every cell it crosses, in its own colour, and
// nothing shows elsewhere.
TEST(SymbolPicture, OnePixelLinesSurvive) {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  testing::DrawCrossOnBlack(framebuffer, 333, 14, 100, 11);
  constexpr int kColumns = 80;
  constexpr int kRows = 24;
  const std::vector<SymbolCell> cells = SymbolPicture(framebuffer, kColumns, kRows, {8, 16}, true);
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kColumns * kRows));
  const auto shows = [&](int row, int column, int colour) {
    const SymbolCell& cell = cells[row * kColumns + column];
    return cell.glyph != U' ' && (cell.foreground == colour || cell.background == colour);
  };
  // Integer division finds the cell a line crosses: 333 * 80 / 640 is column 41, and 100 * 24 /
  // 480 is row 5.
  const int lineColumn = 333 * kColumns / 640;
  const int lineRow = 100 * kRows / 480;
  for (int row = 0; row < kRows; ++row) {
    // The crossing cell holds both lines and black, three colours for a cell that has two, so
    // neither line is demanded there.
    if (row == lineRow) continue;
    EXPECT_TRUE(shows(row, lineColumn, 14)) << "row " << row;
  }
  for (int column = 0; column < kColumns; ++column) {
    if (column == lineColumn) continue;
    EXPECT_TRUE(shows(lineRow, column, 11)) << "column " << column;
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (row == lineRow || column == lineColumn) continue;
      const SymbolCell& cell = cells[row * kColumns + column];
      EXPECT_TRUE(cell.glyph == U' ' ? cell.background == 0
                                     : cell.foreground == 0 && cell.background == 0)
          << row << "," << column;
    }
  }
}

}  // namespace
}  // namespace solunex::platform::terminal
