// Helpers for the printer-output tests: an output kept in memory, a screen of known
// colours, and byte strings written as in the driver tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "printing/output_sink.h"

namespace solunex::printing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// An output in memory. failFirstWrites makes that many writes write nothing.
struct MemoryOutput {
  Bytes bytes;
  std::string openedName;
  bool opens = true;
  int failFirstWrites = 0;
  int writes = 0;
  bool open = false;

  OutputSink Sink() {
    return {[this](std::string_view name) {
              openedName = std::string(name);
              open = opens;
              return opens;
            },
            [this](const std::uint8_t* data, std::size_t count) -> std::size_t {
              if (writes++ < failFirstWrites) return 0;
              bytes.insert(bytes.end(), data, data + count);
              return count;
            },
            [this](bool) {
              open = false;
              return true;
            }};
  }
};

// A screen whose every pixel has a colour of its own pseudo-random choice, so that a
// picture sampled at a wrong pixel shows.
inline void FillNoise(platform::graphics::Framebuffer& screen, int width = 640, int height = 480) {
  screen.width = width;
  screen.height = height;
  std::uint32_t state = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      state = state * 1103515245u + 12345u;
      screen.pixels[static_cast<std::size_t>(y) * platform::graphics::kFramebufferWidth +
                    static_cast<std::size_t>(x)] = static_cast<std::uint8_t>((state >> 16) & 15);
    }
}

inline void FillColour(platform::graphics::Framebuffer& screen, std::uint8_t colour) {
  screen.pixels.fill(colour);
}

// Rounded to nearest, halves away from zero, for the non-negative values of the tests.
inline int RoundedRatio(long long numerator, long long denominator) {
  return static_cast<int>((numerator + denominator / 2) / denominator);
}

}  // namespace solunex::printing
