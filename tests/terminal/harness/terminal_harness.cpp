// Test harness for the terminal frontend: draws a test pattern, then logs each key (its
// PC code, "0 SCAN" for extended keys) and mouse event to the file named on the command
// line, one line each, and moves a menu-like highlight bar with Up and Down. 'h' hides the
// cursor, 'i' and 'u' give it the insert and the normal shape, 'b' beeps, 'q' ends
// normally, 'e' calls exit() with the terminal still taken; a request to end logs "quit"
// (and a signal's ends the harness with status 128 + the signal). Once the frontend has
// given the terminal back, or failed to take it, the harness logs "process as found" when
// the signal handlers, the signal stack and the character locale are as before the
// start, else "process changed".
// Graphics mode: 'g' shows the test picture (test_picture.h), 'l' moves a cursor-like
// line one column to the right (the first 'l' draws it at kLineColumn), 'x' goes back to
// the text screen; each logs "graphics", "line X" or "text" once it is shown. With
// --picture after the log file the picture is shown at once.
#include <signal.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/graphics/framebuffer.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/terminal/terminal_frontend.h"
#include "platform/video.h"
#include "test_picture.h"

namespace {

using namespace solunex::platform;

std::ofstream logFile;

void Log(const std::string& line) {
  logFile << line << std::endl;
}

void Write(int row, int column, std::initializer_list<std::uint8_t> characters,
           std::uint8_t attribute) {
  for (std::uint8_t character : characters) WriteCell(row, column++, {character, attribute});
}

void WriteText(int row, int column, const std::string& text, std::uint8_t attribute) {
  for (char character : text) {
    WriteCell(row, column++, {static_cast<std::uint8_t>(character), attribute});
  }
}

// What a frontend takes of the process beyond the terminal and must give back.
struct ProcessState {
  std::vector<std::pair<void*, int>> handlers;  // by signal: the handler and its flags
  void* signalStack = nullptr;
  int signalStackFlags = 0;
  std::string characterLocale;
  bool operator==(const ProcessState&) const = default;
};

ProcessState NoteProcessState() {
  ProcessState state;
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) != 0) action = {};
    // The C library adds flags of its own to every handler it sets: only the chosen ones.
    constexpr int kChosenFlags = SA_RESTART | SA_ONSTACK | SA_RESETHAND | SA_NODEFER |
                                 SA_SIGINFO | SA_NOCLDSTOP | SA_NOCLDWAIT;
    state.handlers.emplace_back(reinterpret_cast<void*>(action.sa_handler),
                                action.sa_flags & kChosenFlags);
  }
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  state.signalStack = stack.ss_sp;
  state.signalStackFlags = stack.ss_flags;
  state.characterLocale = std::setlocale(LC_CTYPE, nullptr);
  return state;
}

void LogProcessState(const ProcessState& found) {
  Log(NoteProcessState() == found ? "process as found" : "process changed");
}

constexpr int kBarTop = 12;
constexpr int kBarRows = 8;
constexpr int kBarLeft = 10;
constexpr int kBarWidth = 30;

void DrawBar(int item, std::uint8_t attribute) {
  for (int column = 0; column < kBarWidth; ++column) {
    const std::uint8_t character = column == 1 ? static_cast<std::uint8_t>('A' + item) : ' ';
    WriteCell(kBarTop + item, kBarLeft + column, {character, attribute});
  }
}

// Rows 0-2: a double frame around ☺ ► ◄. Row 4: '#' in the 16 foreground colours on
// black (colour 0 on light grey). Row 5: blanks on the 8 backgrounds. Row 6: a blinking
// yellow 'B'. Row 7: the monochrome attributes 07h, 0Fh, 70h, 01h. Rows 12-19: a menu of
// eight items, the first highlighted. The bottom right cell: '*'. Cursor at row 10,
// column 5.
void DrawPattern() {
  Write(0, 0, {0xC9, 0xCD, 0xCD, 0xCD, 0xBB}, 0x1F);
  Write(1, 0, {0xBA, 0x01, 0x10, 0x11, 0xBA}, 0x1F);
  Write(2, 0, {0xC8, 0xCD, 0xCD, 0xCD, 0xBC}, 0x1F);
  for (int colour = 0; colour < 16; ++colour) {
    WriteCell(4, colour, {'#', static_cast<std::uint8_t>(colour == 0 ? 0x70 : colour)});
  }
  for (int colour = 0; colour < 8; ++colour) {
    WriteCell(5, colour, {' ', static_cast<std::uint8_t>(colour << 4 | 0x0F)});
  }
  WriteCell(6, 0, {'B', 0x8E});
  Write(7, 0, {'n', 'b', 'r', 'u'}, 0x07);
  WriteCell(7, 1, {'b', 0x0F});
  WriteCell(7, 2, {'r', 0x70});
  WriteCell(7, 3, {'u', 0x01});
  WriteText(9, 0, "Terminal test pattern", 0x07);
  for (int item = 0; item < kBarRows; ++item) DrawBar(item, item == 0 ? 0x4E : 0x70);
  WriteCell(kScreenRows - 1, kScreenColumns - 1, {'*', 0x07});
  MoveCursor(10, 5);
}

