// The parts of the whole program that the program on the PATH hands off: the text
// program in the terminal (ncursesw, chafa) and the iCalendar writer (libical).
#include "cli/run.h"
#include "output/calendar_ics.h"
#include "platform/terminal/terminal_frontend.h"

namespace solunex::cli {
namespace {

constexpr int kFailure = 1;

int RunInTerminal() {
  return RunOnScreen<platform::terminal::TerminalFrontend>(kFailure);
}

}  // namespace

ProgramParts WholeProgramParts() {
  ProgramParts parts;
  parts.terminal = &RunInTerminal;
  parts.ics = {&output::ParseIcsEvents, &output::CalendarIcs};
  return parts;
}

}  // namespace solunex::cli
