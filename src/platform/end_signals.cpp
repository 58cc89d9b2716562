#include "platform/end_signals.h"

#include <csignal>

namespace solunex::platform {
namespace {

// The signals whose default action ends the process but that no fault of the program
// raises: the crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS)
// are left to the frontends, and SIGKILL cannot be caught. The real-time signals are added
// where they are installed.
constexpr int kEndSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGUSR1, SIGUSR2, SIGPIPE,
                               SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                               SIGPROF, SIGIO,   SIGPWR};

volatile std::sig_atomic_t endSignal = 0;

struct sigaction previous[NSIG];
bool replaced[NSIG] = {};

void Note(int signal) {
  if (endSignal == 0) endSignal = signal;
}

template <typename Visit>
void ForEachEndSignal(Visit visit) {
  for (const int signal : kEndSignals) visit(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) visit(signal);
}

}  // namespace

void InstallEndSignalHandlers() {
  endSignal = 0;
  ForEachEndSignal([](int signal) {
    struct sigaction found {};
    if (sigaction(signal, nullptr, &found) != 0 || found.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = Note;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(signal, &action, &previous[signal]) == 0) replaced[signal] = true;
  });
}

void RestoreEndSignalHandlers() {
  ForEachEndSignal([](int signal) {
    if (!replaced[signal]) return;
    sigaction(signal, &previous[signal], nullptr);
    replaced[signal] = false;
  });
}

int EndSignal() {
  return endSignal;
}

sigset_t EndSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  ForEachEndSignal([&set](int signal) { sigaddset(&set, signal); });
  return set;
}

}  // namespace solunex::platform
