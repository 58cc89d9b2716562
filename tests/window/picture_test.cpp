/*
 * Checks the painting of PC text and graphics screens into 32-bit pixels. Text goes from cells
 * through the 8 x 16 font and the palette to pixels, with the blink phase passed in by the caller,
 * so both phases can be tested without waiting. The cursor is first worked out from video memory
 * and then handed to the painter as a plain value. Graphics pixels are palette numbers and take
 * the same palette.
 */
#include "platform/window/picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/bitmap_fonts.h"

namespace solunex::platform::window {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kBlue = 0xFF0000AA;
constexpr std::uint32_t kBrown = 0xFFAA5500;
constexpr std::uint32_t kYellow = 0xFFFFFF55;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFAA0000;

TEST(PcPixel, ThePcPalette) {
  // Bits 0, 1 and 2 of the number add 0xAA of blue, green and red, and bit 3 adds 0x55 to all
  // three. Colour 6 breaks the rule: its green is 0x55, which makes it brown and not dark yellow.
  const std::uint32_t expected[16] = {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA,
                                      0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
                                      0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
                                      0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(PcPixel(i), expected[i]) << i;
}

class TextPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    cells_.fill(Cell{});
    // No palette colour is 0, as they all have 0xFF in the top byte, so a pixel the painter skips
    // cannot match an expected colour.
    pixels_.assign(static_cast<std::size_t>(kPictureWidth) * kTextPictureHeight, 0);
  }
  std::uint32_t At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * kPictureWidth + static_cast<std::size_t>(x)];
  }
  // Whether the cell shows the glyph in the two colours, pixel for pixel.
  bool ShowsGlyph(int row, int column, std::uint8_t glyph, std::uint32_t ink,
                  std::uint32_t paper) const {
    const auto font = graphics::Font8x16();
    for (int line = 0; line < kCellHeight; ++line) {
      for (int x = 0; x < kCellWidth; ++x) {
        // A glyph takes 16 bytes in the font, one for each line from the top, and the highest bit
        // is the leftmost pixel.
        const bool set = (font[glyph * 16 + line] & (0x80 >> x)) != 0;
        if (At(column * 8 + x, row * 16 + line) != (set ? ink : paper)) return false;
      }
    }
    return true;
  }
  void Set(int row, int column, std::uint8_t character, std::uint8_t attribute) {
    cells_[static_cast<std::size_t>(row * kScreenColumns + column)] = {character, attribute};
  }

  ScreenCells cells_;
  std::vector<std::uint32_t> pixels_;
};

TEST_F(TextPicture, CellsInTheirColoursAtTheirPlaces) {
  Set(0, 0, 'A', 0x1E);
  Set(7, 33, 0xCD, 0x6E);  // a double line of a frame
  Set(24, 79, 0x04, 0x4F);
  // Bit 3 of the background is blink, not a bright background.
  Set(12, 40, 'x', 0xCE);
  // The third argument is the blink phase. It is on here, so the cell with 0xCE shows its glyph:
  // 0xC is the blink bit plus red, 4.
  PaintTextScreen(cells_, TextCursor{}, true, pixels_);
  EXPECT_TRUE(ShowsGlyph(0, 0, 'A', kYellow, kBlue));
  EXPECT_TRUE(ShowsGlyph(7, 33, 0xCD, kYellow, kBrown));
  EXPECT_TRUE(ShowsGlyph(24, 79, 0x04, kWhite, kRed));
  EXPECT_TRUE(ShowsGlyph(12, 40, 'x', kYellow, kRed));
  EXPECT_TRUE(ShowsGlyph(0, 1, ' ', 0xFFAAAAAA, kBlack));
  // Guards the helper itself: it has to reject a glyph that is not the one painted.
  EXPECT_FALSE(ShowsGlyph(0, 0, 'B', kYellow, kBlue));
}

TEST_F(TextPicture, BlinkingCellsShowOnlyTheirBackgroundInTheOffPhase) {
  Set(3, 3, 'Z', 0x9E);
  Set(3, 4, 'Z', 0x1E);
  PaintTextScreen(cells_, TextCursor{}, false, pixels_);
  EXPECT_TRUE(ShowsGlyph(3, 3, ' ', kYellow, kBlue));
  EXPECT_TRUE(ShowsGlyph(3, 4, 'Z', kYellow, kBlue));
  // Painting again over the same pixels has to bring the glyph back, so nothing of the off phase
  // may remain.
  PaintTextScreen(cells_, TextCursor{}, true, pixels_);
  EXPECT_TRUE(ShowsGlyph(3, 3, 'Z', kYellow, kBlue));
}

