#include "platform/terminal/terminal_signals.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstring>

#include "platform/end_signals.h"

namespace solunex::platform::terminal {
namespace {

// Set by the noting handlers, taken by the input poll.
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t stopAsked = 0;
volatile std::sig_atomic_t continued = 0;

// What the crash handler needs, prepared beforehand so that it only copies bytes; the
// descriptors are -1 while no CrashGuard lives.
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

// Installs the handler; true when it replaced the one in previous.
bool Install(int signal, void (*handler)(int), int flags, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  return sigaction(signal, &action, &previous) == 0;
}

template <std::size_t N>
void PutBack(const std::array<int, N>& signals, const std::array<struct sigaction, N>& previous,
             std::array<bool, N>& replaced) {
  for (std::size_t i = 0; i < N; ++i) {
    if (replaced[i]) sigaction(signals[i], &previous[i], nullptr);
    replaced[i] = false;
  }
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

NotedSignals::NotedSignals() {
  resized = 0;
  stopAsked = 0;
  continued = 0;
  InstallEndSignalHandlers();
  for (std::size_t i = 0; i < kTerminalSignals.size(); ++i) {
    replaced_[i] = Install(kTerminalSignals[i], NoteTerminalSignal, SA_RESTART, previous_[i]);
  }
}

NotedSignals::~NotedSignals() {
  PutBack(kTerminalSignals, previous_, replaced_);
  RestoreEndSignalHandlers();
}

int NotedSignals::EndRequest() const {
  return EndSignal();
}

bool NotedSignals::TakeResize() {
  return Take(resized);
}

bool NotedSignals::TakeStopRequest() {
  return Take(stopAsked);
}

bool NotedSignals::TakeContinued() {
  return Take(continued);
}

void NotedSignals::StopAsTheSignalWould() {
  struct sigaction ours {};
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  if (sigaction(SIGTSTP, &standard, &ours) != 0) return;
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

WaitResult NotedSignals::WaitForTerminal(int terminalFd, int timeoutMilliseconds) const {
  // The noted signals stay blocked between looking at their flags and the wait, and
  // ppoll lets them in atomically: one that arrives in between still ends the wait.
  sigset_t blocked = EndSignalSet();
  for (int signal : kTerminalSignals) sigaddset(&blocked, signal);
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

CrashGuard::CrashGuard(int inputFd, int outputFd, const termios& savedModes)
    : stack_(new char[kStackBytes]) {
  crashModes = savedModes;
  SetResetText("");
  crashInputFd = inputFd;
  crashOutputFd = outputFd;

  stack_t stack{};
  stack.ss_sp = stack_.get();
  stack.ss_size = kStackBytes;
  stackReplaced_ = sigaltstack(&stack, &previousStack_) == 0;
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
    replaced_[i] = Install(kCrashSignals[i], RestoreTerminalAndRaise,
                           SA_RESETHAND | SA_NODEFER | SA_ONSTACK, previous_[i]);
  }
}

CrashGuard::~CrashGuard() {
  PutBack(kCrashSignals, previous_, replaced_);
  if (stackReplaced_) sigaltstack(&previousStack_, nullptr);
  crashInputFd = crashOutputFd = -1;
}

void CrashGuard::SetResetText(const std::string& resetText) {
  const int next = 1 - currentResetText;
  ResetText& text = crashResetTexts[next];
  text.length = std::min(resetText.size(), sizeof text.bytes);
  std::memcpy(text.bytes, resetText.data(), text.length);
  currentResetText = next;
}

}  // namespace solunex::platform::terminal
