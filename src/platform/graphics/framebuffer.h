// The graphics screen's memory: one indexed framebuffer of up to 640 x 480 pixels, each
// a palette index 0-15, and the 16-colour PC palette that every output (terminal, PNG,
// window, printer) turns indices into. Plain data: the drawing operations of
// platform/graphics/graphics.h write here, frontends read here and present it.
//
// Pixels: x to the right, y downward, origin (0, 0) top-left; the visible screen is
// x 0..width-1, y 0..height-1. Rectangles are inclusive of both corners.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace solunex::platform::graphics {

constexpr int kFramebufferWidth = 640;
constexpr int kFramebufferHeight = 480;
constexpr int kPaletteSize = 16;

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  bool operator==(const Rgb&) const = default;
};

// The PC's 16 colours by palette index: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green,
// 11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white.
constexpr std::array<Rgb, kPaletteSize> kPcPalette = {{{0, 0, 0},
                                                       {0, 0, 170},
                                                       {0, 170, 0},
                                                       {0, 170, 170},
                                                       {170, 0, 0},
                                                       {170, 0, 170},
                                                       {170, 85, 0},
                                                       {170, 170, 170},
                                                       {85, 85, 85},
                                                       {85, 85, 255},
                                                       {85, 255, 85},
                                                       {85, 255, 255},
                                                       {255, 85, 85},
                                                       {255, 85, 255},
                                                       {255, 255, 85},
                                                       {255, 255, 255}}};

// An inclusive pixel rectangle; empty when right < left or bottom < top.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool Empty() const { return right < left || bottom < top; }
  bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding both.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

struct Framebuffer {
  // Whether the graphics screen is shown instead of the text screen.
  bool active = false;
  // The mode's size: 640 wide, 480, 350 or 200 high.
  int width = kFramebufferWidth;
  int height = kFramebufferHeight;
  // Row-major palette indices, pixel (x, y) at y * kFramebufferWidth + x; only the
  // mode's rows 0..height-1 are shown.
  std::array<std::uint8_t, kFramebufferWidth * kFramebufferHeight> pixels{};
  // What changed since a frontend last presented the picture; the frontend clears it.
  PixelRect changed;
  // Counts every change, so a frontend can tell a new picture from the one it showed.
  std::uint64_t generation = 0;

  std::uint8_t At(int x, int y) const {
    assert(x >= 0 && x < width && y >= 0 && y < height);
    return pixels[static_cast<std::size_t>(y) * kFramebufferWidth + static_cast<std::size_t>(x)];
  }
  // Marks a rectangle (already within the screen) as changed.
  void MarkChanged(const PixelRect& rect) {
    changed = Union(changed, rect);
    ++generation;
  }
};

// The program's one graphics screen.
inline Framebuffer& TheFramebuffer() {
  static Framebuffer framebuffer;
  return framebuffer;
}

}  // namespace solunex::platform::graphics
