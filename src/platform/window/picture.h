// The pictures the window shows, as 32-bit pixels 0xAARRGGBB (alpha always FF) in rows
// of kPictureWidth, origin top-left: the text screen drawn cell by cell with the linked-in
// 8 x 16 font (640 x 400), or the graphics framebuffer at its own size. Colours are the PC
// palette's (platform/graphics/framebuffer.h).
#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/framebuffer.h"
#include "platform/video.h"

namespace solunex::platform::window {

constexpr int kPictureWidth = graphics::kFramebufferWidth;  // 640
constexpr int kPictureRows = graphics::kFramebufferHeight;  // 480, the tallest picture
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kTextPictureHeight = kScreenRows * kCellHeight;  // 400

// The pixel of a palette index 0..15.
std::uint32_t PcPixel(int paletteIndex);

// The text cursor as drawn: in which cell, and its first and last pixel rows inside the
// cell (0..15, first <= last).
struct TextCursor {
  bool shown = false;
  int row = 0;
  int column = 0;
  int firstPixelRow = 0;
  int lastPixelRow = 0;
  bool operator==(const TextCursor&) const = default;
};

// The cursor of video memory: its start and end scan lines count in the cell of the
// video mode (8 lines in colour, 14 in monochrome), scaled to the 16 rows of the window's
// cell (lines 6-7 of colour are rows 12-15). Not shown when video memory hides it, when
// the end line is above the start line (as on the PC), or when phaseOn is false (the
// off half of its blink).
TextCursor CursorOfVideoMemory(bool phaseOn);

// Whether any cell has the blink bit (bit 7 of its attribute).
bool AnyCellBlinks(const ScreenCells& cells);

// Draws the 80 x 25 cells into rows 0..399 of pixels (kPictureWidth per row, at least
// kPictureWidth * 400 of them): each glyph's ink in the foreground colour (bits 0-3 of
// the attribute) on the background colour (bits 4-6). A cell with the blink bit shows
// only its background while blinkOn is false. The cursor is drawn over its cell in that
// cell's foreground colour.
void PaintTextScreen(const ScreenCells& cells, const TextCursor& cursor, bool blinkOn,
                     std::span<std::uint32_t> pixels);

// Copies the rectangle (within the framebuffer's width x height, not empty) of the
// framebuffer into the same place of pixels (kPictureWidth per row), as PC colours.
void PaintGraphics(const graphics::Framebuffer& framebuffer, const graphics::PixelRect& rect,
                   std::span<std::uint32_t> pixels);

}  // namespace solunex::platform::window
