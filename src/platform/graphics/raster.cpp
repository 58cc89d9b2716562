#include "platform/graphics/raster.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace solunex::platform::graphics {
namespace {

constexpr int kPixelCount = kFramebufferWidth * kFramebufferHeight;

// The stamp of the shape that last toggled each pixel; a new exclusive-or shape takes a
// new stamp, so "already toggled by this shape" is one comparison.
std::vector<std::uint16_t> toggledBy(kPixelCount, 0);
std::uint16_t lastStamp = 0;

std::uint16_t NextStamp() {
  if (++lastStamp == 0) {
    std::fill(toggledBy.begin(), toggledBy.end(), 0);
    lastStamp = 1;
  }
  return lastStamp;
}

// ceil(numerator / denominator) for a positive denominator.
__int128 CeilDiv(__int128 numerator, __int128 denominator) {
  assert(denominator > 0);
  if (numerator >= 0) return (numerator + denominator - 1) / denominator;
  return -((-numerator) / denominator);
}

}  // namespace

Shape BeginShape(WriteMode mode, int colour) {
  Shape shape;
  shape.mode = mode;
  shape.colour = static_cast<std::uint8_t>(colour & 0x0F);
  if (mode == WriteMode::kExclusiveOr) shape.stamp = NextStamp();
  return shape;
}

void Plot(Shape& shape, std::int64_t x, std::int64_t y) {
  Framebuffer& framebuffer = TheFramebuffer();
  if (x < 0 || y < 0 || x >= framebuffer.width || y >= framebuffer.height) return;
  const std::size_t index = static_cast<std::size_t>(y) * kFramebufferWidth + static_cast<std::size_t>(x);
  assert(index < framebuffer.pixels.size());
  if (shape.mode == WriteMode::kCopy) {
    framebuffer.pixels[index] = shape.colour;
  } else {
    if (toggledBy[index] == shape.stamp) return;
    toggledBy[index] = shape.stamp;
    framebuffer.pixels[index] ^= shape.colour;
  }
  const int px = static_cast<int>(x);
  const int py = static_cast<int>(y);
  shape.touched = Union(shape.touched, PixelRect{px, py, px, py});
}

void PlotLine(Shape& shape, int x1, int y1, int x2, int y2, std::uint16_t pattern,
              LineWidth width) {
  const Framebuffer& framebuffer = TheFramebuffer();
  const std::int64_t dx = std::int64_t{x2} - x1;
  const std::int64_t dy = std::int64_t{y2} - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Along the major axis a, across it b.
  const std::int64_t a1 = xMajor ? x1 : y1;
  const std::int64_t b1 = xMajor ? y1 : x1;
  const std::int64_t stepA = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t stepB = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t n = std::llabs(xMajor ? dx : dy);  // steps along a
  const std::int64_t m = std::llabs(xMajor ? dy : dx);  // steps along b, m <= n
  const std::int64_t lastA = (xMajor ? framebuffer.width : framebuffer.height) - 1;

  // Pixel i lies at a = a1 + stepA * i; keep the i whose a is on the screen.
  const std::int64_t first = std::max<std::int64_t>(0, stepA > 0 ? -a1 : a1 - lastA);
  const std::int64_t last = std::min<std::int64_t>(n, stepA > 0 ? lastA - a1 : a1);
  if (first > last) return;

  // The minor offset of pixel i is k = ceil((2 i m - n) / 2n), the nearest to i m / n
  // with halves down; r = 2 i m - n - 2 n k lies in (-2n, 0] and steps by 2m.
  std::int64_t k = 0;
  std::int64_t r = 0;
  if (n > 0) {
    const __int128 numerator = __int128{2} * first * m - n;
    const __int128 offset = CeilDiv(numerator, __int128{2} * n);
    k = static_cast<std::int64_t>(offset);
    r = static_cast<std::int64_t>(numerator - __int128{2} * n * offset);
  }
  const int half = width == LineWidth::kThick ? 1 : 0;
  for (std::int64_t i = first; i <= last; ++i) {
    if (pattern & (0x8000u >> (i & 15))) {
      const std::int64_t a = a1 + stepA * i;
      const std::int64_t b = b1 + stepB * k;
      for (int across = -half; across <= half; ++across) {
        if (xMajor) {
          Plot(shape, a, b + across);
        } else {
          Plot(shape, b + across, a);
        }
      }
    }
    r += 2 * m;
    if (r > 0) {
      ++k;
      r -= 2 * n;
    }
  }
}

void EndShape(const Shape& shape) {
  if (!shape.touched.Empty()) TheFramebuffer().MarkChanged(shape.touched);
}

}  // namespace solunex::platform::graphics
