/*
 * Reads a PNG file into packed RGB, three bytes per pixel. The chunks supply the size and the
 * compressed data, which is inflated in one go; then the line filters are undone from top to
 * bottom and any alpha is dropped. Failure returns an empty image and sets the error text. Success
 * leaves that text as it was, so the caller should pass it in empty.
 */
#include "png_reader.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace solunex::printing {
namespace {

std::uint32_t BigEndian(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For 10, 20 and 15 the
// estimate is 15, so c is taken.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

RgbImage ReadPng(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  if (file.size() < 8 || file[1] != 'P' || file[2] != 'N' || file[3] != 'G') {
    error = "not a PNG file: " + path;
    return {};
  }
  int width = 0, height = 0, channels = 0;
  std::vector<std::uint8_t> compressed;
  for (std::size_t at = 8; at + 8 <= file.size();) {
    const std::uint32_t length = BigEndian(&file[at]);
    const std::string type(file.begin() + at + 4, file.begin() + at + 8);
    const std::uint8_t* data = &file[at + 8];
    // Twelve bytes surround the data: length, type and checksum. A chunk running past the file's
    // end stops the scan; the checksum is not verified.
    if (at + 12 + length > file.size()) break;
    if (type == "IHDR") {
      width = static_cast<int>(BigEndian(data));
      height = static_cast<int>(BigEndian(data + 4));
      // Accepts 8 bits per channel, colour type 2 (RGB) or 6 (RGBA), not interlaced.
      if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[12] != 0) {
        error = "unsupported PNG form";
        return {};
      }
      channels = data[9] == 2 ? 3 : 4;
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so they are joined before
      // inflating.
      compressed.insert(compressed.end(), data, data + length);
    }
    at += 12 + length;
  }
  const std::size_t stride = static_cast<std::size_t>(width) * channels;
  // Each line has a filter byte in front: 640 RGB pixels take 1921 bytes.
  std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(height));
  uLongf rawSize = raw.size();
  if (channels == 0 ||
      uncompress(raw.data(), &rawSize, compressed.data(), compressed.size()) != Z_OK ||
      rawSize != raw.size()) {
    error = "PNG data cannot be read";
    return {};
  }
  std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t filter = raw[y * (stride + 1)];
    const std::uint8_t* line = &raw[y * (stride + 1) + 1];
    std::uint8_t* out = &pixels[y * stride];
    // Points into the finished output, so lines must be decoded in order.
    const std::uint8_t* up = y > 0 ? &pixels[(y - 1) * stride] : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      // Neighbours outside the picture count as 0.
      const int a = i >= static_cast<std::size_t>(channels) ? out[i - channels] : 0;
      const int b = up ? up[i] : 0;
      const int c = up && i >= static_cast<std::size_t>(channels) ? up[i - channels] : 0;
      int predicted = 0;
      switch (filter) {
        case 1:
          predicted = a;
          break;
        case 2:
          predicted = b;
          break;
        case 3:
          predicted = (a + b) / 2;
          break;
        case 4:
          predicted = Paeth(a, b, c);
          break;
        default:
          break;
      }
      // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
      out[i] = static_cast<std::uint8_t>(line[i] + predicted);
    }
  }
  RgbImage image{width, height, {}};
  image.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t p = 0; p < pixels.size(); p += channels)
    image.rgb.insert(image.rgb.end(), pixels.begin() + p, pixels.begin() + p + 3);
  return image;
}

}  // namespace solunex::printing
