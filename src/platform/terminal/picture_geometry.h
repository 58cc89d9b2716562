// Where the graphics picture sits on a terminal that shows pixels, and which terminal
// pixels show which picture pixels. The picture's top-left corner is the top-left corner
// of the terminal's first cell; it is shown at its own size when that fits above the
// bottom row, else scaled down (the same factor on both axes, rounded down) to fit. The
// bottom row stays free because a terminal scrolls when an image ends on its last row.
//
// Units: picture pixels are the framebuffer's (x right, y down, origin top-left);
// terminal pixels likewise from the top-left of the terminal's cell (0, 0). Ranges of
// cells and pixels here are half-open: first .. first + count - 1.
#pragma once

#include "platform/graphics/framebuffer.h"

namespace solunex::platform::terminal {

// A terminal cell's size in terminal pixels, both at least 1.
struct CellSize {
  int width = 8;
  int height = 16;
  bool operator==(const CellSize&) const = default;
};

struct PictureGeometry {
  int sourceWidth = 0;  // the framebuffer mode's size in picture pixels
  int sourceHeight = 0;
  int shownWidth = 0;   // the picture's size on the terminal in terminal pixels:
  int shownHeight = 0;  // 1..source size on each axis
  CellSize cell;
  int cellColumns = 0;  // the cells the picture covers, partly or wholly:
  int cellRows = 0;     // ceil(shown size / cell size)
  bool operator==(const PictureGeometry&) const = default;
};

// Fits a picture of sourceWidth x sourceHeight picture pixels (each >= 1) into a terminal
// of terminalColumns x terminalRows cells (each >= 1) of the given cell size, keeping
// the bottom row and, above it, bottomMargin more terminal pixels (>= 0) free. When not
// even one pixel row fits, the picture is one terminal pixel high.
PictureGeometry FitPicture(int sourceWidth, int sourceHeight, int terminalColumns, int terminalRows,
                           CellSize cell, int bottomMargin);

// The picture stretched to width x height terminal pixels (each >= 1), each axis on its
// own but never beyond the picture's own size, as cells of one pixel.
PictureGeometry StretchedPicture(int sourceWidth, int sourceHeight, int width, int height);

// A box of whole cells: columns column .. column + columnCount - 1, rows likewise. Empty
// when either count is 0.
struct CellBox {
  int column = 0;
  int row = 0;
  int columnCount = 0;
  int rowCount = 0;
  bool Empty() const { return columnCount <= 0 || rowCount <= 0; }
  bool operator==(const CellBox&) const = default;
};

// The cells that show any of the changed picture pixels (an inclusive rectangle, clipped
// here to the picture); empty when nothing of it is on the picture. Every terminal
// pixel of the result that lies on the shown picture shows only picture pixels, and
// every terminal pixel showing a changed pixel is in it.
CellBox CellsShowing(const PictureGeometry& geometry, const graphics::PixelRect& changed);

// Every cell the picture covers.
CellBox WholePicture(const PictureGeometry& geometry);

// The first picture pixel that terminal pixel shown (0 .. shown - 1) on an axis of the
// given shown and source sizes shows; the pixel shows source pixels
// SourceStart(shown) .. SourceStart(shown + 1) - 1, at least one of them.
int SourceStart(int shownPixel, int shownSize, int sourceSize);

// Picture pixels per cell on each axis, as exact fractions: a pointer that moves from
// cell column a to b moves PicturePixelsAt(b) - PicturePixelsAt(a) picture pixels.
struct CellScale {
  int numerator = 8;    // picture pixels per ...
  int denominator = 1;  // ... this many cells; both >= 1
  int PicturePixelsAt(int cell) const { return cell * numerator / denominator; }
  bool operator==(const CellScale&) const = default;
};
CellScale HorizontalCellScale(const PictureGeometry& geometry);
CellScale VerticalCellScale(const PictureGeometry& geometry);

}  // namespace solunex::platform::terminal
