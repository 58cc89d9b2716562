// Reads the 8-bit RGB or RGBA PNG files that the sixel decoder writes, so that its
// picture can be compared with what was printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace solunex::printing {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row-major, 3 bytes a pixel
  bool Dark(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return rgb[at] == 0 && rgb[at + 1] == 0 && rgb[at + 2] == 0;
  }
};

// The image, or an empty one (width 0) with error set when the file is not such a PNG.
RgbImage ReadPng(const std::string& path, std::string& error);

}  // namespace solunex::printing
