// The terminal taken over by the terminal frontend (terminal_frontend.h), for as long as
// the session lives. The constructor takes each part in turn (the terminal's modes, the
// character locale, the signals, the crash handlers, curses, the cursor's style, the
// painter, the keyboard and mouse, graphics mode) and the destructor gives them back in
// the reverse order, so that the terminal is left as it was found; a constructor that
// fails midway gives back what it had taken. A crash signal meanwhile gives the terminal
// back from its present state (terminal_signals.h).
#pragma once

#include "platform/terminal/curses_screen.h"
#include "platform/terminal/cursor_style.h"
#include "platform/terminal/found_state.h"
#include "platform/terminal/graphics_screen.h"
#include "platform/terminal/picture_output.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_signals.h"

namespace solunex::platform::terminal {

class TerminalSession {
 public:
  // Takes over the terminal of standard input and output. Throws SetupFailure when they
  // are not a terminal or the terminal cannot be set up. A terminal with fewer than 8
  // colours, or NO_COLOR set, makes the video mode monochrome (7). Asks the terminal (or
  // tmux) first how it shows pictures, waiting half a second at most for an answer.
  TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;
  ~TerminalSession() = default;

  // The operations of platform::Frontend, as TerminalFrontend describes them.
  void PollInput(bool wait);
  void Present();
  void EnterGraphics();
  void LeaveGraphics();
  void Beep();
  void Pause(int milliseconds);

 private:
  // Takes up the noted signals: throws QuitRequest for a request to end, stops and
  // continues, follows the window's size.
  void TakeSignals();
  // Gives the terminal back as it was found for a while, curses kept.
  void Suspend();
  // Takes it over again after Suspend: every mode, and the screen whole.
  void Resume();
  // Takes up signals, shows the screen (at once when forced) and posts the input that
  // has arrived; true when anything was posted.
  bool DeliverPending(bool forceShow);
  void Show(bool force);
  void FollowWindowSize();
  void FollowGraphicsScale();
  // What a crash sends to give the terminal back from the present state.
  std::string CrashResetText() const;

  // In the order taken; given back in the reverse order.
  FoundModes modes_;
  Utf8Characters characters_;
  NotedSignals signals_;
  CrashGuard crashGuard_;
  const bool typeKnown_;
  const DetectedTerminal detected_;
  CursesScreen curses_;
  CursorStyle cursorStyle_;
  ScreenPainter painter_;
  TerminalInput input_;
  GraphicsScreen graphics_;
};

}  // namespace solunex::platform::terminal
