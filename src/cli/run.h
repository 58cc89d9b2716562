// Runs the program with the frontend the options choose.
#pragma once

#include <cstdio>
#include <string>

#include "cli/calendar_command.h"
#include "cli/options.h"
#include "platform/frontend.h"
#include "shell/shell.h"

namespace solunex::cli {

// Runs the program in a desktop window, or in a program of its own, given the command
// line (whose options Run has already put in force); its exit status.
using WindowRunner = int (*)(const char* const* argv);

// Starts the window program (solunex-window), with the same command line; it returns
// only when that cannot be done (exit status 2, with a one-line message).
int StartWindowProgram(const char* const* argv);
// Starts the whole program (solunex-full: the terminal frontend and the iCalendar
// writer), with the same command line; it returns only when that cannot be done (exit
// status 2, with a one-line message).
int StartWholeProgram(const char* const* argv);

// The parts of the program whose libraries most runs never use. The program on the PATH
// (solunex) has none of them and hands the runs that need one to the program that has
// them (handOff), so that its other commands start without loading those libraries.
struct ProgramParts {
  WindowRunner window = &StartWindowProgram;  // --window
  // The text program in the terminal (ncursesw, chafa); nullptr: handed off.
  int (*terminal)() = nullptr;
  IcsWriter ics;  // calendar --ics (libical); unset: handed off
  WindowRunner handOff = &StartWholeProgram;
};

// The parts of the whole program: the terminal frontend and the iCalendar writer
// (cli/whole/whole_parts.cpp; tests link it).
ProgramParts WholeProgramParts();

// `solunex serve ...`: starts the web server program that sits beside this one with the
// arguments after "serve" (argv[1]); it returns only when that cannot be done (exit
// status 2, with a one-line message).
int StartServeProgram(const char* const* argv);

// Runs what the options ask for; argv is the command line they came from.
int Run(const Options& options, const ProgramParts& parts, const char* const* argv);
// The whole command line: options, then the run.
int Main(int argc, const char* const* argv, const ProgramParts& parts = WholeProgramParts());

// Writes the outcome's message to standard output (and its error, to standard error) and
// gives its exit status, or 1 when the status is 0 and the message could not be written
// (WriteOutput).
int Finish(const shell::ShellOutcome& outcome);

// Runs the program on a frontend that takes over a screen (Start) and gives it back
// (Stop) before the outcome's message is written; startFailure is the exit status when
// it cannot start.
template <typename ScreenFrontend>
int RunOnScreen(int startFailure) {
  ScreenFrontend frontend;
  std::string error;
  if (!frontend.Start(error)) {
    std::fprintf(stderr, "solunex: %s\n", error.c_str());
    return startFailure;
  }
  platform::SetFrontend(&frontend);
  const shell::ShellOutcome outcome = shell::RunShell();
  platform::SetFrontend(nullptr);
  frontend.Stop();
  return Finish(outcome);
}

}  // namespace solunex::cli
