/*
 * Tests how a picture is fitted into a terminal's cells, which cells a changed rectangle touches,
 * and how the pixels of a block of cells are produced. The tests chain the code as a frontend
 * would: FitPicture gives a geometry, CellsShowing or WholePicture a box of cells in it, and
 * FillStrip the bytes for that box. Expected values are either worked out by hand or computed by a
 * slower pixel loop. The FillStrip tests share the one global framebuffer, so each draws its own
 * picture first.
 */
#include "platform/terminal/picture_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/test_picture.h"
#include "platform/terminal/picture_strip.h"

namespace solunex::platform::terminal {
namespace {

// In the 80 x 25 case with 8 x 16 cells and margin 5, the height allows 24 * 16 - 5 = 379 pixels
// and the width follows as 640 * 379 / 480 = 505. Cells are rounded up: 505 / 8 gives 64 columns,
// 379 / 16 gives 24 rows.
TEST(FitPicture, OwnSizeWhenItFitsAboveTheBottomRowElseScaledDown) {
  const struct {
    int width, height, columns, rows;
    CellSize cell;
    int margin;
    int shownWidth, shownHeight, cellColumns, cellRows;
  } cases[] = {
      {640, 480, 100, 40, {10, 20}, 5, 640, 480, 64, 24},
      // 24 rows above the bottom one are exactly 480 pixels; with 5 more kept free the
      // picture is scaled to 475 rows and 640 * 475 / 480 = 633 columns.
      {640, 480, 64, 25, {10, 20}, 0, 640, 480, 64, 24},
      {640, 480, 64, 25, {10, 20}, 5, 633, 475, 64, 24},
      {640, 480, 80, 25, {8, 16}, 5, 505, 379, 64, 24},
      {640, 350, 80, 25, {8, 16}, 0, 640, 350, 80, 22},
      {640, 200, 80, 25, {7, 14}, 5, 560, 175, 80, 13},
      // Narrow and tall: the width limits.
      {640, 480, 40, 60, {8, 16}, 0, 320, 240, 40, 15},
      // No room at all: one pixel row.
      {640, 480, 80, 1, {8, 16}, 5, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    const PictureGeometry geometry =
        FitPicture(c.width, c.height, c.columns, c.rows, c.cell, c.margin);
    EXPECT_EQ(geometry.shownWidth, c.shownWidth) << c.columns << "x" << c.rows;
    EXPECT_EQ(geometry.shownHeight, c.shownHeight) << c.columns << "x" << c.rows;
    EXPECT_EQ(geometry.cellColumns, c.cellColumns) << c.columns << "x" << c.rows;
    EXPECT_EQ(geometry.cellRows, c.cellRows) << c.columns << "x" << c.rows;
    // Holds for every case, even where the width is the limit: a picture wider than the terminal
    // would run past its right edge.
    EXPECT_LE(geometry.cellColumns, c.columns);
  }
}

// The cells, worked out pixel by pixel: every shown pixel whose source pixels meet the
// rectangle, in cells.
CellBox CellsByBruteForce(const PictureGeometry& g, const graphics::PixelRect& changed) {
  // Starts with an inside-out box, so the first hit sets both edges; right or bottom still at -1
  // means no shown pixel met the rectangle.
  int left = g.cellColumns, right = -1, top = g.cellRows, bottom = -1;
  for (int x = 0; x < g.shownWidth; ++x) {
    // Shown pixel x stands for the source columns from first up to, but not including, end.
    const int first = SourceStart(x, g.shownWidth, g.sourceWidth);
    const int end = SourceStart(x + 1, g.shownWidth, g.sourceWidth);
    // end is exclusive and changed.right inclusive, hence <= on one side and > on the other.
    if (end <= changed.left || first > changed.right) continue;
    left = std::min(left, x / g.cell.width);
    right = std::max(right, x / g.cell.width);
  }
  for (int y = 0; y < g.shownHeight; ++y) {
    const int first = SourceStart(y, g.shownHeight, g.sourceHeight);
    const int end = SourceStart(y + 1, g.shownHeight, g.sourceHeight);
    if (end <= changed.top || first > changed.bottom) continue;
    top = std::min(top, y / g.cell.height);
    bottom = std::max(bottom, y / g.cell.height);
  }
  if (right < 0 || bottom < 0) return {};
  // Edges are inclusive cell numbers, so the counts need the extra 1: columns 33 to 34 make 2.
  return {left, top, right - left + 1, bottom - top + 1};
}

TEST(CellsShowing, AgreesWithThePixelsOneByOne) {
  const PictureGeometry geometries[] = {
      FitPicture(640, 480, 100, 40, {10, 20}, 5),  // own size
      FitPicture(640, 480, 80, 25, {8, 16}, 5),    // scaled to 505 x 379
      FitPicture(640, 200, 80, 25, {7, 14}, 5),    // scaled, cells not dividing the picture
  };
  for (const PictureGeometry& g : geometries) {
    // Steps of 7 columns land at varying offsets within the cells, which keeps the slow comparison
    // short yet covers positions beside and on cell borders.
    for (int x = 0; x < g.sourceWidth; x += 7) {
      const graphics::PixelRect line{x, 50, x, 150};
      ASSERT_EQ(CellsShowing(g, line), CellsByBruteForce(g, line)) << "column " << x;
      // Two neighbouring columns on a single row may fall into one cell column or into two.
      const graphics::PixelRect pair{x, 10, std::min(x + 1, g.sourceWidth - 1), 10};
      ASSERT_EQ(CellsShowing(g, pair), CellsByBruteForce(g, pair)) << "columns from " << x;
    }
    const graphics::PixelRect whole{0, 0, g.sourceWidth - 1, g.sourceHeight - 1};
    EXPECT_EQ(CellsShowing(g, whole), WholePicture(g));
    // Clipped to the picture; nothing when wholly off it.
    EXPECT_EQ(CellsShowing(g, {-50, -50, g.sourceWidth + 50, g.sourceHeight + 50}),
              WholePicture(g));
    // The last picture column is sourceWidth - 1, so a rectangle starting at sourceWidth is the
    // nearest one wholly outside.
    EXPECT_TRUE(CellsShowing(g, {g.sourceWidth, 0, g.sourceWidth + 9, 9}).Empty());
  }
}

TEST(CellsShowing, AOnePixelLineAtOwnSizeIsOneColumnOfCells) {
  const PictureGeometry g = FitPicture(640, 480, 100, 40, {10, 20}, 5);
  // With 10 x 20 cells, column 333 is in cell column 33. Rows 50 to 400 run from cell row 2 to
  // cell row 20, which makes 19 rows.
  EXPECT_EQ(CellsShowing(g, {333, 50, 333, 400}), (CellBox{33, 2, 1, 19}));
  // The line moved by one pixel across a cell boundary: both columns of cells.
  EXPECT_EQ(CellsShowing(g, {339, 50, 340, 400}), (CellBox{33, 2, 2, 19}));
}

TEST(CellScale, PicturePixelsPerCell) {
  const PictureGeometry own = FitPicture(640, 480, 100, 40, {10, 20}, 5);
  EXPECT_EQ(HorizontalCellScale(own).PicturePixelsAt(3), 30);
  EXPECT_EQ(VerticalCellScale(own).PicturePixelsAt(2), 40);
  // Scaled to 505 x 379: a cell of 8 x 16 shows 640 * 8 / 505 = 10.1 picture columns.
  const PictureGeometry scaled = FitPicture(640, 480, 80, 25, {8, 16}, 5);
  const CellScale horizontal = HorizontalCellScale(scaled);
  EXPECT_EQ(horizontal.PicturePixelsAt(1), 10);
  EXPECT_EQ(horizontal.PicturePixelsAt(10), 101);
  // Rounding comes after the multiplication: 63 * 640 * 8 / 505 = 638.7 gives 638. Adding up a
  // rounded 10 per cell would drift to 630.
  EXPECT_EQ(horizontal.PicturePixelsAt(63), 638);
}

// Sets the mode size before drawing, because DrawTestPicture fills just width x height. It
// repaints every pixel of that area, so what another test left in the shared framebuffer does not
// matter.
graphics::Framebuffer& TestFramebuffer() {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  framebuffer.width = 640;
  framebuffer.height = 480;
  testing::DrawTestPicture(framebuffer);
  return framebuffer;
}

TEST(FillStrip, OwnSizeCopiesThePictureAndBlackBeyondIt) {
  const graphics::Framebuffer& framebuffer = TestFramebuffer();
  // 9-pixel cells: the picture's 640 columns end inside the 72nd column of cells.
  const PictureGeometry g = FitPicture(640, 480, 100, 40, {9, 20}, 5);
  // The box starts at pixel 70 * 9 = 630, 22 * 20 = 440 and reaches past both the right and the
  // bottom edge of the picture.
  const CellBox box{70, 22, 2, 2};
  StripPixels strip;
  FillStrip(framebuffer, g, box, 3, PixelLayout::kRgba, strip);
  ASSERT_EQ(strip.width, 18);
  // Two cell rows of 20 pixels plus the 3 extra rows asked for.
  ASSERT_EQ(strip.height, 43);
  for (int y = 0; y < strip.height; ++y) {
    for (int x = 0; x < strip.width; ++x) {
      const int pictureX = 630 + x;
      const int pictureY = 440 + y;
      // Only the strip's first 10 columns and first 40 rows lie on the picture; the rest must be
      // palette entry 0.
      const bool onPicture = pictureX < 640 && pictureY < 480;
      const graphics::Rgb expected =
          graphics::kPcPalette[onPicture ? framebuffer.At(pictureX, pictureY) : 0];
      const std::uint8_t* pixel = &strip.bytes[(static_cast<std::size_t>(y) * strip.width + x) * 4];
      ASSERT_EQ((graphics::Rgb{pixel[0], pixel[1], pixel[2]}), expected) << x << "," << y;
      // Alpha must be opaque beyond the picture as well, so that the black there covers what is
      // behind it.
      ASSERT_EQ(pixel[3], 0xFF);
    }
  }
}

TEST(FillStrip, ScalingDownKeepsOnePixelLines) {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  // Column 101 has colour 9 and row 301 colour 14. Neither survives scaling by chance: 640 columns
  // shrink to 505, so some shown pixels have to stand for two source columns.
  testing::DrawCrossOnBlack(framebuffer, 101, 9, 301, 14);
  const PictureGeometry g = FitPicture(640, 480, 80, 25, {8, 16}, 5);  // 505 x 379
  StripPixels strip;
  FillStrip(framebuffer, g, WholePicture(g), 0, PixelLayout::kRgb, strip);
  const auto at = [&](int x, int y) {
    const std::uint8_t* pixel = &strip.bytes[(static_cast<std::size_t>(y) * strip.width + x) * 3];
    return graphics::Rgb{pixel[0], pixel[1], pixel[2]};
  };
  int lineColumns = 0;
  // Each comparison adds 0 or 1. Row 10 and, below, column 3 are far from the crossing, so each
  // count sees one line alone. A count of 0 would mean a lost line, 2 a doubled one.
  for (int x = 0; x < g.shownWidth; ++x) lineColumns += at(x, 10) == graphics::kPcPalette[9];
  int lineRows = 0;
  for (int y = 0; y < g.shownHeight; ++y) lineRows += at(3, y) == graphics::kPcPalette[14];
  EXPECT_EQ(lineColumns, 1);
  EXPECT_EQ(lineRows, 1);
  // Where they cross, the higher index wins.
  int crossings = 0;
  for (int y = 0; y < g.shownHeight; ++y) {
    for (int x = 0; x < g.shownWidth; ++x) crossings += at(x, y) == graphics::kPcPalette[14];
  }
  // The row must be unbroken over all 505 shown columns. If colour 9 won where the lines cross,
  // the count would be 504.
  EXPECT_EQ(crossings, g.shownWidth);
}

}  // namespace
}  // namespace solunex::platform::terminal
