// Terminal images decoded by tools nobody here wrote equal the strips they were made of.
#include "platform/terminal/pixel_images.h"

#include <gtest/gtest.h>

#include "harness/test_picture.h"
#include "image_decoding.h"

namespace solunex::platform::terminal {
namespace {

// chafa's 256-colour palette holds each PC colour within this much on every channel.
constexpr int kSixelTolerance = 9;

struct StripCase {
  const char* name;
  CellBox box;
  // Pixel rows added below the box to bring the height to a multiple of 6, the height of a sixel
  // band: 19 cells are 380 rows, and 4 more make 384, or 64 bands.
  int extraRows;
};

class PixelImages : public ::testing::Test {
 protected:
  void SetUp() override {
    framebuffer_.width = 640;
    framebuffer_.height = 480;
    testing::DrawTestPicture(framebuffer_);
  }
  StripPixels Strip(const CellBox& box, int extraRows, PixelLayout layout) const {
    StripPixels strip;
    FillStrip(framebuffer_, geometry_, box, extraRows, layout, strip);
    return strip;
  }
  // The palette index the strip pixel came from; black beyond the picture.
  int IndexAt(const CellBox& box, int x, int y) const {
    // Strip pixels map one to one to picture pixels. In the corner box {60, 20, 4, 4}, strip pixel
    // (0, 80) is picture pixel (600, 480), just below the picture, and so must be black.
    const int pictureX = box.column * 10 + x;
    const int pictureY = box.row * 20 + y;
    return pictureX < 640 && pictureY < 480 ? framebuffer_.At(pictureX, pictureY) : 0;
  }

  graphics::Framebuffer framebuffer_;
  // 100 x 40 cells of 10 x 20 pixels make 1000 x 800, enough for the picture at full size. IndexAt
  // depends on the picture not being scaled.
  PictureGeometry geometry_ = FitPicture(640, 480, 100, 40, {10, 20}, 5);
};

TEST_F(PixelImages, SixelDecodesToTheStripInThePcPalette) {
  if (!testing::SixelDecoderAvailable()) GTEST_SKIP() << "sixel2png is not installed";
  const StripCase cases[] = {
      {"whole picture", WholePicture(geometry_), 0},
      {"one column of cells", {33, 2, 1, 19}, 4},  // 380 rows, 4 more to whole bands
      {"a corner", {60, 20, 4, 4}, 4},
  };
  for (const StripCase& c : cases) {
    const std::string sixel = SixelImage(Strip(c.box, c.extraRows, PixelLayout::kRgba));
    const std::optional<testing::DecodedImage> image = testing::DecodeSixel(sixel);
    ASSERT_TRUE(image.has_value()) << c.name;
    ASSERT_EQ(image->width, c.box.columnCount * 10) << c.name;
    ASSERT_EQ(image->height, c.box.rowCount * 20 + c.extraRows) << c.name;
    for (int y = 0; y < image->height; ++y) {
      for (int x = 0; x < image->width; ++x) {
        // ASSERT rather than EXPECT, so that the first wrong pixel ends the test instead of
        // printing up to 307200 failures.
        ASSERT_TRUE(testing::ShowsPcColour(image->At(x, y), IndexAt(c.box, x, y), kSixelTolerance))
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(PixelImages, SixelKeepsOnlyTheColourRegistersItUses) {
  // The column of cells at x 330..339 below the bars holds black, grey and the line.
  const std::string sixel = SixelImage(Strip({33, 10, 1, 3}, 0, PixelLayout::kRgba));
  std::size_t definitions = 0;
  // A register definition reads #n;2;r;g;b, where 2 selects RGB, so each ;2; is counted as one
  // definition.
  for (std::size_t at = sixel.find(";2;"); at != std::string::npos; at = sixel.find(";2;", at + 1))
    ++definitions;
  EXPECT_GE(definitions, 2u);
  EXPECT_LE(definitions, 4u);
  // The strip is 10 pixels wide and 60 high, or 10 bands. Definitions for a whole 256-colour
  // palette would alone exceed this bound.
  EXPECT_LT(sixel.size(), 400u);
}

TEST_F(PixelImages, KittyPayloadIsTheStripInRgb) {
  const StripCase cases[] = {
      {"whole picture", WholePicture(geometry_), 0},
      {"one column of cells", {33, 2, 1, 19}, 0},
  };
  for (const StripCase& c : cases) {
    const std::vector<std::string> commands = KittyImage(Strip(c.box, 0, PixelLayout::kRgb), 7);
    std::string all;
    for (const std::string& command : commands) {
      // A command ends with a semicolon, the payload and the two bytes ESC backslash. With 20
      // bytes and the semicolon at index 8, the payload is 20 - 8 - 3 = 9 bytes. The kitty
      // protocol allows at most 4096 in one chunk.
      const std::size_t payload = command.size() - command.find(';') - 3;
      EXPECT_LE(payload, 4096u) << c.name;
      all += command;
    }
    // The key i is the image id passed in, q=2 silences the terminal's replies, which would
    // otherwise arrive among the typed keys, and C=1 leaves the cursor where it was.
    EXPECT_EQ(testing::KittyKey(all, "i"), "7") << c.name;
    EXPECT_EQ(testing::KittyKey(all, "q"), "2") << c.name;
    EXPECT_EQ(testing::KittyKey(all, "C"), "1") << c.name;
    const std::optional<testing::DecodedImage> image = testing::DecodeKitty(all);
    ASSERT_TRUE(image.has_value()) << c.name;
    ASSERT_EQ(image->width, c.box.columnCount * 10) << c.name;
    ASSERT_EQ(image->height, c.box.rowCount * 20) << c.name;
    for (int y = 0; y < image->height; ++y) {
      for (int x = 0; x < image->width; ++x) {
        // RGB data carries the palette's colours unchanged, so the match is exact, without the
        // tolerance sixel needs.
        ASSERT_EQ(image->At(x, y), graphics::kPcPalette[IndexAt(c.box, x, y)])
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(PixelImages, Iterm2ImageCoversItsCellsExactly) {
  // Width and height count cells, not pixels. With preserveAspectRatio=0 the terminal stretches
  // the image to fill exactly those 5 x 3 cells.
  const std::string image = Iterm2Image(Strip({30, 2, 5, 3}, 0, PixelLayout::kRgba), {10, 20});
  EXPECT_TRUE(image.starts_with("\033]1337;File=inline=1;width=5;height=3;preserveAspectRatio=0:"))
      << image.substr(0, 80);
  EXPECT_TRUE(image.ends_with("\a"));
}

// tmux closes the wrapper at an ESC backslash whose ESC is not doubled. A picture has that same
// ending, so without the doubling its own end would close the wrapper early.
TEST(ThroughTmux, DoublesEveryEscapeInsideTheWrapper) {
  EXPECT_EQ(ThroughTmux("\033[?80l"), "\033Ptmux;\033\033[?80l\033\\");
  EXPECT_EQ(ThroughTmux("\033P0;1;0q#1!9~\033\\"),
            "\033Ptmux;\033\033P0;1;0q#1!9~\033\033\\\033\\");
}

TEST(CursorTo, CountsFromOne) {
  EXPECT_EQ(CursorTo(0, 0), "\033[1;1H");
  EXPECT_EQ(CursorTo(2, 33), "\033[3;34H");
}

}  // namespace
}  // namespace solunex::platform::terminal
