// The program in a desktop window: what the window program runs for --window.
#pragma once

namespace solunex::cli {

// Runs the program in an SDL window; exit status 2 when there is no display.
int RunInWindow(const char* const* argv);

}  // namespace solunex::cli
