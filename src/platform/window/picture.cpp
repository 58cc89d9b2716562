/*
 * Paints the text screen or a graphics framebuffer into a pixel buffer owned by the caller. For
 * text, CursorOfVideoMemory first works out the cursor for the current blink phase, and
 * PaintTextScreen then draws it together with the cells. Both painters share PixelIndex for
 * positions and PcPixel for colours. Buffer sizes and rectangles are checked by assertions only,
 * so callers must meet them in release builds too.
 */
#include "platform/window/picture.h"

#include <algorithm>
#include <cassert>

#include "platform/graphics/bitmap_fonts.h"

namespace solunex::platform::window {
namespace {

constexpr int kBlinkBit = 0x80;
constexpr int kLineBits = 0x1F;

std::size_t PixelIndex(int x, int y) {
  return static_cast<std::size_t>(y) * kPictureWidth + static_cast<std::size_t>(x);
}

}  // namespace

std::uint32_t PcPixel(int paletteIndex) {
  assert(paletteIndex >= 0 && paletteIndex < graphics::kPaletteSize);
  const graphics::Rgb& rgb = graphics::kPcPalette[static_cast<std::size_t>(paletteIndex)];
  return 0xFF000000u | (std::uint32_t{rgb.red} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.blue;
}

TextCursor CursorOfVideoMemory(bool phaseOn) {
  TextCursor cursor;
  if (!phaseOn || !CursorVisible()) return cursor;  // the hidden bit included
  const int lines = CellScanLines(VideoMode());
  const int start = CursorStartLine() & kLineBits;
  const int end = CursorEndLine() & kLineBits;
  if (end < start || start >= lines) return cursor;
  cursor.shown = true;
  cursor.row = CursorRow();
  cursor.column = CursorColumn();
  cursor.firstPixelRow = start * kCellHeight / lines;
  cursor.lastPixelRow = std::min(kCellHeight, (end + 1) * kCellHeight / lines) - 1;
  return cursor;
}

bool AnyCellBlinks(const ScreenCells& cells) {
  return std::any_of(cells.begin(), cells.end(),
                     [](const Cell& cell) { return (cell.attribute & kBlinkBit) != 0; });
}

void PaintTextScreen(const ScreenCells& cells, const TextCursor& cursor, bool blinkOn,
                     std::span<std::uint32_t> pixels) {
  // The index of the row after the last equals the number of pixels needed, 640 * 400 = 256000.
  assert(pixels.size() >= PixelIndex(0, kTextPictureHeight));
  const auto font = graphics::Font8x16();
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const Cell cell = cells[static_cast<std::size_t>(row * kScreenColumns + column)];
      // Bit 7 means blinking, so only three bits remain for the background: 9Eh is colour 14 on
      // colour 1, blinking.
      const std::uint32_t background = PcPixel((cell.attribute >> 4) & 0x07);
      const std::uint32_t foreground = PcPixel(cell.attribute & 0x0F);
      const bool inkShown = blinkOn || (cell.attribute & kBlinkBit) == 0;
      const bool cursorHere = cursor.shown && cursor.row == row && cursor.column == column;
      for (int line = 0; line < kCellHeight; ++line) {
        const std::uint8_t bits = font[static_cast<std::size_t>(cell.character) * kCellHeight +
                                       static_cast<std::size_t>(line)];
        const bool cursorLine =
            cursorHere && line >= cursor.firstPixelRow && line <= cursor.lastPixelRow;
        std::uint32_t* out = &pixels[PixelIndex(column * kCellWidth, row * kCellHeight + line)];
        for (int x = 0; x < kCellWidth; ++x) {
          // The cursor ignores inkShown, so it stays visible over a cell whose glyph is blinked
          // off. Bit 7 of the font byte is the leftmost pixel.
          const bool ink = cursorLine || (inkShown && (bits & (0x80 >> x)) != 0);
          out[x] = ink ? foreground : background;
        }
      }
    }
  }
}

void PaintGraphics(const graphics::Framebuffer& framebuffer, const graphics::PixelRect& rect,
                   std::span<std::uint32_t> pixels) {
  // The right and bottom edges belong to the rectangle, hence the strict comparisons here and <=
  // in the loops.
  assert(!rect.Empty() && rect.left >= 0 && rect.top >= 0 && rect.right < framebuffer.width &&
         rect.bottom < framebuffer.height);
  assert(pixels.size() >= PixelIndex(0, rect.bottom + 1));
  for (int y = rect.top; y <= rect.bottom; ++y) {
    for (int x = rect.left; x <= rect.right; ++x)
      pixels[PixelIndex(x, y)] = PcPixel(framebuffer.At(x, y));
  }
}

}  // namespace solunex::platform::window
