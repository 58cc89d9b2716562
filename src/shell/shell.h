// The program's run: start-up, the main menu loop and exit.
#pragma once

#include <string>

namespace solunex::shell {

struct ShellOutcome {
  int exitStatus = 0;   // 0 after Quit or Esc; 1 when the profile cannot be written, the
                        // chart cannot use graphics or the screen was lost; 128 + the
                        // signal when a signal ended the run
  std::string message;  // for standard output once the screen is given back: a failure,
                        // or the notice of a profile the run left alone (status 0)
  std::string error;    // one line for standard error (the screen lost), or empty
};

// Runs the whole program on the frontend in force. A QuitRequest from the frontend
// (Ctrl+C, a signal, an exhausted key script, the screen lost) ends it as Quit does.
ShellOutcome RunShell();

}  // namespace solunex::shell
