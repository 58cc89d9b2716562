// The chart printout: the whole graphics screen, 8 inches wide and as high as the 4:3
// screen makes it (6 inches), turned 90 degrees, 1-inch left and top margins, the bright
// colours 8-15 printed as dots and the dark ones 0-7 left white, with a page eject and a
// final reset, through the screen dump to a model row's driver and an output port.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace solunex::printing {

// Prints the screen for the chosen model row and port (printing/printer_choice.h). True
// when the screen dump reports success; otherwise false and failure holds a short reason,
// e.g. "LPT1 could not be opened: no such device" or "short write to F0315.DAT: No space
// left on device". A port name that is not one the program offers is refused.
bool PrintChart(const platform::graphics::Framebuffer& screen, std::string& failure);

// The same for a model row (0-123) and a port name (LPT1-3, COM1-4 or a plain file name
// in the working directory).
bool PrintChartTo(const platform::graphics::Framebuffer& screen, int modelRow,
                  std::string_view port, std::string& failure);

// The same printout for a model row (0-123) into bytes (emptied first), for a caller
// that writes them where it chooses; false with a short reason when the dump fails.
bool PrintChartInMemory(const platform::graphics::Framebuffer& screen, int modelRow,
                        std::vector<std::uint8_t>& bytes, std::string& failure);

// The video mode the screen dump reads a graphics screen of this height in: 12h for 480
// lines, 10h for 350, 0Eh for 200 (the 16-colour modes of those sizes).
int VideoModeOf(const platform::graphics::Framebuffer& screen);

}  // namespace solunex::printing
