#include "platform/terminal/symbol_picture.h"

#include <chafa.h>

#include <cassert>
#include <cstddef>

namespace solunex::platform::terminal {
namespace {

constexpr const char* kSymbols = "block+border+space+stipple-wide";
constexpr std::uint8_t kLightGrey = 7;

std::vector<std::uint8_t> RgbaOf(const graphics::Framebuffer& framebuffer) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(framebuffer.width) * framebuffer.height *
                                 4);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < framebuffer.height; ++y) {
    for (int x = 0; x < framebuffer.width; ++x) {
      const graphics::Rgb& colour = graphics::kPcPalette[framebuffer.At(x, y) & 0x0F];
      *out++ = colour.red;
      *out++ = colour.green;
      *out++ = colour.blue;
      *out++ = 0xFF;
    }
  }
  return rgba;
}

}  // namespace

std::uint8_t NearestPcColour(std::uint32_t rgb) {
  const int red = static_cast<int>(rgb >> 16 & 0xFF);
  const int green = static_cast<int>(rgb >> 8 & 0xFF);
  const int blue = static_cast<int>(rgb & 0xFF);
  std::uint8_t nearest = 0;
  int nearestDistance = 1 << 30;
  for (int index = 0; index < graphics::kPaletteSize; ++index) {
    const graphics::Rgb& colour = graphics::kPcPalette[index];
    const int dr = red - colour.red;
    const int dg = green - colour.green;
    const int db = blue - colour.blue;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = static_cast<std::uint8_t>(index);
    }
  }
  return nearest;
}

std::vector<SymbolCell> SymbolPicture(const graphics::Framebuffer& framebuffer, int columns,
                                      int rows, CellSize cell, bool colour) {
  assert(columns >= 1 && rows >= 1);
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
  const std::vector<std::uint8_t> rgba = RgbaOf(framebuffer);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(),
                               framebuffer.width, framebuffer.height, framebuffer.width * 4);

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
      // -1 is transparency, which an opaque picture does not have.
      out.foreground = foreground < 0 ? 0 : NearestPcColour(static_cast<std::uint32_t>(foreground));
      out.background = background < 0 ? 0 : NearestPcColour(static_cast<std::uint32_t>(background));
    }
  }
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  chafa_symbol_map_unref(symbols);
  return cells;
}

}  // namespace solunex::platform::terminal
