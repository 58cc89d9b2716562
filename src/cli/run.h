// Runs the program with the frontend the options choose.
#pragma once

#include <cstdio>
#include <string>

#include "cli/options.h"
#include "platform/frontend.h"
#include "shell/shell.h"

namespace solunex::cli {

// Runs the program in a desktop window, given the command line (whose options Run has
// already put in force); its exit status.
using WindowRunner = int (*)(const char* const* argv);

// Starts the window program that sits beside this one, with the same command line; it
// returns only when that cannot be done (exit status 2, with a one-line message).
int StartWindowProgram(const char* const* argv);

// `solunex serve ...`: starts the web server program that sits beside this one with the
// arguments after "serve" (argv[1]); it returns only when that cannot be done (exit
// status 2, with a one-line message).
int StartServeProgram(const char* const* argv);

// Runs what the options ask for; argv is the command line they came from.
int Run(const Options& options, WindowRunner runInWindow, const char* const* argv);
// The whole command line: options, then the run.
int Main(int argc, const char* const* argv, WindowRunner runInWindow = &StartWindowProgram);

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
