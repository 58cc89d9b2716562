// Signals while the terminal frontend runs. Requests to end (every signal of
// platform/end_signals.h: SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, ...), a change of the
// window size (SIGWINCH), a request to stop (SIGTSTP) and the continuation after a stop
// (SIGCONT) are only noted by their handlers and taken up by the next input poll. A crash
// signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) gives the terminal
// back on the spot, with async-signal-safe calls only, and is raised again with its
// default action.
#pragma once

#include <termios.h>

#include <string>

namespace solunex::platform::terminal {

// Handlers for the noted signals; install them before curses starts so that curses
// leaves these signals to us.
void InstallRequestHandlers();
// Crash handlers that send the reset text to outputFd (screen, cursor and mouse back as
// they were) and write the saved modes back to the terminal of inputFd.
void InstallCrashHandlers(int inputFd, int outputFd, const termios& savedModes,
                          const std::string& resetText);
// Replaces the reset text a crash sends (graphics mode adds what removes its images);
// safe against a crash signal arriving meanwhile.
void SetCrashResetText(const std::string& resetText);
// Puts back every handler these functions replaced.
void RestoreSignalHandlers();

// The signal that asked the run to end; 0 for none.
int EndRequest();
// Take (and clear) a noted window size change, request to stop, or continuation.
bool TakeResize();
bool TakeStopRequest();
bool TakeContinued();
// Stops the process as SIGTSTP's default action does (not at all where the process group
// has nobody to continue it); returns once continued.
void StopAsTheSignalWould();

enum class WaitResult { kReady, kClosed };
// Waits until the terminal has input, a noted signal arrives or the timeout passes
// (a negative timeout waits without limit). kClosed when the terminal has gone away.
WaitResult WaitForTerminal(int terminalFd, int timeoutMilliseconds);

}  // namespace solunex::platform::terminal
