/*
 * Sends the bytes by explicit length, so embedded zero bytes pass, and flushes at once.
 */
#include "platform/terminal/terminal_output.h"

#include <cstdio>

namespace solunex::platform::terminal {

void SendToTerminal(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

}  // namespace solunex::platform::terminal
