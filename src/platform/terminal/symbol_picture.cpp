#include "platform/terminal/symbol_picture.h"

#include <chafa.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

#include "platform/terminal/picture_strip.h"

namespace solunex::platform::terminal {
namespace {

constexpr const char* kSymbols = "block+border+space+stipple-wide";
constexpr std::uint8_t kLightGrey = 7;
// The picture is scaled to this many pixels a cell before chafa matches its symbols: few
// enough that a one-pixel line keeps half a cell's width or a quarter of its height, which
// the half, quarter and eighth blocks and the box lines can show.
constexpr int kGridWidth = 2;
constexpr int kGridHeight = 4;

std::vector<std::uint8_t> RgbaOf(const StripPixels& indices) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(indices.bytes.size() * 4);
  for (std::uint8_t index : indices.bytes) {
    const graphics::Rgb& colour = graphics::kPcPalette[index];
    rgba.insert(rgba.end(), {colour.red, colour.green, colour.blue, 0xFF});
  }
  return rgba;
}

struct CellColours {
  std::uint8_t common;   // the index most of the cell's pixels have (the lower on a tie)
  std::uint8_t highest;  // the highest other index in the cell; common when none
};

// The colours of one cell's pixels in the grid of indices.
CellColours ColoursOfCell(const StripPixels& indices, int column, int row, int columns, int rows) {
  const int left = column * indices.width / columns;
  const int right = std::max(left + 1, (column + 1) * indices.width / columns);
  const int top = row * indices.height / rows;
  const int bottom = std::max(top + 1, (row + 1) * indices.height / rows);
  assert(right <= indices.width && bottom <= indices.height);
  std::array<int, graphics::kPaletteSize> counts{};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      ++counts[indices.bytes[static_cast<std::size_t>(y) * indices.width + x]];
    }
  }
  CellColours colours{0, 0};
  for (int index = 1; index < graphics::kPaletteSize; ++index) {
    if (counts[index] > counts[colours.common]) colours.common = static_cast<std::uint8_t>(index);
  }
  colours.highest = colours.common;
  for (int index = graphics::kPaletteSize - 1; index >= 0; --index) {
    if (counts[index] > 0 && index != colours.common) {
      colours.highest = static_cast<std::uint8_t>(index);
      break;
    }
  }
  return colours;
}

// Squared distance of a packed 0xRRGGBB colour from a PC colour.
int Distance(std::uint32_t rgb, std::uint8_t index) {
  const graphics::Rgb& colour = graphics::kPcPalette[index];
  const int dr = static_cast<int>(rgb >> 16 & 0xFF) - colour.red;
  const int dg = static_cast<int>(rgb >> 8 & 0xFF) - colour.green;
  const int db = static_cast<int>(rgb & 0xFF) - colour.blue;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

std::vector<SymbolCell> SymbolPicture(const graphics::Framebuffer& framebuffer, int columns,
                                      int rows, CellSize cell, bool colour) {
  assert(columns >= 1 && rows >= 1);
  const PictureGeometry grid = StretchedPicture(framebuffer.width, framebuffer.height,
                                                columns * kGridWidth, rows * kGridHeight);
  StripPixels indices;
  FillStrip(framebuffer, grid, WholePicture(grid), 0, PixelLayout::kIndex, indices);
  const std::vector<std::uint8_t> rgba = RgbaOf(indices);

  ChafaSymbolMap* symbols = chafa_symbol_map_new();
  chafa_symbol_map_apply_selectors(symbols, kSymbols, nullptr);
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
  chafa_canvas_config_set_canvas_mode(
      config, colour ? CHAFA_CANVAS_MODE_TRUECOLOR : CHAFA_CANVAS_MODE_FGBG);
  chafa_canvas_config_set_geometry(config, columns, rows);
  chafa_canvas_config_set_cell_geometry(config, cell.width, cell.height);
  chafa_canvas_config_set_symbol_map(config, symbols);
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), indices.width,
                               indices.height, indices.width * 4);

  std::vector<SymbolCell> cells(static_cast<std::size_t>(columns) * rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      SymbolCell& out = cells[static_cast<std::size_t>(row) * columns + column];
      out.glyph = chafa_canvas_get_char_at(canvas, column, row);
      if (!colour) {
        out.foreground = kLightGrey;
        continue;
      }
      gint foreground = 0;
      gint background = 0;
      chafa_canvas_get_colors_at(canvas, column, row, &foreground, &background);
      const CellColours own = ColoursOfCell(indices, column, row, columns, rows);
      // chafa's colours are averages over the glyph and over the rest of the cell; the
      // cell's own two colours take their places, the way round that lies nearer to them.
      const auto glyph = static_cast<std::uint32_t>(foreground);
      const auto rest = static_cast<std::uint32_t>(background);
      const bool glyphIsCommon = Distance(glyph, own.common) + Distance(rest, own.highest) <
                                 Distance(glyph, own.highest) + Distance(rest, own.common);
      out.foreground = glyphIsCommon ? own.common : own.highest;
      out.background = glyphIsCommon ? own.highest : own.common;
    }
  }
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  chafa_symbol_map_unref(symbols);
  return cells;
}

}  // namespace solunex::platform::terminal
