// The terminal frontend: shows video memory in the terminal through curses, or in
// graphics mode the framebuffer (as pixels where the terminal can show them, else as
// symbols; platform/terminal/graphics_screen.h), and turns the terminal's keys and mouse
// into PC keys and mouse events. It takes the terminal over in Start (a TerminalSession,
// terminal_session.h) and gives it back, exactly as it was found, in Stop or when it is
// destroyed: on a normal end, on a request to end (a signal of platform/end_signals.h,
// Ctrl+C outside the chart), at exit, and on a crash, in graphics mode too. A stop
// (SIGTSTP) gives it back for as long as the process is stopped; when the process
// continues (SIGCONT) every mode it set is put back and the screen drawn whole.
#pragma once

#include <memory>
#include <string>

#include "platform/frontend.h"

namespace solunex::platform::terminal {

class TerminalSession;

class TerminalFrontend final : public Frontend {
 public:
  TerminalFrontend();
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;
  ~TerminalFrontend() override;

  // Takes over the terminal of standard input and output. False, with a one-line message
  // in error, when they are not a terminal, another frontend has it, or the terminal
  // cannot be set up (then it is left as found). A terminal with fewer than 8 colours, or
  // NO_COLOR set, makes the video mode monochrome (7). Asks the terminal (or tmux) first
  // how it shows pictures, waiting half a second at most for an answer.
  bool Start(std::string& error);
  // Gives the terminal back as it was found. Does nothing when not started.
  void Stop();

  // Also throws QuitRequest, with the signal, after a signal that asks the run to end
  // (SIGTERM, SIGHUP, SIGINT, ...), or without one when the terminal has gone away; a
  // typed Ctrl+C is a user break. In graphics mode the mouse's motion is in picture
  // pixels (cells moved times the picture pixels a cell shows).
  void PollInput(bool wait) override;
  // In graphics mode sends what changed, at most every few tens of milliseconds while
  // drawing goes on; a poll that waits, and a pause, send it at once.
  void Present() override;
  // Always true while started: a terminal without pixels shows symbols.
  bool EnterGraphics() override;
  void LeaveGraphics() override;
  void Beep() override;
  // Shows the screen, then waits; keys typed meanwhile wait for the next poll.
  void Pause(int milliseconds) override;

 private:
  // While started.
  std::unique_ptr<TerminalSession> session_;
};

}  // namespace solunex::platform::terminal
