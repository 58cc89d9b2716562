// The screen dump's geometry: the print rectangle sorted and clipped to the screen, the
// size on paper, the scale factors, and which screen line or column each printer column
// and printer row shows (nearest-neighbour sampling).
//
// Without rotation a printer line runs along the screen's x direction and printer row r
// shows screen line y1 + round(r x 1000 / Fy). With rotation a printer line runs along
// the screen's y direction and printer row r shows screen column
// x1 + round((Nx - 1 - r) x 1000 / Fx): the picture is turned 90 degrees counter-
// clockwise, the screen's right edge first. All rounding is to the nearest integer,
// halves away from zero.
#pragma once

#include <vector>

#include "printing/printer_driver.h"

namespace solunex::printing {

// A screen rectangle in pixels, corners included, x to the right and y downward.
struct ScreenRect {
  int x1 = 0;
  int y1 = 0;
  int x2 = -1;
  int y2 = -1;
};

struct DumpGeometry {
  ScreenRect rect;  // sorted and clipped; x2 < x1 when nothing of it is on the screen
  bool rotate = false;
  int nx = 0;       // printer dots along the screen's x direction
  int ny = 0;       // printer dots along the screen's y direction
  int fx = 0;       // printer dots per screen pixel x 1000, along x
  int fy = 0;       // the same along y
  int columns = 0;  // printer columns in a line: nx, or ny when rotated
  int rows = 0;     // printer rows: ny, or nx when rotated
};

// The geometry of printing a rectangle of a screen of screenWidth x screenHeight pixels
// at width x height hundredths of an inch (both >= 0; a 0 is derived from the other
// through the screen taken as 4 units wide and 3 high: the whole screen gets
// height = 3/4 width), at the driver's resolutions (exchanged when rotated).
DumpGeometry ComputeGeometry(ScreenRect rect, int screenWidth, int screenHeight, int width,
                             int height, const DriverHeader& header, bool rotate);

// Per printer column, the screen x (or y when rotated) it shows, within the rectangle.
std::vector<int> ComputeLineMap(const DumpGeometry& geometry);

// The screen line (y, or x when rotated) that printer row r shows in a band, or -1 when
// the row is past the last printer row or its line lies beyond the rectangle.
int BandRowLine(const DumpGeometry& geometry, int row);
// The screen line of printer row 0..rows-1 for the raster renderer: limited to y2 (or
// x2 when rotated).
int RasterRowLine(const DumpGeometry& geometry, int row);

}  // namespace solunex::printing
