// The pixels of a line by the exact rule, worked out apart from the rasteriser.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "graphics_fixture.h"

namespace solunex::platform::graphics {

// The pixels of a line by the exact rule, from rational arithmetic: for every step along
// the major axis the nearest minor coordinate, halves toward the first end point, where
// the pattern has a 1; a thick line adds the neighbours across; then only those on the
// screen of 640 x height pixels.
inline PixelSet ReferenceLine(long long x1, long long y1, long long x2, long long y2,
                              std::uint16_t pattern = 0xFFFF, bool thick = false,
                              int height = 480) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long n = std::llabs(xMajor ? dx : dy);
  PixelSet pixels;
  for (long long i = 0; i <= n; ++i) {
    if (!(pattern & (0x8000 >> (i % 16)))) continue;
    const long long along = xMajor ? dx : dy, across = xMajor ? dy : dx;
    const long long a = (xMajor ? x1 : y1) + (along < 0 ? -i : i);
    // offset = i * |across| / n rounded to nearest, exact halves down.
    long long offset = 0;
    if (n > 0) {
      const long long twice = 2 * i * std::llabs(across);  // 2 * exact * n
      offset = twice / (2 * n);
      if (twice % (2 * n) > n) ++offset;
    }
    for (long long side = thick ? -1 : 0; side <= (thick ? 1 : 0); ++side) {
      const long long b = (xMajor ? y1 : x1) + (across < 0 ? -offset : offset) + side;
      const long long x = xMajor ? a : b, y = xMajor ? b : a;
      if (x >= 0 && x < 640 && y >= 0 && y < height)
        pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    }
  }
  return pixels;
}

}  // namespace solunex::platform::graphics
