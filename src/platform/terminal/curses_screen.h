// The curses screen on the terminal of standard input and output, in the modes the
// frontend reads keys in: raw, no echo, the keypad's keys as codes, reads that never
// wait, a short escape delay.
#pragma once

// The curses screen (SCREEN), kept out of this header.
struct screen;

namespace solunex::platform::terminal {

// Whether the terminal type (TERM) has a description. Asked before CursesScreen, since
// curses keeps memory of its own when it fails to start.
bool TerminalTypeKnown();

// From construction the current curses screen; the destructor ends curses and frees the
// screen. typeKnown is what TerminalTypeKnown said. Throws SetupFailure, having tried
// nothing, when the type is not known, or when curses cannot start.
class CursesScreen {
 public:
  explicit CursesScreen(bool typeKnown);
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;
  ~CursesScreen();

 private:
  ::screen* screen_ = nullptr;
};

}  // namespace solunex::platform::terminal
