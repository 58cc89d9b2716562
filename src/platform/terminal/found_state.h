// What the process found before it took the terminal over, held so that it is put back
// as it was: the terminal's modes and the character locale.
#pragma once

#include <termios.h>

#include <string>

namespace solunex::platform::terminal {

// The modes of the terminal of standard input, from construction; the destructor writes
// them back (after what was written to the terminal has gone out). Throws SetupFailure
// when standard input or output is not a terminal, or its modes cannot be read.
class FoundModes {
 public:
  FoundModes();
  FoundModes(const FoundModes&) = delete;
  FoundModes& operator=(const FoundModes&) = delete;
  ~FoundModes();

  const termios& Modes() const { return modes_; }

 private:
  termios modes_{};
};

// Glyphs go to the terminal as UTF-8: from construction the character locale is the
// user's when that is UTF-8, else the plain UTF-8 locale; the destructor puts the one
// found back. Only the character type is set, so that numbers are still written the same
// everywhere. Throws SetupFailure (the locale left as found) when there is no UTF-8
// locale.
class Utf8Characters {
 public:
  Utf8Characters();
  Utf8Characters(const Utf8Characters&) = delete;
  Utf8Characters& operator=(const Utf8Characters&) = delete;
  ~Utf8Characters();

 private:
  std::string found_;
};

}  // namespace solunex::platform::terminal
