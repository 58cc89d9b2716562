// Terminal images taken out of a terminal's output and decoded by tools nobody here
// wrote: sixel by sixel2png (Debian's libsixel-bin) into a PNG read back with libpng,
// kitty's base64 payload by coreutils' base64.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace solunex::platform::terminal::testing {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<graphics::Rgb> pixels;  // row-major
  graphics::Rgb At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
  }
};

bool SixelDecoderAvailable();
std::optional<DecodedImage> DecodeSixel(const std::string& sixel);

// An image sequence in the output and the cell (0-based) the cursor was moved to just
// before it ("\e[row;columnH"); -1 when no such move came right before.
struct PlacedSequence {
  int row = -1;
  int column = -1;
  std::string sequence;  // the image's bytes: a sixel DCS, or all of a kitty image's
                         // commands
  std::size_t end = 0;   // where the image ends in the output
};

// The sixel images (ESC P ... q ... ESC \) in the output from the given position.
std::vector<PlacedSequence> SixelImagesIn(std::string_view output, std::size_t from = 0);
// The kitty images sent ("a=T" and the chunks that follow it) from the given position.
std::vector<PlacedSequence> KittyImagesIn(std::string_view output, std::size_t from = 0);

// A kitty image's RGB payload (f=24) at its s x v size; nullopt when it is not one.
std::optional<DecodedImage> DecodeKitty(const std::string& commands);
// The value of a key ("i", "s") in the first command of a kitty image; empty when none.
std::string KittyKey(const std::string& commands, const std::string& key);

// Whether a decoded colour shows the PC colour index: within tolerance on every channel
// of its palette colour, and nearer to it than to any other.
bool ShowsPcColour(const graphics::Rgb& decoded, int index, int tolerance);

}  // namespace solunex::platform::terminal::testing
