#include "platform/terminal/terminal_frontend.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/input.h"
#include "platform/terminal/cursor_style.h"
#include "platform/terminal/graphics_screen.h"
#include "platform/terminal/picture_output.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_output.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/video.h"

namespace solunex::platform::terminal {
namespace {

// How long curses waits after Esc for the rest of a key's sequence; it also bounds how
// soon a lone Esc is seen.
constexpr int kEscapeDelayMilliseconds = 25;
// A poll that does not wait only looks: the chart polls for a break at every column it
// draws, and every loop that waits for input blocks in a waiting poll.
constexpr int kIdlePollMilliseconds = 0;
constexpr int kWaitWithoutLimit = -1;

// The frontend that has the terminal, for the exit handler.
TerminalFrontend* running = nullptr;

void StopAtExit() {
  if (running != nullptr) running->Stop();
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

// Glyphs go to the terminal as UTF-8: use the user's character locale when it is UTF-8,
// else the plain UTF-8 locale. Only the character type is set, so that numbers are still
// written the same everywhere.
bool UseUtf8Characters(std::string& error) {
  if (std::setlocale(LC_CTYPE, "") != nullptr && LocaleIsUtf8()) return true;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && LocaleIsUtf8()) return true;
  error = "the terminal needs a UTF-8 locale (LANG=C.UTF-8 will do)";
  return false;
}

bool ColoursAllowed() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || noColour[0] == '\0';
}

// Whether the terminal type has a description. Asked before newterm, which keeps memory
// of its own when it fails.
bool TerminalTypeKnown() {
  int result = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &result) != OK) return false;
  del_curterm(cur_term);
  return true;
}

void AppendCapability(std::string& text, const char* name) {
  const char* value = tigetstr(name);
  if (value != nullptr && value != reinterpret_cast<const char*>(-1)) text += value;
}

}  // namespace

TerminalFrontend::~TerminalFrontend() {
  Stop();
}

bool TerminalFrontend::Start(std::string& error) {
  if (running_) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output are not a terminal";
    return false;
  }
  if (running != nullptr) {
    error = "the terminal is already in use";
    return false;
  }
  if (tcgetattr(STDIN_FILENO, &savedModes_) != 0) {
    error = std::string("cannot read the terminal's modes: ") + std::strerror(errno);
    return false;
  }
  savedCharacterLocale_ = std::setlocale(LC_CTYPE, nullptr);
  if (!UseUtf8Characters(error)) {
    std::setlocale(LC_CTYPE, savedCharacterLocale_.c_str());
    return false;
  }
  InstallRequestHandlers();
  const bool typeKnown = TerminalTypeKnown();
  const DetectedTerminal detected =
      typeKnown ? DetectTerminal(STDIN_FILENO, STDOUT_FILENO) : DetectedTerminal{};
  screen_ = typeKnown ? newterm(nullptr, stdout, stdin) : nullptr;
  if (screen_ == nullptr) {
    RestoreSignalHandlers();
    std::setlocale(LC_CTYPE, savedCharacterLocale_.c_str());
    const char* type = std::getenv("TERM");
    error = std::string("cannot set up the terminal of type \"") + (type ? type : "") + "\"";
    return false;
  }
  set_term(screen_);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);

  if (!StartPainter(ColoursAllowed())) SetVideoMode(kMonochromeTextMode);
  StartCursorStyle(detected.cursorStyle);
  StartGraphicsScreen(detected.picture);
  mouse_ = StartMouse();
  SetMousePresent(mouse_);
  SetMouseCellScale(kTextCellScale, kTextCellScale);
  InstallCrashHandlers(STDIN_FILENO, STDOUT_FILENO, savedModes_, CrashResetText());

  static bool exitHandlerRegistered = false;
  if (!exitHandlerRegistered) exitHandlerRegistered = std::atexit(StopAtExit) == 0;
  running = this;
  running_ = true;
  return true;
}

void TerminalFrontend::Stop() {
  if (!running_) return;
  running_ = false;
  running = nullptr;
  LeaveGraphicsScreen();
  StopMouse();
  SetMousePresent(false);
  SetMouseCellScale(kTextCellScale, kTextCellScale);
  StopCursorStyle();
  StopPainter();
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &savedModes_);
  RestoreSignalHandlers();
  std::setlocale(LC_CTYPE, savedCharacterLocale_.c_str());
}

