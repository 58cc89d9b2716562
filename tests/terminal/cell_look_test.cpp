#include "platform/terminal/cell_look.h"

#include <gtest/gtest.h>

namespace solunex::platform::terminal {
namespace {

TEST(TerminalColour, SwapsRedAndBlueBitsAndKeepsBrightness) {
  // PC: black blue green cyan red magenta brown grey, then the bright eight.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColour(pc), expected[pc]) << "PC colour " << pc;
}

struct ColourCase {
  std::uint8_t attribute;
  int terminalColours;
  CellLook look;
};

TEST(ColourLook, MapsForegroundBackgroundAndBlink) {
  const ColourCase cases[] = {
      {0x07, 256, {.foreground = 7, .background = 0}},
      {0x1E, 16, {.foreground = 11, .background = 4}},  // yellow on blue
      {0x06, 16, {.foreground = 3, .background = 0}},   // brown is the dark yellow slot
      {0x4E, 256, {.foreground = 11, .background = 1}},
      {0x8E, 16, {.foreground = 11, .background = 0, .blink = true}},
      {0xF0, 16, {.foreground = 0, .background = 7, .blink = true}},  // bit 7 is not bright
      // With 8 colours, bright foregrounds are the dark colour in bold.
      {0x1E, 8, {.foreground = 3, .background = 4, .bold = true}},
      {0x4F, 8, {.foreground = 7, .background = 1, .bold = true}},
      {0x71, 8, {.foreground = 4, .background = 7}},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(ColourLook(c.attribute, c.terminalColours), c.look)
        << std::hex << "attribute " << int(c.attribute) << " on " << std::dec << c.terminalColours
        << " colours";
  }
}

TEST(MonochromeLook, ShowsTheAttributesOfAMonochromeDisplay) {
  const struct {
    std::uint8_t attribute;
    CellLook look;
  } cases[] = {
      {0x07, {}},
      {0x0F, {.bold = true}},
      {0x70, {.reverse = true}},
      {0x01, {.underline = true}},
      {0x09, {.bold = true, .underline = true}},
      {0x87, {.blink = true}},
      {0xF0, {.blink = true, .reverse = true}},
      {0x00, {.hidden = true}},
      {0x88, {.hidden = true}},
      // Colour attributes written as they are: normal or bright, never invisible.
      {0x4E, {.bold = true}},
      {0x1F, {.bold = true}},
      {0x71, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonochromeLook(c.attribute), c.look) << std::hex << "attribute " << int(c.attribute);
  }
}

TEST(PictureLook, PcColoursOnTheTerminalsColours) {
  const struct {
    int foreground, background, terminalColours;
    CellLook look;
  } cases[] = {
      {14, 1, 256, {.foreground = 11, .background = 4}},
      {6, 15, 16, {.foreground = 3, .background = 15}},  // a bright background stays bright
      {14, 9, 8, {.foreground = 3, .background = 4, .bold = true}},
      {7, 0, 8, {.foreground = 7, .background = 0}},
      {14, 1, 0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureLook(c.foreground, c.background, c.terminalColours), c.look)
        << c.foreground << " on " << c.background << " with " << c.terminalColours;
  }
}

}  // namespace
}  // namespace solunex::platform::terminal