int barItem = 0;

void MoveBar(int step) {
  DrawBar(barItem, 0x70);
  barItem = (barItem + step + kBarRows) % kBarRows;
  DrawBar(barItem, 0x4E);
}

void LogMouse(int conditionMask) {
  int horizontal = 0;
  int vertical = 0;
  MouseMotion(horizontal, vertical);
  Log("mouse " + std::to_string(conditionMask) + " " + std::to_string(horizontal) + " " +
      std::to_string(vertical));
}

int linesMoved = 0;

void ShowPicture(terminal::TerminalFrontend& frontend) {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  terminal::testing::DrawTestPicture(framebuffer);
  framebuffer.active = true;
  linesMoved = 0;
  frontend.EnterGraphics();
  Log("graphics");
}

void MoveLine(terminal::TerminalFrontend& frontend) {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  const int column = terminal::testing::kLineColumn + linesMoved;
  if (linesMoved > 0) terminal::testing::ToggleLine(framebuffer, column - 1);
  terminal::testing::ToggleLine(framebuffer, column);
  ++linesMoved;
  frontend.Present();
  Log("line " + std::to_string(column));
}

void ShowText(terminal::TerminalFrontend& frontend) {
  graphics::TheFramebuffer().active = false;
  frontend.LeaveGraphics();
  Log("text");
}

// Reads keys until 'q'.
void Run(terminal::TerminalFrontend& frontend) {
  for (;;) {
    WaitForInput();
    while (KeyWaiting()) {
      const int key = ReadKeyByte();
      if (key != 0) {
        Log(std::to_string(key));
      } else {
        const int scanCode = ReadKeyByte();
        Log("0 " + std::to_string(scanCode));
        if (scanCode == scan::kUp) MoveBar(-1);
        if (scanCode == scan::kDown) MoveBar(1);
      }
      if (key == 'h') SetCursorLines(0x20, 0);
      if (key == 'i') SetCursorLines(3, 7);
      if (key == 'u') SetCursorLines(6, 7);
      if (key == 'g') ShowPicture(frontend);
      if (key == 'l') MoveLine(frontend);
      if (key == 'x') ShowText(frontend);
      if (key == 'b') frontend.Beep();
      if (key == 'e') std::exit(5);
      if (key == 'q') return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool picture = argc == 3 && std::strcmp(argv[2], "--picture") == 0;
  if (argc != 2 && !picture) {
    std::fprintf(stderr, "usage: %s LOG-FILE [--picture]\n", argv[0]);
    return 2;
  }
  logFile.open(argv[1]);
  const ProcessState found = NoteProcessState();
  terminal::TerminalFrontend frontend;
  std::string error;
  if (!frontend.Start(error)) {
    Log("error " + error);
    LogProcessState(found);
    return 1;
  }
  SetFrontend(&frontend);
  DrawPattern();
  MouseReset();
  MouseSetRatio(8, 8);  // one mickey per pixel
  MouseInstallHandler(mouse_event::kMoved | mouse_event::kLeftReleased |
                          mouse_event::kRightReleased | mouse_event::kMiddleReleased,
                      LogMouse);
  frontend.Present();
  Log("ready " + std::to_string(getpid()) + " mode " + std::to_string(VideoMode()));
  try {
    if (picture) ShowPicture(frontend);
    Run(frontend);
    frontend.Stop();
    LogProcessState(found);
    Log("end");
  } catch (const QuitRequest& request) {
    frontend.Stop();
    LogProcessState(found);
    Log("quit");
    SetFrontend(nullptr);
    return request.signal != 0 ? 128 + request.signal : 0;
  }
  SetFrontend(nullptr);
  return 0;
}
