/*
 * Splits a PC attribute byte into foreground, background, intensity and blink bits and turns them
 * into colours and styles a terminal can draw. The functions keep no state, and the colour ones
 * share TerminalColour for the change of numbering.
 */
#include "platform/terminal/cell_look.h"

namespace solunex::platform::terminal {
namespace {

constexpr int kBlinkBit = 0x80;
constexpr int kIntensityBit = 0x08;
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kLightGrey = 7;

int Foreground(std::uint8_t attribute) {
  return attribute & 0x0F;
}
int Background(std::uint8_t attribute) {
  return (attribute >> 4) & 0x07;
}

}  // namespace

int TerminalColour(int pcColour) {
  // Swaps the red and blue bits and leaves green: PC 1 becomes 4 and 6 becomes 3. Bit 3 is added
  // back unchanged, so PC 12 becomes 1 + 8 = 9.
  static constexpr int kDarkColours[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kDarkColours[pcColour & 7] + (pcColour & 8);
}

// Attribute 1Eh has background 1, shown as 4, and foreground 14: colour 11 with 16 colours, or
// colour 3 in bold with 8.
CellLook ColourLook(std::uint8_t attribute, int terminalColours) {
  CellLook look;
  look.blink = (attribute & kBlinkBit) != 0;
  look.background = TerminalColour(Background(attribute));
  if (terminalColours >= 16) {
    look.foreground = TerminalColour(Foreground(attribute));
  } else {
    look.foreground = TerminalColour(Foreground(attribute) & 7);
    look.bold = (attribute & kIntensityBit) != 0;
  }
  return look;
}

CellLook MonochromeLook(std::uint8_t attribute) {
  CellLook look;
  const int foreground = attribute & 0x07;
  const int background = Background(attribute);
  // Tested before bold and blink are set, so 08h and 80h are hidden too, with no other style.
  if (foreground == kBlack && background == kBlack) {
    look.hidden = true;
    return look;
  }
  look.bold = (attribute & kIntensityBit) != 0;
  look.blink = (attribute & kBlinkBit) != 0;
  if (foreground == kBlack && background == kLightGrey) {
    look.reverse = true;
  } else if (foreground == kBlue && background == kBlack) {
    look.underline = true;
  }
  return look;
}

CellLook PictureLook(int pcForeground, int pcBackground, int terminalColours) {
  CellLook look;
  // Below 8 colours the look keeps its -1 defaults, and no colour number is passed on.
  if (terminalColours < 8) return look;
  if (terminalColours >= 16) {
    look.foreground = TerminalColour(pcForeground);
    look.background = TerminalColour(pcBackground);
  } else {
    look.foreground = TerminalColour(pcForeground & 7);
    look.background = TerminalColour(pcBackground & 7);
    look.bold = (pcForeground & kIntensityBit) != 0;
  }
  return look;
}

}  // namespace solunex::platform::terminal
