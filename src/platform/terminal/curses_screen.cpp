#include "platform/terminal/curses_screen.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/terminal/setup_failure.h"

namespace solunex::platform::terminal {
namespace {

// How long curses waits after Esc for the rest of a key's sequence; it also bounds how
// soon a lone Esc is seen.
constexpr int kEscapeDelayMilliseconds = 25;

}  // namespace

bool TerminalTypeKnown() {
  int result = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &result) != OK) return false;
  del_curterm(cur_term);
  return true;
}

CursesScreen::CursesScreen(bool typeKnown)
    : screen_(typeKnown ? newterm(nullptr, stdout, stdin) : nullptr) {
  if (screen_ == nullptr) {
    const char* type = std::getenv("TERM");
    throw SetupFailure(std::string("cannot set up the terminal of type \"") + (type ? type : "") +
                       "\"");
  }
  set_term(screen_);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);
}

CursesScreen::~CursesScreen() {
  endwin();
  delscreen(screen_);
}

}  // namespace solunex::platform::terminal
