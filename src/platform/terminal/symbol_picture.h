// The graphics picture as text, for terminals that show no pixels: chafa turns it into
// cells of block, border and stipple symbols ("block+border+space+stipple-wide", the
// symbols most fonts have), each with a glyph colour and a background colour, which are
// then the nearest of the 16 PC colours.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/terminal/picture_geometry.h"

namespace solunex::platform::terminal {

struct SymbolCell {
  char32_t glyph = U' ';
  std::uint8_t foreground = 0;  // PC colour 0..15
  std::uint8_t background = 0;  // PC colour 0..15
  bool operator==(const SymbolCell&) const = default;
};

// The framebuffer's picture (its mode's width x height) stretched over columns x rows
// cells (each >= 1) of the given cell size; cells row by row from the top-left. With
// colour false only the glyphs matter (the colours are 7 on 0).
std::vector<SymbolCell> SymbolPicture(const graphics::Framebuffer& framebuffer, int columns,
                                      int rows, CellSize cell, bool colour);

// The PC colour nearest to a packed 0xRRGGBB colour (squared distance; the lower index
// on a tie).
std::uint8_t NearestPcColour(std::uint32_t rgb);

}  // namespace solunex::platform::terminal
