/*
 * Compares the built-in 8x8 and 8x16 fonts byte for byte with console font files unpacked from
 * disk. PsfGlyphs strips the file header, and Glyph then cuts one character out of either table,
 * so both sides are indexed by the same code.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/graphics/bitmap_fonts.h"

namespace solunex::platform::graphics {
namespace {

// The 256 glyphs of a gzip-compressed PSF1 console font file, read here on their own.
std::vector<std::uint8_t> PsfGlyphs(const std::string& name, int height) {
  const std::string path = std::string(CONSOLE_FONTS) + "/" + name;
  gzFile file = gzopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr) << path;
  // EXPECT does not end the function, so a failed open returns an empty vector for the caller to
  // notice.
  if (file == nullptr) return {};
  // Four header bytes, then one byte per glyph row: 2052 bytes at height 8, 4100 at height 16.
  // Whatever follows the glyphs in the file is not read.
  std::vector<std::uint8_t> data(4 + 256 * static_cast<std::size_t>(height));
  const int got = gzread(file, data.data(), static_cast<unsigned>(data.size()));
  gzclose(file);
  EXPECT_EQ(got, static_cast<int>(data.size())) << path;
  EXPECT_EQ(data[0], 0x36);
  EXPECT_EQ(data[1], 0x04);
  EXPECT_EQ(data[3], height);
  return {data.begin() + 4, data.end()};
}

// Glyphs lie end to end, height bytes each: 'A' (65) at height 16 is bytes 1040 to 1055. The
// caller must pass a code inside the table.
std::vector<std::uint8_t> Glyph(std::span<const std::uint8_t> font, int height, int code) {
  const auto first = font.begin() + code * height;
  return {first, first + height};
}

TEST(BitmapFonts, EightByEightIsCodePage437) {
  const std::vector<std::uint8_t> cp865 = PsfGlyphs("cp865-8x8.psf.gz", 8);
  const std::vector<std::uint8_t> cp850 = PsfGlyphs("cp850-8x8.psf.gz", 8);
  // Glyph does not check bounds, so an empty source has to stop the test before the loop.
  ASSERT_EQ(cp865.size(), 256u * 8);
  // Code page 865 differs from 437 at three codes; their glyphs stand in code page 850.
  const std::map<int, int> fromCp850 = {{155, 0xBD}, {157, 0xBE}, {175, 0xAF}};
  // Code 155, for example, is compared with glyph 0xBD of code page 850, bytes 1512 to 1519 there.
  for (int code = 0; code < kGlyphCount; ++code) {
    const auto donor = fromCp850.find(code);
    const std::vector<std::uint8_t> expected =
        donor == fromCp850.end() ? Glyph(cp865, 8, code) : Glyph(cp850, 8, donor->second);
    EXPECT_EQ(Glyph(Font8x8(), 8, code), expected) << "code " << code;
  }
  // The three stand-ins really differ from code page 865's glyphs there (¢ ¥ »).
  for (const auto& [code, donor] : fromCp850)
    EXPECT_NE(Glyph(Font8x8(), 8, code), Glyph(cp865, 8, code)) << "code " << code;
}

TEST(BitmapFonts, EightBySixteenIsTheDefaultConsoleFont) {
  const std::vector<std::uint8_t> source = PsfGlyphs("default8x16.psf.gz", 16);
  ASSERT_EQ(source.size(), 256u * 16);
  for (int code = 0; code < kGlyphCount; ++code)
    EXPECT_EQ(Glyph(Font8x16(), 16, code), Glyph(source, 16, code)) << "code " << code;
}

TEST(BitmapFonts, ZeroAndLastAreBlankAndLettersAreNot) {
  const std::vector<std::uint8_t> blank8(8, 0);
  const std::vector<std::uint8_t> blank16(16, 0);
  EXPECT_EQ(Glyph(Font8x8(), 8, 0), blank8);
  EXPECT_EQ(Glyph(Font8x8(), 8, 255), blank8);
  EXPECT_EQ(Glyph(Font8x16(), 16, 0), blank16);
  EXPECT_EQ(Glyph(Font8x16(), 16, 255), blank16);
  // Without these two an 8x8 table of nothing but zeros would pass.
  EXPECT_NE(Glyph(Font8x8(), 8, 'A'), blank8);
  EXPECT_NE(Glyph(Font8x8(), 8, 0xB3), blank8);  // the box-drawing vertical bar
}

}  // namespace
}  // namespace solunex::platform::graphics
