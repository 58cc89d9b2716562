// The picture the terminal tests show in graphics mode, drawn straight into a framebuffer:
// every PC colour, one-pixel lines in all directions and fine dots.
#pragma once

#include "platform/graphics/framebuffer.h"

namespace solunex::platform::terminal::testing {

// Fills the framebuffer's mode (its width x height) with the test picture: 16 bars of
// the 16 colours (40 pixels wide, 120 high) at the top; below them on black a grey grid
// every 32 pixels, a yellow and a light red diagonal, and a box of green dots on every
// other pixel; a white frame on the outermost pixels. Marks it all changed.
void DrawTestPicture(graphics::Framebuffer& framebuffer);

// A 640 x 480 black picture crossed by two one-pixel lines: the whole column x in one
// colour and the whole row y in another, drawn over it.
void DrawCrossOnBlack(graphics::Framebuffer& framebuffer, int x, std::uint8_t columnColour, int y,
                      std::uint8_t rowColour);

// The column of the cursor-like line: its first position, and its rows (inclusive).
constexpr int kLineColumn = 333;
constexpr int kLineTop = 50;
constexpr int kLineBottom = 400;
// Toggles (exclusive or with white) the one-pixel vertical line at column x, rows
// kLineTop .. kLineBottom, and marks it changed.
void ToggleLine(graphics::Framebuffer& framebuffer, int x);

}  // namespace solunex::platform::terminal::testing
