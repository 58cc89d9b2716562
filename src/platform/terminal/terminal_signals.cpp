#include "platform/terminal/terminal_signals.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstring>

#include "platform/end_signals.h"

namespace solunex::platform::terminal {
namespace {

constexpr std::array kTerminalSignals = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t stopAsked = 0;
volatile std::sig_atomic_t continued = 0;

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

void NoteTerminalSignal(int signal) {
  switch (signal) {
    case SIGWINCH:
      resized = 1;
      break;
    case SIGTSTP:
      stopAsked = 1;
      break;
    default:
      continued = 1;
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

sigset_t NotedSignalSet() {
  sigset_t set = EndSignalSet();
  for (int signal : kTerminalSignals) sigaddset(&set, signal);
  return set;
}

bool AnyNoted() {
  return EndSignal() != 0 || resized != 0 || stopAsked != 0 || continued != 0;
}

bool Take(volatile std::sig_atomic_t& flag) {
  const bool taken = flag != 0;
  flag = 0;
  return taken;
}

}  // namespace

void InstallRequestHandlers() {
  resized = 0;
  stopAsked = 0;
  continued = 0;
  InstallEndSignalHandlers();
  for (int signal : kTerminalSignals) Install(signal, NoteTerminalSignal, SA_RESTART);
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
  RestoreEndSignalHandlers();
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

int EndRequest() {
  return EndSignal();
}

bool TakeResize() {
  return Take(resized);
}

bool TakeStopRequest() {
  return Take(stopAsked);
}

bool TakeContinued() {
  return Take(continued);
}

void StopAsTheSignalWould() {
  struct sigaction ours {};
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  if (sigaction(SIGTSTP, &standard, &ours) != 0) return;
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

WaitResult WaitForTerminal(int terminalFd, int timeoutMilliseconds) {
  // The noted signals stay blocked between looking at their flags and the wait, and
  // ppoll lets them in atomically: one that arrives in between still ends the wait.
  const sigset_t blocked = NotedSignalSet();
  sigset_t open;
  pthread_sigmask(SIG_BLOCK, &blocked, &open);
  pollfd terminal{terminalFd, POLLIN, 0};
  int ready = 0;
  if (!AnyNoted()) {
    timespec timeout{timeoutMilliseconds / 1000, (timeoutMilliseconds % 1000) * 1000000L};
    ready = ppoll(&terminal, 1, timeoutMilliseconds < 0 ? nullptr : &timeout, &open);
  }
  pthread_sigmask(SIG_SETMASK, &open, nullptr);
  const bool closed = ready > 0 && (terminal.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  return closed ? WaitResult::kClosed : WaitResult::kReady;
}

}  // namespace solunex::platform::terminal
