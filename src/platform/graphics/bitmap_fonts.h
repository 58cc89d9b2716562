// The code-page-437 bitmap fonts linked into the program, generated at build time from
// the console fonts installed with the system's console data: the 8 x 8 font the chart
// writes with and the 8 x 16 font of the window's text screen. Glyph c's rows are bytes
// c * height .. c * height + height - 1, top row first; bit 7 of a row is its leftmost
// pixel, a 1 is ink. All 256 codes have a glyph (0 and 255 are blank).
#pragma once

#include <cstdint>
#include <span>

namespace solunex::platform::graphics {

constexpr int kGlyphCount = 256;
constexpr int kBitmapFontWidth = 8;

std::span<const std::uint8_t, kGlyphCount * 8> Font8x8();
std::span<const std::uint8_t, kGlyphCount * 16> Font8x16();

}  // namespace solunex::platform::graphics
