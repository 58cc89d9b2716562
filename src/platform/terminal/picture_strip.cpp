/*
 * Renders a box of terminal cells into a packed pixel buffer, walking terminal pixels row by row
 * and looking up the source pixels behind each one. FillStrip maps both axes through SourceStart,
 * Footprint reduces the source rectangle to one palette index, and the layout decides how many
 * bytes that index becomes. The geometry must have been made for the framebuffer's current mode,
 * since its source size bounds the reads.
 */
#include "platform/terminal/picture_strip.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace solunex::platform::terminal {
namespace {

constexpr std::uint8_t kOutside = 0;

// The palette index a terminal pixel shows: the highest index of the picture pixels in
// columns firstX .. endX - 1 and rows firstY .. endY - 1.
std::uint8_t Footprint(const graphics::Framebuffer& framebuffer, int firstX, int endX, int firstY,
                       int endY) {
  assert(0 <= firstX && firstX < endX && endX <= framebuffer.width);
  assert(0 <= firstY && firstY < endY && endY <= framebuffer.height);
  std::uint8_t highest = 0;
  for (int y = firstY; y < endY; ++y) {
    // Rows lie kFramebufferWidth apart even in a mode whose width is smaller, so the stride must
    // not come from framebuffer.width.
    const std::uint8_t* row =
        framebuffer.pixels.data() + static_cast<std::size_t>(y) * graphics::kFramebufferWidth;
    for (int x = firstX; x < endX; ++x) highest = std::max(highest, row[x]);
  }
  return highest;
}

}  // namespace

void FillStrip(const graphics::Framebuffer& framebuffer, const PictureGeometry& geometry,
               const CellBox& box, int extraRows, PixelLayout layout, StripPixels& strip) {
  assert(!box.Empty() && extraRows >= 0);
  assert(box.column >= 0 && box.column + box.columnCount <= geometry.cellColumns);
  assert(box.row >= 0 && box.row + box.rowCount <= geometry.cellRows);
  assert(geometry.sourceWidth == framebuffer.width && geometry.sourceHeight == framebuffer.height);
  const int bytesPerPixel = layout == PixelLayout::kIndex ? 1 : layout == PixelLayout::kRgb ? 3 : 4;
  const int left = box.column * geometry.cell.width;
  const int top = box.row * geometry.cell.height;
  strip.width = box.columnCount * geometry.cell.width;
  strip.height = box.rowCount * geometry.cell.height + extraRows;
  // Each byte is written below, so a strip can be reused from call to call without clearing it.
  strip.bytes.resize(static_cast<std::size_t>(strip.width) * strip.height * bytesPerPixel);

  // The source columns of each terminal column of the strip: firstX[i] .. firstX[i + 1] - 1.
  const int shownColumns = std::clamp(geometry.shownWidth - left, 0, strip.width);
  // One entry more than there are shown columns, because each column ends where the next starts.
  // With shownWidth 500, cells 8 wide and a box of columns 60 to 62, left is 480 and the strip 24
  // wide: 20 columns show the picture and the last 4 are black.
  std::vector<int> firstX(static_cast<std::size_t>(shownColumns) + 1);
  for (int i = 0; i <= shownColumns; ++i) {
    firstX[i] = SourceStart(left + i, geometry.shownWidth, geometry.sourceWidth);
  }
  std::uint8_t* out = strip.bytes.data();
  for (int row = 0; row < strip.height; ++row) {
    const int y = top + row;
    // False in the lower part of a partly covered last cell row and in extra rows below the
    // picture; SourceStart is not called for these.
    const bool rowShown = y < geometry.shownHeight;
    const int firstY = rowShown ? SourceStart(y, geometry.shownHeight, geometry.sourceHeight) : 0;
    const int endY = rowShown ? SourceStart(y + 1, geometry.shownHeight, geometry.sourceHeight) : 0;
    for (int column = 0; column < strip.width; ++column) {
      const std::uint8_t index =
          rowShown && column < shownColumns
              ? Footprint(framebuffer, firstX[column], firstX[column + 1], firstY, endY)
              : kOutside;
      // The mask keeps the index within the 16 palette entries, which the lookup below also needs.
      if (layout == PixelLayout::kIndex) {
        *out++ = index & 0x0F;
        continue;
      }
      const graphics::Rgb& colour = graphics::kPcPalette[index & 0x0F];
      *out++ = colour.red;
      *out++ = colour.green;
      *out++ = colour.blue;
      if (layout == PixelLayout::kRgba) *out++ = 0xFF;
    }
  }
  assert(out == strip.bytes.data() + strip.bytes.size());
}

}  // namespace solunex::platform::terminal
