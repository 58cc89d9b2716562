// The graphics picture as text, for terminals that show no pixels: chafa chooses for each
// cell a block, border or stipple symbol ("block+border+space+stipple-wide", the symbols
// most fonts have). It is given the picture scaled to 2 x 4 pixels a cell, the highest
// palette index of each footprint taken (platform/terminal/picture_strip.h), so that a
// one-pixel line keeps half a cell's width or a quarter of its height. The colours are the cell's
// own, not chafa's averages: the background the colour most of its pixels have, the glyph the
// highest other index there (chafa's glyph turned round where it drew the background).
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
// cells (each >= 1) of the given cell size in terminal pixels; cells row by row from the
// top-left. With colour false only the glyphs matter (the colours are 7 on 0).
std::vector<SymbolCell> SymbolPicture(const graphics::Framebuffer& framebuffer, int columns,
                                      int rows, CellSize cell, bool colour);

}  // namespace solunex::platform::terminal