TEST_F(TextPicture, TheCursorFillsItsRowsInTheForegroundColour) {
  Set(5, 10, ' ', 0x1F);
  // The cursor covers pixel rows 12 to 15 of the cell at row 5, column 10. That cell starts at
  // pixel 80 both ways, since 10 * 8 and 5 * 16 are equal.
  PaintTextScreen(cells_, TextCursor{true, 5, 10, 12, 15}, true, pixels_);
  for (int line = 0; line < 16; ++line) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(At(80 + x, 80 + line), line >= 12 ? kWhite : kBlue) << line << "," << x;
    }
  }
  EXPECT_TRUE(ShowsGlyph(5, 11, ' ', 0xFFAAAAAA, kBlack));
}

TEST(CursorOfVideoMemory, LinesScaledToTheSixteenRowCell) {
  struct Case {
    int mode, start, end;
    bool phaseOn;
    bool shown;
    int first, last;
  };
  // A colour text cell has 8 cursor lines and a monochrome one 14, and both are stretched to 16.
  // The first row is start * 16 / lines and the last is (end + 1) * 16 / lines - 1, rounded down.
  // In monochrome 12 gives 192 / 14 = 13, and 13 gives 224 / 14 - 1 = 15.
  const Case cases[] = {
      {kColourTextMode, 6, 7, true, true, 12, 15},  // underline
      {kColourTextMode, 3, 7, true, true, 6, 15},   // insert block
      {kColourTextMode, 0, 7, true, true, 0, 15},   // whole cell
      {kMonochromeTextMode, 12, 13, true, true, 13, 15},
      {kMonochromeTextMode, 5, 13, true, true, 5, 15},
      {kColourTextMode, 0x26, 7, true, false, 0, 0},  // bit 5 hides it
      {kColourTextMode, 7, 6, true, false, 0, 0},     // end above start
      {kColourTextMode, 6, 7, false, false, 0, 0},    // off half of the blink
  };
  for (const Case& c : cases) {
    SetVideoMode(c.mode);
    SetCursorLines(c.start, c.end);
    MoveCursor(4, 9);
    const TextCursor cursor = CursorOfVideoMemory(c.phaseOn);
    EXPECT_EQ(cursor.shown, c.shown) << c.start << "-" << c.end;
    // The position and rows of a hidden cursor are left open, so a caller has to look at shown
    // first.
    if (!c.shown) continue;
    EXPECT_EQ(cursor.row, 4);
    EXPECT_EQ(cursor.column, 9);
    EXPECT_EQ(cursor.firstPixelRow, c.first) << c.start << "-" << c.end;
    EXPECT_EQ(cursor.lastPixelRow, c.last) << c.start << "-" << c.end;
  }
  // The mode and cursor lines live in global video state and this test has no fixture to reset
  // them, so it does so itself.
  SetVideoMode(kColourTextMode);
  ResetVideo();
}

TEST(AnyCellBlinks, LooksAtBitSeven) {
  ScreenCells cells;
  // Sets every attribute bit except bit 7, so a test of a wrong bit would report a blink. The cell
  // changed below is the last one, 24 * 80 + 79 = 1999, which shows that the search reaches the
  // end.
  cells.fill(Cell{' ', 0x7F});
  EXPECT_FALSE(AnyCellBlinks(cells));
  cells[1999].attribute = 0x80;
  EXPECT_TRUE(AnyCellBlinks(cells));
}

TEST(PaintGraphics, CopiesTheRectangleOnly) {
  graphics::Framebuffer framebuffer;
  framebuffer.height = 350;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      framebuffer.pixels[y * 640 + x] = static_cast<std::uint8_t>((x + 3 * y) % 16);
  std::vector<std::uint32_t> pixels(640 * 480, 0);
  // The corners are inclusive: 639 and 349 are the last column and row of the framebuffer. Pixels
  // left of 10 or above 20 have to keep the 0 they started with.
  PaintGraphics(framebuffer, {10, 20, 639, 349}, pixels);
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 10 && y >= 20;
      ASSERT_EQ(pixels[y * 640 + x], inside ? PcPixel((x + 3 * y) % 16) : 0u) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace solunex::platform::window
