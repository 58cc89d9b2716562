#include "platform/terminal/terminal_signals.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstring>

namespace solunex::platform::terminal {
namespace {

constexpr std::array kRequestSignals = {SIGTERM, SIGHUP, SIGINT, SIGWINCH};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile std::sig_atomic_t endRequested = 0;
volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t resized = 0;

// What the crash handler needs, prepared beforehand so that it only copies bytes.
int crashInputFd = -1;
int crashOutputFd = -1;
termios crashModes{};
// Two texts: the handler sends the current one while the other is being replaced.
struct ResetText {
  char bytes[1024];
  std::size_t length = 0;
};
ResetText crashResetTexts[2];
volatile std::sig_atomic_t currentResetText = 0;

// Handlers in force before ours, by signal number, and whether ours replaced them.
struct sigaction previous[NSIG];
bool replaced[NSIG] = {};

// A crash may come from a stack overflow: its handler runs on a stack of its own.
alignas(16) char crashStack[64 * 1024];
stack_t previousStack{};
bool stackReplaced = false;

void NoteRequest(int signal) {
  switch (signal) {
    case SIGINT:
      interrupted = 1;
      break;
    case SIGWINCH:
      resized = 1;
      break;
    default:
      endRequested = 1;
  }
}

void RestoreTerminalAndRaise(int signal) {
  if (crashOutputFd >= 0) {
    const ResetText& text = crashResetTexts[currentResetText];
    std::size_t written = 0;
    while (written < text.length) {
      const ssize_t n = write(crashOutputFd, text.bytes + written, text.length - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    tcsetattr(crashInputFd, TCSADRAIN, &crashModes);
  }
  // The handler reset itself to the default action on entry and does not block its own
  // signal, so this ends the process as the signal would have.
  raise(signal);
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  if (sigaction(signal, &action, &previous[signal]) == 0) replaced[signal] = true;
}

sigset_t RequestSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kRequestSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void InstallRequestHandlers() {
  endRequested = 0;
  interrupted = 0;
  resized = 0;
  for (int signal : kRequestSignals) Install(signal, NoteRequest, SA_RESTART);
}

void InstallCrashHandlers(int inputFd, int outputFd, const termios& savedModes,
                          const std::string& resetText) {
  crashModes = savedModes;
  SetCrashResetText(resetText);
  crashInputFd = inputFd;
  crashOutputFd = outputFd;

  stack_t stack{};
  stack.ss_sp = crashStack;
  stack.ss_size = sizeof crashStack;
  stackReplaced = sigaltstack(&stack, &previousStack) == 0;
  for (int signal : kCrashSignals)
    Install(signal, RestoreTerminalAndRaise, SA_RESETHAND | SA_NODEFER | SA_ONSTACK);
}

void SetCrashResetText(const std::string& resetText) {
  const int next = 1 - currentResetText;
  ResetText& text = crashResetTexts[next];
  text.length = std::min(resetText.size(), sizeof text.bytes);
  std::memcpy(text.bytes, resetText.data(), text.length);
  currentResetText = next;
}

void RestoreSignalHandlers() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (!replaced[signal]) continue;
    sigaction(signal, &previous[signal], nullptr);
    replaced[signal] = false;
  }
  if (stackReplaced) {
    sigaltstack(&previousStack, nullptr);
    stackReplaced = false;
  }
  crashInputFd = crashOutputFd = -1;
}

bool EndRequested() {
  return endRequested != 0;
}

bool TakeInterrupt() {
  const bool taken = interrupted != 0;
  interrupted = 0;
  return taken;
}

bool TakeResize() {
  const bool taken = resized != 0;
  resized = 0;
  return taken;
}

WaitResult WaitForTerminal(int terminalFd, int timeoutMilliseconds) {
  // The noted signals stay blocked between looking at their flags and the wait, and
  // ppoll lets them in atomically: one that arrives in between still ends the wait.
  const sigset_t blocked = RequestSignalSet();
  sigset_t open;
  pthread_sigmask(SIG_BLOCK, &blocked, &open);
  pollfd terminal{terminalFd, POLLIN, 0};
  int ready = 0;
  if (endRequested == 0 && interrupted == 0 && resized == 0) {
    timespec timeout{timeoutMilliseconds / 1000, (timeoutMilliseconds % 1000) * 1000000L};
    ready = ppoll(&terminal, 1, timeoutMilliseconds < 0 ? nullptr : &timeout, &open);
  }
  pthread_sigmask(SIG_SETMASK, &open, nullptr);
  const bool closed = ready > 0 && (terminal.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  return closed ? WaitResult::kClosed : WaitResult::kReady;
}

}  // namespace solunex::platform::terminal
