// The boundary between the program and whatever shows it: a terminal, a window, or a
// headless run driven by a key script. A frontend presents video memory or, in graphics
// mode, the graphics framebuffer (platform/graphics/framebuffer.h), turns its own input
// events into PC keys and mouse events (platform/input.h), and carries out beeps and
// pauses.
#pragma once

#include <memory>
#include <string>

namespace solunex::platform {

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Delivers pending input through the Post... calls of platform/input.h; with wait,
  // blocks until at least one key or mouse event has been delivered. Presents the
  // screen before blocking.
  virtual void PollInput(bool wait) = 0;
  // Shows video memory as it is now or, in graphics mode, what changed in the
  // framebuffer since it was last shown (its changed rectangle, which this clears).
  virtual void Present() = 0;
  // Graphics mode: from EnterGraphics to LeaveGraphics the frontend shows the
  // framebuffer instead of video memory, whole at the start and then as it changes.
  // EnterGraphics answers false when this frontend cannot show graphics. LeaveGraphics
  // shows the text screen again, whole.
  virtual bool EnterGraphics() { return true; }
  virtual void LeaveGraphics() {}
  virtual void Beep() = 0;
  virtual void Pause(int milliseconds) = 0;
};

// The frontend in force; a frontend that shows nothing and has no input until one is set.
Frontend& CurrentFrontend();
void SetFrontend(Frontend* frontend);

// Thrown out of input polls when the program is asked to end from outside its menus
// (Ctrl+C outside the chart, a signal, a key script that will not let the program
// finish, the screen lost). The shell catches it and ends the run as Quit does, the
// profile written.
struct QuitRequest {
  // The signal that asked for the end (platform/end_signals.h); the run then ends with
  // exit status 128 + the signal. 0 for none.
  int signal = 0;
  // Set when the frontend lost its screen (the display's connection, or the window
  // destroyed from outside): one line for standard error, and the run ends with exit
  // status 1.
  std::string screenLost{};
};

// Ctrl+Break: while the chart's break handler is in force, a break sets the flag the
// chart polls; outside the chart it ends the program like Quit.
void SetBreakHandlerInstalled(bool installed);
bool BreakHandlerInstalled();
void RequestUserBreak();
// Whether a break waits to be taken; TakeUserBreak answers the same and clears it.
bool UserBreakPending();
bool TakeUserBreak();

// A short audible warning; never leaves a tone sounding.
void WarningSound();
// Waits the given milliseconds (headless runs only record the pause).
void PauseMilliseconds(int milliseconds);

}  // namespace solunex::platform
