#include "printing/dump_geometry.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "printing/rounding.h"

namespace solunex::printing {
namespace {

constexpr int kScale = 1000;

// Sorts a span's ends and clips them to 0..limit-1; lo > hi when nothing is left.
void SortAndClip(int& lo, int& hi, int limit) {
  if (lo > hi) std::swap(lo, hi);
  lo = std::max(lo, 0);
  hi = std::min(hi, limit - 1);
}

int Rounded(std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>(RoundedDivide(numerator, denominator));
}

// The screen line that printer row r shows, before any limit.
int RowLine(const DumpGeometry& g, int row) {
  if (g.rotate) return g.rect.x1 + Rounded(std::int64_t{g.nx - 1 - row} * kScale, g.fx);
  return g.rect.y1 + Rounded(std::int64_t{row} * kScale, g.fy);
}

}  // namespace

DumpGeometry ComputeGeometry(ScreenRect rect, int screenWidth, int screenHeight, int width,
                             int height, const DriverHeader& header, bool rotate) {
  assert(width >= 0 && height >= 0 && screenWidth > 0 && screenHeight > 0);
  DumpGeometry g;
  g.rotate = rotate;
  SortAndClip(rect.x1, rect.x2, screenWidth);
  SortAndClip(rect.y1, rect.y2, screenHeight);
  g.rect = rect;
  if (rect.x2 < rect.x1 || rect.y2 < rect.y1) {
    g.rect.x2 = g.rect.x1 - 1;
    return g;
  }
  const std::int64_t w = rect.x2 - rect.x1 + 1;
  const std::int64_t h = rect.y2 - rect.y1 + 1;
  // The screen is 4 units wide and 3 high, whatever its pixel count.
  const std::int64_t across = std::int64_t{screenHeight} * 4 * w;
  const std::int64_t down = std::int64_t{screenWidth} * 3 * h;
  std::int64_t paperWidth = width;
  std::int64_t paperHeight = height;
  if (paperWidth == 0) paperWidth = paperHeight * across / down;
  if (paperHeight == 0) paperHeight = paperWidth * down / across;

  const int dpiAlongX = rotate ? header.verticalDpi : header.horizontalDpi;
  const int dpiAlongY = rotate ? header.horizontalDpi : header.verticalDpi;
  g.nx = Rounded(paperWidth * dpiAlongX, 100);
  g.ny = Rounded(paperHeight * dpiAlongY, 100);
  g.columns = rotate ? g.ny : g.nx;
  g.rows = rotate ? g.nx : g.ny;
  g.fx = Rounded(std::int64_t{g.nx} * kScale, w);
  g.fy = Rounded(std::int64_t{g.ny} * kScale, h);
  // A dot count of at least 1 gives a factor of at least 2 (the rectangle is at most
  // a screen wide); without dots there are no columns or rows to map.
  if (g.fx == 0 || g.fy == 0) g.columns = g.rows = 0;
  return g;
}

std::vector<int> ComputeLineMap(const DumpGeometry& g) {
  std::vector<int> map(static_cast<std::size_t>(g.columns));
  const int first = g.rotate ? g.rect.y1 : g.rect.x1;
  const int last = g.rotate ? g.rect.y2 : g.rect.x2;
  const int factor = g.rotate ? g.fy : g.fx;
  for (int c = 0; c < g.columns; ++c)
    map[static_cast<std::size_t>(c)] =
        std::min(last, first + Rounded(std::int64_t{c} * kScale, factor));
  return map;
}

int BandRowLine(const DumpGeometry& g, int row) {
  if (row < 0 || row >= g.rows) return -1;
  const int line = RowLine(g, row);
  if (g.rotate) return line < g.rect.x1 ? -1 : std::min(line, g.rect.x2);
  return line > g.rect.y2 ? -1 : line;
}

int RasterRowLine(const DumpGeometry& g, int row) {
  assert(row >= 0 && row < g.rows);
  return std::min(RowLine(g, row), g.rotate ? g.rect.x2 : g.rect.y2);
}

}  // namespace solunex::printing
