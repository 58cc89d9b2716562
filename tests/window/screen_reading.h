// Reads the text screen back from a picture of the window (read from the renderer, or a
// screenshot of the display): each cell as the glyph of the 8 x 16 font drawn in two PC
// colours, at the place and scale the window puts the picture.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/window/layout.h"

namespace solunex::platform::window::testing {

struct Shot {
  int width = 0;
  int height = 0;
  std::vector<graphics::Rgb> pixels;  // row-major
  graphics::Rgb At(int x, int y) const;
};

// A shot from 8-bit RGB bytes, three to a pixel, row by row.
Shot ShotFromRgb(int width, int height, const std::vector<unsigned char>& bytes);

// The code-page-437 bytes of a text row as shown in the picture at placement: a cell
// whose every output pixel is ink or paper, in the pattern of a glyph, reads as that
// glyph (printable ASCII preferred); any other cell reads as '?'.
std::string ReadTextRow(const Shot& shot, const Placement& placement, int row, int ink, int paper);

// The framebuffer's picture (its width x height) in PC colours.
Shot ShotOfFramebuffer(const graphics::Framebuffer& framebuffer);

// Whether every output pixel of the picture at placement shows the colour of its
// picture pixel.
bool ShowsPicture(const Shot& shot, const Placement& placement, const Shot& picture);

}  // namespace solunex::platform::window::testing
