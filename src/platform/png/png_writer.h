// Writes the graphics framebuffer as a PNG file: 4-bit palette indices in the 16-colour
// PC palette, the mode's width x height (640 x 480, 350 or 200).
#pragma once

#include <filesystem>
#include <string>

#include "platform/graphics/framebuffer.h"

namespace solunex::platform::png {

// Writes framebuffer rows 0..height-1, columns 0..width-1 to path (created or
// replaced). True on success; false with a one-line error naming the file otherwise,
// and a regular file left half-written is removed.
bool WritePng(const graphics::Framebuffer& framebuffer, const std::filesystem::path& path,
              std::string& error);

}  // namespace solunex::platform::png
