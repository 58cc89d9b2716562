// Sequences curses knows nothing of (mouse modes, cursor style, images) go to the terminal
// through here, after everything curses has sent so far.
#pragma once

#include <string_view>

namespace solunex::platform::terminal {

// Writes the bytes to standard output and flushes them.
void SendToTerminal(std::string_view bytes);

}  // namespace solunex::platform::terminal
