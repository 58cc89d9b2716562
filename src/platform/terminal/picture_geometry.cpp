/*
 * Works out how large a picture is shown, which cells it covers and how shown pixels and source
 * pixels correspond. FitPicture or StretchedPicture makes the geometry that the other functions
 * take. Neither shows a picture larger than its source, a rule that SourceStart asserts and
 * CellsShowing relies on. All of it is integer arithmetic, so the rounding in ShownRange and
 * SourceStart must stay matched.
 */
#include "platform/terminal/picture_geometry.h"

#include <algorithm>
#include <cassert>

namespace solunex::platform::terminal {
namespace {

int CeilDiv(int numerator, int denominator) {
  assert(numerator >= 0 && denominator > 0);
  return (numerator + denominator - 1) / denominator;
}

// The first and last shown pixel whose source pixels meet first .. last (inclusive).
void ShownRange(int first, int last, int shownSize, int sourceSize, int& shownFirst,
                int& shownLast) {
  // The inverse of SourceStart. With 640 source pixels shown as 320, source pixel 5 gives
  // CeilDiv(6 * 320, 640) - 1 = 2, and shown pixel 2 does cover source pixels 4 and 5.
  shownFirst = CeilDiv((first + 1) * shownSize, sourceSize) - 1;
  shownLast = CeilDiv((last + 1) * shownSize, sourceSize) - 1;
}

}  // namespace

PictureGeometry FitPicture(int sourceWidth, int sourceHeight, int terminalColumns, int terminalRows,
                           CellSize cell, int bottomMargin) {
  assert(sourceWidth >= 1 && sourceHeight >= 1 && terminalColumns >= 1 && terminalRows >= 1);
  assert(cell.width >= 1 && cell.height >= 1 && bottomMargin >= 0);
  const int roomWidth = terminalColumns * cell.width;
  // One terminal row stays free below the picture. On a one-row terminal the result would be 0 or
  // less, so it is held at 1.
  const int roomHeight = std::max(1, (terminalRows - 1) * cell.height - bottomMargin);
  PictureGeometry geometry;
  geometry.sourceWidth = sourceWidth;
  geometry.sourceHeight = sourceHeight;
  geometry.cell = cell;
  if (sourceWidth <= roomWidth && sourceHeight <= roomHeight) {
    geometry.shownWidth = sourceWidth;
    geometry.shownHeight = sourceHeight;
  } else if (roomWidth * sourceHeight < roomHeight * sourceWidth) {
    geometry.shownWidth = roomWidth;
    geometry.shownHeight = std::max(1, sourceHeight * roomWidth / sourceWidth);
  } else {
    geometry.shownHeight = roomHeight;
    geometry.shownWidth = std::max(1, sourceWidth * roomHeight / sourceHeight);
  }
  geometry.cellColumns = CeilDiv(geometry.shownWidth, cell.width);
  geometry.cellRows = CeilDiv(geometry.shownHeight, cell.height);
  return geometry;
}

// Width and height are limited separately, so proportions may change. Cells of one pixel make the
// cell counts equal the shown size.
PictureGeometry StretchedPicture(int sourceWidth, int sourceHeight, int width, int height) {
  assert(sourceWidth >= 1 && sourceHeight >= 1 && width >= 1 && height >= 1);
  PictureGeometry geometry;
  geometry.sourceWidth = sourceWidth;
  geometry.sourceHeight = sourceHeight;
  geometry.shownWidth = std::min(width, sourceWidth);
  geometry.shownHeight = std::min(height, sourceHeight);
  geometry.cell = {1, 1};
  geometry.cellColumns = geometry.shownWidth;
  geometry.cellRows = geometry.shownHeight;
  return geometry;
}

CellBox CellsShowing(const PictureGeometry& geometry, const graphics::PixelRect& changed) {
  const int left = std::max(changed.left, 0);
  const int top = std::max(changed.top, 0);
  const int right = std::min(changed.right, geometry.sourceWidth - 1);
  const int bottom = std::min(changed.bottom, geometry.sourceHeight - 1);
  // The edges are inclusive, so equal ones still mean one pixel; a change outside the picture
  // gives an empty box.
  if (right < left || bottom < top) return {};
  int shownLeft = 0;
  int shownRight = 0;
  int shownTop = 0;
  int shownBottom = 0;
  ShownRange(left, right, geometry.shownWidth, geometry.sourceWidth, shownLeft, shownRight);
  ShownRange(top, bottom, geometry.shownHeight, geometry.sourceHeight, shownTop, shownBottom);
  assert(0 <= shownLeft && shownLeft <= shownRight && shownRight < geometry.shownWidth);
  assert(0 <= shownTop && shownTop <= shownBottom && shownBottom < geometry.shownHeight);
  const int firstColumn = shownLeft / geometry.cell.width;
  const int firstRow = shownTop / geometry.cell.height;
  // Counts include both end cells: shown pixels 7 to 8 with cells 8 wide touch columns 0 and 1,
  // giving 1 - 0 + 1 = 2.
  return {firstColumn, firstRow, shownRight / geometry.cell.width - firstColumn + 1,
          shownBottom / geometry.cell.height - firstRow + 1};
}

CellBox WholePicture(const PictureGeometry& geometry) {
  return {0, 0, geometry.cellColumns, geometry.cellRows};
}

int SourceStart(int shownPixel, int shownSize, int sourceSize) {
  // shownPixel may equal shownSize, which gives sourceSize, the end of the last pixel's share.
  assert(shownPixel >= 0 && shownPixel <= shownSize && shownSize <= sourceSize);
  return shownPixel * sourceSize / shownSize;
}

// Left as a fraction so nothing is rounded yet: 640 pixels shown as 490 in cells 8 wide give
// 5120/490, about 10.4 source pixels a cell.
CellScale HorizontalCellScale(const PictureGeometry& geometry) {
  return {geometry.cell.width * geometry.sourceWidth, geometry.shownWidth};
}

CellScale VerticalCellScale(const PictureGeometry& geometry) {
  return {geometry.cell.height * geometry.sourceHeight, geometry.shownHeight};
}

}  // namespace solunex::platform::terminal
