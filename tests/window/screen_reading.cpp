/*
 * Turns raw RGB bytes or a framebuffer into a Shot and checks what a Shot shows at a given
 * placement. Text and picture checks both rest on BlockIs, which accepts a picture pixel only if
 * its whole scale x scale block has exactly the expected colour. ReadTextRow gathers the ink of
 * each cell into 16 row bytes, which GlyphWithRows looks up in the font. No state is kept between
 * calls, and an empty Shot shows no block at all.
 */
#include "screen_reading.h"

#include <cassert>

#include "platform/graphics/bitmap_fonts.h"

namespace solunex::platform::window::testing {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// Whether every output pixel of picture pixel (x, y) has the colour.
bool BlockIs(const Shot& shot, const Placement& placement, int x, int y,
             const graphics::Rgb& colour) {
  for (int dy = 0; dy < placement.scale; ++dy) {
    for (int dx = 0; dx < placement.scale; ++dx) {
      // At scale 2 with left at 60, picture column 10 covers output columns 80 and 81.
      const int outX = placement.left + x * placement.scale + dx;
      const int outY = placement.top + y * placement.scale + dy;
      // A block partly outside the shot does not match; testing this first also keeps At within
      // its bounds.
      if (outX < 0 || outY < 0 || outX >= shot.width || outY >= shot.height) return false;
      if (!(shot.At(outX, outY) == colour)) return false;
    }
  }
  return true;
}

// The glyph with these rows, printable ASCII first; -1 when none has them.
int GlyphWithRows(const std::uint8_t (&rows)[kCellHeight]) {
  const auto font = graphics::Font8x16();
  auto matches = [&](int glyph) {
    for (int line = 0; line < kCellHeight; ++line)
      if (font[static_cast<std::size_t>(glyph * kCellHeight + line)] != rows[line]) return false;
    return true;
  };
  // Printable codes go first so that a pattern shared with another code, such as a blank cell,
  // reads as the ordinary character.
  for (int glyph = ' '; glyph < 127; ++glyph)
    if (matches(glyph)) return glyph;
  for (int glyph = 0; glyph < 256; ++glyph)
    if (matches(glyph)) return glyph;
  return -1;
}

}  // namespace

graphics::Rgb Shot::At(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width && y < height);
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
}

Shot ShotFromRgb(int width, int height, const std::vector<unsigned char>& bytes) {
  Shot shot;
  // Too few bytes give a 0 x 0 shot rather than a partly filled one; surplus bytes are ignored.
  if (width <= 0 || height <= 0 || bytes.size() < static_cast<std::size_t>(width) * height * 3)
    return shot;
  shot.width = width;
  shot.height = height;
  shot.pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < shot.pixels.size(); ++i)
    shot.pixels[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
  return shot;
}

std::string ReadTextRow(const Shot& shot, const Placement& placement, int row, int ink, int paper) {
  const graphics::Rgb inkColour = graphics::kPcPalette[static_cast<std::size_t>(ink)];
  const graphics::Rgb paperColour = graphics::kPcPalette[static_cast<std::size_t>(paper)];
  std::string text;
  for (int column = 0; column < 80; ++column) {
    std::uint8_t rows[kCellHeight] = {};
    bool twoColours = true;
    // Both loops stop at the first pixel that is neither ink nor paper, since the cell is then '?'
    // whatever follows.
    for (int line = 0; line < kCellHeight && twoColours; ++line) {
      for (int x = 0; x < kCellWidth && twoColours; ++x) {
        const int pictureX = column * kCellWidth + x;
        const int pictureY = row * kCellHeight + line;
        if (BlockIs(shot, placement, pictureX, pictureY, inkColour)) {
          // The leftmost pixel is the highest bit, as in the font rows: x = 0 sets 0x80, x = 3
          // sets 0x10.
          rows[line] = static_cast<std::uint8_t>(rows[line] | (0x80 >> x));
        } else if (!BlockIs(shot, placement, pictureX, pictureY, paperColour)) {
          twoColours = false;
        }
      }
    }
    const int glyph = twoColours ? GlyphWithRows(rows) : -1;
    // Each column adds exactly one character, so an index in the result is the column on the
    // screen.
    text += glyph >= 0 ? static_cast<char>(glyph) : '?';
  }
  return text;
}

Shot ShotOfFramebuffer(const graphics::Framebuffer& framebuffer) {
  Shot shot;
  shot.width = framebuffer.width;
  shot.height = framebuffer.height;
  // Going row by row gives the order that Shot::At computes its index from.
  for (int y = 0; y < framebuffer.height; ++y)
    for (int x = 0; x < framebuffer.width; ++x)
      shot.pixels.push_back(graphics::kPcPalette[framebuffer.At(x, y)]);
  return shot;
}

bool ShowsPicture(const Shot& shot, const Placement& placement, const Shot& picture) {
  // A picture without pixels would match anything, so a caller should check its size first.
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!BlockIs(shot, placement, x, y, picture.At(x, y))) return false;
    }
  }
  return true;
}

}  // namespace solunex::platform::window::testing
