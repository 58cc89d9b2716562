// How an attribute byte of video memory looks on a terminal: in colour, the PC's 16
// colours on the terminal's own, and in monochrome the attributes of a monochrome
// display (normal, bright, reverse, underline, hidden), both with bit 7 as blink.
#pragma once

#include <cstdint>

namespace solunex::platform::terminal {

struct CellLook {
  // Terminal colour numbers; -1 keeps the terminal's default colours.
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  // Drawn as a blank (black on black on a monochrome display).
  bool hidden = false;
  bool operator==(const CellLook&) const = default;
};

// The terminal colour that shows PC colour 0..15. Both number the bright colours 8 more
// than the dark ones, but the PC's colour bits run blue, green, red from the lowest and
// the terminal's red, green, blue.
int TerminalColour(int pcColour);

// Colour look on a terminal with the given number of colours (8, or 16 and more). With
// 8 colours a bright foreground is the dark colour drawn bold.
CellLook ColourLook(std::uint8_t attribute, int terminalColours);

CellLook MonochromeLook(std::uint8_t attribute);

// A cell of a picture drawn in text: PC colours 0..15 for its glyph and its background,
// on a terminal with the given number of colours. With 16 and more both show as they
// are; with 8 a bright glyph is drawn bold and a bright background shows dark; without
// colours (0) the terminal's own colours show.
CellLook PictureLook(int pcForeground, int pcBackground, int terminalColours);

}  // namespace solunex::platform::terminal
