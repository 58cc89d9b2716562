// The rasteriser under a canvas's drawing operations: one shape (a line, a rectangle, a
// text) at a time is plotted into a framebuffer, clipped to the mode's screen, and the
// rectangle it touched is marked changed when the shape ends. In exclusive-or mode each
// pixel is toggled at most once per shape, however often the shape plots it, so strokes
// that meet or overlap leave no holes.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics.h"

namespace solunex::platform::graphics {

// For each pixel of one framebuffer, the stamp of the exclusive-or shape that last
// toggled it; a new exclusive-or shape takes a new stamp, so "already toggled by this
// shape" is one comparison.
class ExclusiveOrStamps {
 public:
  ExclusiveOrStamps() : toggledBy_(kFramebufferWidth * kFramebufferHeight, 0) {}
  // A stamp that no pixel has (all are cleared when the stamps run out); never 0.
  std::uint16_t Next();
  // Row-major, pixel (x, y) at y * kFramebufferWidth + x.
  std::uint16_t* PerPixel() { return toggledBy_.data(); }

 private:
  std::vector<std::uint16_t> toggledBy_;
  std::uint16_t last_ = 0;
};

struct Shape {
  WriteMode mode = WriteMode::kCopy;
  std::uint8_t colour = 0;  // 0-15
  std::uint16_t stamp = 0;  // marks this shape's pixels in exclusive-or mode
  Framebuffer* framebuffer = nullptr;
  std::uint8_t* pixels = nullptr;    // the framebuffer's, row-major
  std::uint16_t* toggled = nullptr;  // per pixel, the stamp of the shape that last toggled it
  int width = 0;                     // the screen's size, for clipping
  int height = 0;
  // The clipped bounds of what was plotted; left > right while nothing was.
  int left = kFramebufferWidth;
  int top = kFramebufferHeight;
  int right = -1;
  int bottom = -1;
};

// Starts a shape on framebuffer in a write mode and colour (taken modulo 16), with the
// framebuffer's stamps for exclusive-or.
Shape BeginShape(Framebuffer& framebuffer, ExclusiveOrStamps& stamps, WriteMode mode, int colour);

// Plots one pixel of the shape; nothing outside the screen. Coordinates may be far
// outside (64-bit so that line arithmetic can pass them without overflow).
inline void Plot(Shape& shape, std::int64_t x, std::int64_t y) {
  if (static_cast<std::uint64_t>(x) >= static_cast<std::uint64_t>(shape.width) ||
      static_cast<std::uint64_t>(y) >= static_cast<std::uint64_t>(shape.height))
    return;
  const int px = static_cast<int>(x);
  const int py = static_cast<int>(y);
  const std::size_t index =
      static_cast<std::size_t>(py) * kFramebufferWidth + static_cast<std::size_t>(px);
  assert(index < static_cast<std::size_t>(kFramebufferWidth) * kFramebufferHeight);
  if (shape.mode == WriteMode::kCopy) {
    shape.pixels[index] = shape.colour;
  } else {
    if (shape.toggled[index] == shape.stamp) return;
    shape.toggled[index] = shape.stamp;
    shape.pixels[index] ^= shape.colour;
  }
  shape.left = px < shape.left ? px : shape.left;
  shape.right = px > shape.right ? px : shape.right;
  shape.top = py < shape.top ? py : shape.top;
  shape.bottom = py > shape.bottom ? py : shape.bottom;
}

// Plots the line from (x1, y1) to (x2, y2), both end points included. Pixel i from the
// first end point (i = 0, 1, ...) is drawn when bit 15 - (i mod 16) of pattern is 1. The
// line steps along its major axis (x when |x2 - x1| >= |y2 - y1|, else y) and takes the
// minor coordinate nearest the exact line, halves rounded toward the first end point.
// Thick lines add the pixels one above and below (x major) or left and right (y major).
// Only the part inside the screen is stepped through, so far-away end points cost nothing.
void PlotLine(Shape& shape, int x1, int y1, int x2, int y2, std::uint16_t pattern, LineWidth width);
// Marks what the shape touched as changed on its framebuffer.
void EndShape(const Shape& shape);

}  // namespace solunex::platform::graphics
