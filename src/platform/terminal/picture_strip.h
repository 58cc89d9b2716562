// The terminal pixels of a box of cells of the shown picture, as palette indices or as RGB
// or RGBA bytes in the PC palette, ready for an image encoder. Where the picture is scaled down, a
// terminal pixel takes the highest palette index among the picture pixels it shows, so that a
// one-pixel line of any colour on the black background survives the scaling. Terminal
// pixels beyond the shown picture are black (index 0), as the screen around it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/terminal/picture_geometry.h"

namespace solunex::platform::terminal {

enum class PixelLayout {
  kIndex,  // 1 byte a pixel: the palette index
  kRgb,    // 3 bytes a pixel: red, green, blue
  kRgba,   // 4 bytes a pixel: red, green, blue, 255
};

struct StripPixels {
  int width = 0;   // terminal pixels: the box's columns x cell width
  int height = 0;  // terminal pixels: the box's rows x cell height, plus the extra rows
  std::vector<std::uint8_t> bytes;  // row-major, top row first, no padding
};

// The pixels of the box (within the geometry's cell columns and rows, not empty), extended
// downward by extraRows terminal pixel rows (>= 0), of the framebuffer's picture.
void FillStrip(const graphics::Framebuffer& framebuffer, const PictureGeometry& geometry,
               const CellBox& box, int extraRows, PixelLayout layout, StripPixels& strip);

}  // namespace solunex::platform::terminal
