// Signals while the terminal frontend runs. Requests to end (every signal of
// platform/end_signals.h: SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, ...), a change of the
// window size (SIGWINCH), a request to stop (SIGTSTP) and the continuation after a stop
// (SIGCONT) are only noted by their handlers and taken up by the next input poll. A crash
// signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) gives the terminal
// back on the spot, with async-signal-safe calls only, and is raised again with its
// default action.
//
// What the handlers reach is static, as a handler can reach nothing else: the noted
// flags, and for a crash the terminal's descriptors, its modes and the reset text. So at
// most one NotedSignals and one CrashGuard may live at a time.
#pragma once

#include <signal.h>
#include <termios.h>

#include <array>
#include <memory>
#include <string>

namespace solunex::platform::terminal {

enum class WaitResult { kReady, kClosed };

// The noting handlers, from construction to destruction, which puts back the handlers
// they replaced. Construct before curses starts, so that curses leaves these signals to
// us. Signals noted before construction are forgotten.
class NotedSignals {
 public:
  NotedSignals();
  NotedSignals(const NotedSignals&) = delete;
  NotedSignals& operator=(const NotedSignals&) = delete;
  ~NotedSignals();

  // The signal that asked the run to end; 0 for none.
  int EndRequest() const;
  // Take (and clear) a noted window size change, request to stop, or continuation.
  bool TakeResize();
  bool TakeStopRequest();
  bool TakeContinued();
  // Stops the process as SIGTSTP's default action does (not at all where the process
  // group has nobody to continue it); returns once continued.
  void StopAsTheSignalWould();
  // Waits until the terminal has input, a noted signal arrives or the timeout passes
  // (a negative timeout waits without limit). kClosed when the terminal has gone away.
  WaitResult WaitForTerminal(int terminalFd, int timeoutMilliseconds) const;

 private:
  static constexpr std::array kTerminalSignals = {SIGWINCH, SIGTSTP, SIGCONT};

  std::array<struct sigaction, kTerminalSignals.size()> previous_{};
  std::array<bool, kTerminalSignals.size()> replaced_{};
};

// The crash handlers, from construction to destruction, which puts back the handlers and
// the signal stack they replaced. A crash sends the reset text to outputFd (screen,
// cursor and mouse back as they were) and writes savedModes back to the terminal of
// inputFd; the reset text is empty until SetResetText.
class CrashGuard {
 public:
  CrashGuard(int inputFd, int outputFd, const termios& savedModes);
  CrashGuard(const CrashGuard&) = delete;
  CrashGuard& operator=(const CrashGuard&) = delete;
  ~CrashGuard();

  // Replaces the reset text a crash sends (cut to 1024 bytes); safe against a crash
  // signal arriving meanwhile.
  void SetResetText(const std::string& resetText);

 private:
  static constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL,
                                               SIGABRT, SIGTRAP, SIGSYS};
  // A crash may come from a stack overflow: its handler runs on a stack of its own.
  static constexpr std::size_t kStackBytes = 64 * 1024;

  std::unique_ptr<char[]> stack_;
  stack_t previousStack_{};
  bool stackReplaced_ = false;
  std::array<struct sigaction, kCrashSignals.size()> previous_{};
  std::array<bool, kCrashSignals.size()> replaced_{};
};

}  // namespace solunex::platform::terminal
