// Writes the graphics framebuffer as a PNG file: 4-bit palette indices in the 16-colour
// PC palette, the mode's width x height (640 x 480, 350 or 200) pixel for pixel, with a
// pHYs chunk giving the pixels' aspect (unit unknown) for the picture shown at 4:3, so
// that a viewer that reads it does not squash the smaller modes. Every row is stored as
// its difference from the row above (filter type Up) and deflated as runs, which is quick
// for a chart's long runs of one colour.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace solunex::platform::png {

// Writes framebuffer rows 0..height-1, columns 0..width-1 to path (created or
// replaced). True on success; false otherwise with a one-line error naming the file and
// the system's reason ("cannot write PNG FILE: No space left on device"), and a regular
// file left half-written is removed.
bool WritePng(const graphics::Framebuffer& framebuffer, const std::filesystem::path& path,
              std::string& error);

// The same PNG file's bytes, in memory (nothing is written anywhere): true with bytes
// set; false with a one-line error ("cannot encode PNG: out of memory").
bool EncodePng(const graphics::Framebuffer& framebuffer, std::string& bytes, std::string& error);

// Encodes pictures in memory one after another, as EncodePng does, keeping its packed
// rows between them, so that a program encoding many (a server) does not make them
// afresh for each. One encoder is used by one thread at a time.
class PngEncoder {
 public:
  // As EncodePng: bytes replaced by the PNG file's bytes, with room reserved for
  // kReservedBytes at least (nearly every chart's file fits, so the buffers a server
  // hands on are of one size).
  bool Encode(const graphics::Framebuffer& framebuffer, std::string& bytes, std::string& error);

  static constexpr std::size_t kReservedBytes = 16 * 1024;

 private:
  std::vector<unsigned char> packed_;
  std::vector<unsigned char*> rows_;
};

}  // namespace solunex::platform::png
