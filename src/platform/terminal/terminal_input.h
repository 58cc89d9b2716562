// Input from the curses screen: keys as PC keys, the xterm mouse as motion in pixels and
// button releases, all posted through platform/input.h. Motion is in pixels of the
// text-mode mouse plane (8 a cell), or in graphics mode in picture pixels.
#pragma once

#include "platform/terminal/picture_geometry.h"

namespace solunex::platform::terminal {

// Pixels per cell of pointer motion on each axis: kTextCellScale in text mode.
constexpr CellScale kTextCellScale{8, 1};

// The keyboard and mouse of the current curses screen. The constructor turns mouse
// reporting on, motion included, and tells the program whether there is a mouse; the
// destructor turns motion reporting off (curses turns off the rest when it ends) and
// tells the program the mouse is gone.
class TerminalInput {
 public:
  TerminalInput();
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;
  ~TerminalInput();

  bool HasMouse() const { return mouse_; }
  // While the terminal is given back for a while: motion reporting off, then on again.
  void SuspendMouse();
  void ResumeMouse();
  void SetMouseCellScale(CellScale horizontal, CellScale vertical);

  // Reads all input that has arrived and posts it. While discarding (the screen cannot
  // be shown) keys and mouse events are dropped, all but Ctrl+C. Returns whether
  // anything was posted or a user break requested.
  bool Read(bool discard);

 private:
  bool StartMouse();
  void StopMouse();
  bool ReadMouse(bool discard);
  bool ReadFunctionKey(int keyCode, bool discard);
  bool ReadAfterEscape(bool discard);
  bool ReadCharacter(char32_t character, bool discard);

  bool mouse_ = false;         // the terminal has a mouse
  bool mouseStarted_ = false;  // and motion reporting is on
  bool havePointer_ = false;
  int pointerColumn_ = 0;
  int pointerRow_ = 0;
  CellScale horizontalScale_ = kTextCellScale;
  CellScale verticalScale_ = kTextCellScale;
};

// The text that turns every kind of mouse reporting off, for a crash.
const char* MouseOffText();

}  // namespace solunex::platform::terminal