void TerminalFrontend::PollInput(bool wait) {
  if (!running_) {
    if (wait) throw QuitRequest{};
    return;
  }
  if (DeliverPending(wait)) return;
  do {
    const int timeout = wait ? kWaitWithoutLimit : kIdlePollMilliseconds;
    if (WaitForTerminal(STDIN_FILENO, timeout) == WaitResult::kClosed) throw QuitRequest{};
    if (DeliverPending(wait)) return;
  } while (wait);
}

void TerminalFrontend::Present() {
  if (running_) Show(false);
}

bool TerminalFrontend::EnterGraphics() {
  if (!running_) return false;
  if (GraphicsScreenShown()) return true;
  EnterGraphicsScreen();
  FollowGraphicsScale();
  SetCrashResetText(CrashResetText());
  return true;
}

void TerminalFrontend::LeaveGraphics() {
  if (!running_ || !GraphicsScreenShown()) return;
  LeaveGraphicsScreen();
  SetMouseCellScale(kTextCellScale, kTextCellScale);
  SetCrashResetText(CrashResetText());
  InvalidatePainting();
  PaintScreen();
}

void TerminalFrontend::Beep() {
  if (running_) beep();
}

void TerminalFrontend::Pause(int milliseconds) {
  if (!running_) return;
  Show(true);
  napms(milliseconds);
}

void TerminalFrontend::TakeSignals() {
  if (const int signal = EndRequest(); signal != 0) throw QuitRequest{signal};
  if (TakeStopRequest()) {
    Suspend();
    StopAsTheSignalWould();
    TakeContinued();
    Resume();
  }
  // Continued after a stop that could not be seen coming (SIGSTOP): the shell may have
  // changed any mode meanwhile.
  if (TakeContinued()) {
    Suspend();
    Resume();
  }
  if (TakeResize()) FollowWindowSize();
}

void TerminalFrontend::Suspend() {
  SendToTerminal(GraphicsScreenResetText());
  if (mouse_) StopMouse();
  SendToTerminal(CursorStyleResetText());
  ForgetCursorShape();
  def_prog_mode();
  endwin();
}

void TerminalFrontend::Resume() {
  // Curses puts back its own modes (the terminal's modes, the alternate screen, the
  // keypad, the cursor's visibility, its mouse reporting) with the next refresh.
  clearok(curscr, TRUE);
  refresh();
  if (mouse_) mouse_ = StartMouse();
  SetMousePresent(mouse_);
  InvalidatePainting();
  ResumeGraphicsScreen();
  Show(true);
}

bool TerminalFrontend::DeliverPending(bool forceShow) {
  TakeSignals();
  Show(forceShow);
  // Only the text screen needs the full 80 x 25; a picture fits any size.
  const bool discard = !GraphicsScreenShown() && TerminalTooSmall();
  return ReadTerminalInput(discard);
}

void TerminalFrontend::Show(bool force) {
  if (GraphicsScreenShown()) {
    PresentGraphicsScreen(force);
  } else {
    PaintScreen();
  }
}

void TerminalFrontend::FollowWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  InvalidatePainting();
  if (GraphicsScreenShown()) {
    RefitGraphicsScreen();
    FollowGraphicsScale();
  }
}

void TerminalFrontend::FollowGraphicsScale() {
  SetMouseCellScale(GraphicsHorizontalScale(), GraphicsVerticalScale());
}

// Images removed and graphics modes put back, mouse reporting off, plain attributes, the
// terminal's own colours, the cursor shown in its own style, the keypad in its normal
// mode, the normal screen.
std::string TerminalFrontend::CrashResetText() const {
  std::string text = GraphicsScreenResetText();
  if (mouse_) text += MouseOffText();
  AppendCapability(text, "sgr0");
  if (PaletteChanged()) AppendCapability(text, "oc");
  AppendCapability(text, "cnorm");
  text += CursorStyleResetText();
  AppendCapability(text, "rmkx");
  AppendCapability(text, "rmcup");
  return text;
}

}  // namespace solunex::platform::terminal
