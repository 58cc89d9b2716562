#include "platform/graphics/raster.h"

#include <algorithm>
#include <cstdlib>

namespace solunex::platform::graphics {
namespace {

// Rounded quotients for a positive denominator.
__int128 FloorDiv(__int128 numerator, __int128 denominator) {
  assert(denominator > 0);
  if (numerator >= 0) return numerator / denominator;
  return -((-numerator + denominator - 1) / denominator);
}

__int128 CeilDiv(__int128 numerator, __int128 denominator) {
  return -FloorDiv(-numerator, denominator);
}

// One line of one pixel's width, stepped i = 0..n along its major axis a from a1 while
// its minor coordinate b = b1 + stepB * k(i) follows k(i) = ceil((2 i m - n) / 2n): the
// nearest to i m / n, halves toward the start.
struct LineSteps {
  bool xMajor;
  std::int64_t a1, b1, stepA, stepB, n, m;
};

// Plots steps first..last (all on the screen) with the residual r = 2 i m - n - 2 n k,
// which lies in (-2n, 0] and steps by 2m; widens the shape's bounds by what it plots.
template <bool kExclusiveOr, bool kSolid>
void StepLine(Shape& shape, const LineSteps& line, std::int64_t first, std::int64_t last,
              std::int64_t k, std::int64_t r, std::uint16_t pattern) {
  const std::int64_t a = line.a1 + line.stepA * first;
  const std::int64_t b = line.b1 + line.stepB * k;
  std::int64_t index = line.xMajor ? b * kFramebufferWidth + a : a * kFramebufferWidth + b;
  const std::int64_t alongIndex = line.xMajor ? line.stepA : line.stepA * kFramebufferWidth;
  const std::int64_t acrossIndex = line.xMajor ? line.stepB * kFramebufferWidth : line.stepB;
  const std::int64_t twiceM = 2 * line.m;
  const std::int64_t twiceN = 2 * line.n;
  std::uint8_t* const pixels = shape.pixels;
  std::uint16_t* const toggled = shape.toggled;
  const std::uint8_t colour = shape.colour;
  const std::uint16_t stamp = shape.stamp;
  std::int64_t firstPlotted = -1;
  std::int64_t lastPlotted = -1;
  for (std::int64_t i = first; i <= last; ++i) {
    if (kSolid || (pattern & (0x8000u >> (i & 15)))) {
      assert(index >= 0 && index < std::int64_t{kFramebufferWidth} * kFramebufferHeight);
      if (kExclusiveOr) {
        if (toggled[index] != stamp) {
          toggled[index] = stamp;
          pixels[index] ^= colour;
        }
      } else {
        pixels[index] = colour;
      }
      if (firstPlotted < 0) firstPlotted = index;
      lastPlotted = index;
    }
    index += alongIndex;
    r += twiceM;
    if (r > 0) {
      index += acrossIndex;
      r -= twiceN;
    }
  }
  if (firstPlotted < 0) return;
  // Both coordinates run one way along a line: the end pixels bound it.
  const int x1 = static_cast<int>(firstPlotted % kFramebufferWidth);
  const int y1 = static_cast<int>(firstPlotted / kFramebufferWidth);
  const int x2 = static_cast<int>(lastPlotted % kFramebufferWidth);
  const int y2 = static_cast<int>(lastPlotted / kFramebufferWidth);
  shape.left = std::min({shape.left, x1, x2});
  shape.right = std::max({shape.right, x1, x2});
  shape.top = std::min({shape.top, y1, y2});
  shape.bottom = std::max({shape.bottom, y1, y2});
}

void StepVisibleLine(Shape& shape, const LineSteps& line, std::int64_t first, std::int64_t last,
                     std::int64_t k, std::int64_t r, std::uint16_t pattern) {
  const bool solid = pattern == 0xFFFF;
  if (shape.mode == WriteMode::kExclusiveOr) {
    solid ? StepLine<true, true>(shape, line, first, last, k, r, pattern)
          : StepLine<true, false>(shape, line, first, last, k, r, pattern);
  } else {
    solid ? StepLine<false, true>(shape, line, first, last, k, r, pattern)
          : StepLine<false, false>(shape, line, first, last, k, r, pattern);
  }
}

// Clips a one-pixel line to the screen along both axes and plots it.
void PlotThinLine(Shape& shape, const LineSteps& line, std::uint16_t pattern) {
  const std::int64_t lastA = (line.xMajor ? shape.width : shape.height) - 1;
  const std::int64_t lastB = (line.xMajor ? shape.height : shape.width) - 1;
  const std::int64_t a2 = line.a1 + line.stepA * line.n;
  const std::int64_t b2 = line.b1 + line.stepB * line.m;
  if (line.a1 >= 0 && line.a1 <= lastA && a2 >= 0 && a2 <= lastA && line.b1 >= 0 &&
      line.b1 <= lastB && b2 >= 0 && b2 <= lastB) {
    StepVisibleLine(shape, line, 0, line.n, 0, -line.n, pattern);  // wholly on the screen
    return;
  }
  // The steps whose a is on the screen.
  std::int64_t first = std::max<std::int64_t>(0, line.stepA > 0 ? -line.a1 : line.a1 - lastA);
  std::int64_t last = std::min<std::int64_t>(line.n, line.stepA > 0 ? lastA - line.a1 : line.a1);
  // The offsets k whose b is on the screen, and the steps that have them (k(i) grows
  // with i: k(i) >= K from i > n (2K - 1) / 2m on, k(i) <= K up to i <= n (2K + 1) / 2m).
  const std::int64_t lowK = line.stepB > 0 ? -line.b1 : line.b1 - lastB;
  const std::int64_t highK = line.stepB > 0 ? lastB - line.b1 : line.b1;
  if (line.m == 0) {
    if (lowK > 0 || highK < 0) return;
  } else {
    const __int128 n = line.n, twiceM = __int128{2} * line.m;
    first = static_cast<std::int64_t>(
        std::max<__int128>(first, FloorDiv(n * (2 * __int128{lowK} - 1), twiceM) + 1));
    last = static_cast<std::int64_t>(
        std::min<__int128>(last, FloorDiv(n * (2 * __int128{highK} + 1), twiceM)));
  }
  if (first > last) return;
  std::int64_t k = 0;
  std::int64_t r = -line.n;
  if (first > 0) {
    const __int128 numerator = __int128{2} * first * line.m - line.n;
    const __int128 offset = CeilDiv(numerator, __int128{2} * line.n);
    k = static_cast<std::int64_t>(offset);
    r = static_cast<std::int64_t>(numerator - __int128{2} * line.n * offset);
  }
  StepVisibleLine(shape, line, first, last, k, r, pattern);
}

}  // namespace

std::uint16_t ExclusiveOrStamps::Next() {
  if (++last_ == 0) {
    std::fill(toggledBy_.begin(), toggledBy_.end(), 0);
    last_ = 1;
  }
  return last_;
}

Shape BeginShape(Framebuffer& framebuffer, ExclusiveOrStamps& stamps, WriteMode mode, int colour) {
  Shape shape;
  shape.mode = mode;
  shape.colour = static_cast<std::uint8_t>(colour & 0x0F);
  shape.framebuffer = &framebuffer;
  shape.pixels = framebuffer.pixels.data();
  shape.toggled = stamps.PerPixel();
  shape.width = framebuffer.width;
  shape.height = framebuffer.height;
  if (mode == WriteMode::kExclusiveOr) shape.stamp = stamps.Next();
  return shape;
}

void PlotLine(Shape& shape, int x1, int y1, int x2, int y2, std::uint16_t pattern,
              LineWidth width) {
  const std::int64_t dx = std::int64_t{x2} - x1;
  const std::int64_t dy = std::int64_t{y2} - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  LineSteps line{xMajor,
                 xMajor ? x1 : y1,
                 xMajor ? y1 : x1,
                 (xMajor ? dx : dy) < 0 ? -1 : 1,
                 (xMajor ? dy : dx) < 0 ? -1 : 1,
                 std::llabs(xMajor ? dx : dy),
                 std::llabs(xMajor ? dy : dx)};
  // A thick line is the line and its copies one pixel to either side across it: three
  // sets of pixels that never meet.
  const int half = width == LineWidth::kThick ? 1 : 0;
  const std::int64_t b1 = line.b1;
  for (int across = -half; across <= half; ++across) {
    line.b1 = b1 + across;
    PlotThinLine(shape, line, pattern);
  }
}

void EndShape(const Shape& shape) {
  const PixelRect touched{shape.left, shape.top, shape.right, shape.bottom};
  if (!touched.Empty()) shape.framebuffer->MarkChanged(touched);
}

}  // namespace solunex::platform::graphics
