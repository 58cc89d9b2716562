// A fresh graphics screen for each test, and ways to look at what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "platform/frontend.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics.h"

namespace solunex::platform::graphics {

using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

// Opens the screen in a mode on the stand-in frontend, closes it afterwards.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(ScreenMode::kVga); }
  void TearDown() override {
    CloseGraphics();
    SetDetectedMode(ScreenMode::kVga);
    TakeGraphicsStatus();
  }
  static void Open(ScreenMode mode) {
    SetFrontend(nullptr);
    SetDetectedMode(mode);
    ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
    ASSERT_EQ(TakeGraphicsStatus(), GraphicsStatus::kOk);
  }
};

// Every pixel of the screen (or another framebuffer) that is not 0.
inline PixelSet Inked(const Framebuffer& framebuffer = TheFramebuffer()) {
  PixelSet inked;
  const std::uint8_t* pixels = framebuffer.pixels.data();
  const int count = framebuffer.height * kFramebufferWidth;
  for (int i = 0; i < count; ++i)
    if (pixels[i] != 0) inked.insert({i % kFramebufferWidth, i / kFramebufferWidth});
  return inked;
}

// Whether the pixels that are not 0 are exactly these (quicker than comparing Inked()).
inline bool InkedExactly(const PixelSet& expected,
                         const Framebuffer& framebuffer = TheFramebuffer()) {
  const std::uint8_t* pixels = framebuffer.pixels.data();
  const std::size_t count = static_cast<std::size_t>(framebuffer.height) * kFramebufferWidth;
  std::size_t inked = 0;
  for (std::size_t i = 0; i < count; i += 8) {  // eight at a time: most are blank
    std::uint64_t eight;
    std::memcpy(&eight, pixels + i, sizeof eight);
    if (eight != 0)
      for (std::size_t j = i; j < i + 8; ++j) inked += pixels[j] != 0;
  }
  if (inked != expected.size()) return false;
  for (const auto& [x, y] : expected)
    if (framebuffer.At(x, y) == 0) return false;
  return true;
}

// The smallest rectangle holding every pixel that is not 0.
inline PixelRect InkBounds() {
  PixelRect bounds;
  for (const auto& [x, y] : Inked()) bounds = Union(bounds, PixelRect{x, y, x, y});
  return bounds;
}

// Fills the screen with a busy pattern of all 16 colours, so that exclusive-or drawing
// changes every pixel it touches in a way that shows.
inline void FillBusyPattern() {
  Framebuffer& framebuffer = TheFramebuffer();
  for (int y = 0; y < kFramebufferHeight; ++y)
    for (int x = 0; x < kFramebufferWidth; ++x)
      framebuffer.pixels[static_cast<std::size_t>(y * kFramebufferWidth + x)] =
          static_cast<std::uint8_t>((x * 7 + y * 3) % 16);
}

}  // namespace solunex::platform::graphics
