#include "platform/terminal/terminal_session.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/frontend.h"
#include "platform/terminal/terminal_output.h"
#include "platform/video.h"

namespace solunex::platform::terminal {
namespace {

// A poll that does not wait only looks: the chart polls for a break at every column it
// draws, and every loop that waits for input blocks in a waiting poll.
constexpr int kIdlePollMilliseconds = 0;
constexpr int kWaitWithoutLimit = -1;

bool ColoursAllowed() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || noColour[0] == '\0';
}

DetectedTerminal DetectWhenKnown(bool typeKnown) {
  return typeKnown ? DetectTerminal(STDIN_FILENO, STDOUT_FILENO) : DetectedTerminal{};
}

void AppendCapability(std::string& text, const char* name) {
  const char* value = tigetstr(name);
  if (value != nullptr && value != reinterpret_cast<const char*>(-1)) text += value;
}

}  // namespace

TerminalSession::TerminalSession()
    : crashGuard_(STDIN_FILENO, STDOUT_FILENO, modes_.Modes()),
      typeKnown_(TerminalTypeKnown()),
      detected_(DetectWhenKnown(typeKnown_)),
      curses_(typeKnown_),
      cursorStyle_(detected_.cursorStyle),
      painter_(ColoursAllowed(), cursorStyle_),
      graphics_(detected_.picture, painter_) {
  if (!painter_.Colour()) SetVideoMode(kMonochromeTextMode);
  crashGuard_.SetResetText(CrashResetText());
}

void TerminalSession::PollInput(bool wait) {
  if (DeliverPending(wait)) return;
  do {
    const int timeout = wait ? kWaitWithoutLimit : kIdlePollMilliseconds;
    if (signals_.WaitForTerminal(STDIN_FILENO, timeout) == WaitResult::kClosed) {
      throw QuitRequest{};
    }
    if (DeliverPending(wait)) return;
  } while (wait);
}

void TerminalSession::Present() {
  Show(false);
}

void TerminalSession::EnterGraphics() {
  if (graphics_.Shown()) return;
  graphics_.Enter();
  FollowGraphicsScale();
  crashGuard_.SetResetText(CrashResetText());
}

void TerminalSession::LeaveGraphics() {
  if (!graphics_.Shown()) return;
  graphics_.Leave();
  input_.SetMouseCellScale(kTextCellScale, kTextCellScale);
  crashGuard_.SetResetText(CrashResetText());
  painter_.Invalidate();
  painter_.Paint();
}

void TerminalSession::Beep() {
  beep();
}

void TerminalSession::Pause(int milliseconds) {
  Show(true);
  napms(milliseconds);
}

void TerminalSession::TakeSignals() {
  if (const int signal = signals_.EndRequest(); signal != 0) throw QuitRequest{signal};
  if (signals_.TakeStopRequest()) {
    Suspend();
    signals_.StopAsTheSignalWould();
    signals_.TakeContinued();
    Resume();
  }
  // Continued after a stop that could not be seen coming (SIGSTOP): the shell may have
  // changed any mode meanwhile.
  if (signals_.TakeContinued()) {
    Suspend();
    Resume();
  }
  if (signals_.TakeResize()) FollowWindowSize();
}

void TerminalSession::Suspend() {
  SendToTerminal(graphics_.ResetText());
  input_.SuspendMouse();
  SendToTerminal(cursorStyle_.ResetText());
  cursorStyle_.ForgetShape();
  def_prog_mode();
  endwin();
}

void TerminalSession::Resume() {
  // Curses puts back its own modes (the terminal's modes, the alternate screen, the
  // keypad, the cursor's visibility, its mouse reporting) with the next refresh.
  clearok(curscr, TRUE);
  refresh();
  input_.ResumeMouse();
  painter_.Invalidate();
  graphics_.Resume();
  Show(true);
}

bool TerminalSession::DeliverPending(bool forceShow) {
  TakeSignals();
  Show(forceShow);
  // Only the text screen needs the full 80 x 25; a picture fits any size.
  const bool discard = !graphics_.Shown() && TerminalTooSmall();
  return input_.Read(discard);
}

void TerminalSession::Show(bool force) {
  if (graphics_.Shown()) {
    graphics_.Present(force);
  } else {
    painter_.Paint();
  }
}

void TerminalSession::FollowWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  painter_.Invalidate();
  if (graphics_.Shown()) {
    graphics_.Refit();
    FollowGraphicsScale();
  }
}

void TerminalSession::FollowGraphicsScale() {
  input_.SetMouseCellScale(graphics_.HorizontalScale(), graphics_.VerticalScale());
}

// Images removed and graphics modes put back, mouse reporting off, plain attributes, the
// terminal's own colours, the cursor shown in its own style, the keypad in its normal
// mode, the normal screen.
std::string TerminalSession::CrashResetText() const {
  std::string text = graphics_.ResetText();
  if (input_.HasMouse()) text += MouseOffText();
  AppendCapability(text, "sgr0");
  if (painter_.PaletteChanged()) AppendCapability(text, "oc");
  AppendCapability(text, "cnorm");
  text += cursorStyle_.ResetText();
  AppendCapability(text, "rmkx");
  AppendCapability(text, "rmcup");
  return text;
}

}  // namespace solunex::platform::terminal
