/*
 * Passes each frontend call to a TerminalSession that lives from a successful Start to Stop. While
 * it lives, running points to its owner, which refuses a second frontend and lets exit(), which
 * destroys no automatic objects, still give the terminal back. Without a session, drawing calls do
 * nothing.
 */
#include "platform/terminal/terminal_frontend.h"

#include <cstdlib>

#include "platform/terminal/setup_failure.h"
#include "platform/terminal/terminal_session.h"

namespace solunex::platform::terminal {
namespace {

// The frontend that has the terminal, for the exit handler (which gets no argument).
TerminalFrontend* running = nullptr;

void StopAtExit() {
  if (running != nullptr) running->Stop();
}

}  // namespace

// Defined here because unique_ptr needs TerminalSession complete to delete it.
TerminalFrontend::TerminalFrontend() = default;

TerminalFrontend::~TerminalFrontend() {
  Stop();
}

bool TerminalFrontend::Start(std::string& error) {
  if (session_) return true;
  // The signal handlers' storage is one for the process.
  if (running != nullptr) {
    error = "the terminal is already in use";
    return false;
  }
  try {
    session_ = std::make_unique<TerminalSession>();
  } catch (const SetupFailure& failure) {
    error = failure.what();
    return false;
  }
  static bool exitHandlerRegistered = false;
  // Registered once per process; a failed registration is tried again at the next Start.
  if (!exitHandlerRegistered) exitHandlerRegistered = std::atexit(StopAtExit) == 0;
  running = this;
  return true;
}

void TerminalFrontend::Stop() {
  // Keeps a frontend that never started from clearing another's running.
  if (!session_) return;
  running = nullptr;
  session_.reset();
}

void TerminalFrontend::PollInput(bool wait) {
  if (session_) {
    session_->PollInput(wait);
  } else if (wait) {
    // No key can arrive without a session, so waiting would never end.
    throw QuitRequest{};
  }
}

void TerminalFrontend::Present() {
  if (session_) session_->Present();
}

bool TerminalFrontend::EnterGraphics() {
  if (!session_) return false;
  session_->EnterGraphics();
  return true;
}

void TerminalFrontend::LeaveGraphics() {
  if (session_) session_->LeaveGraphics();
}

void TerminalFrontend::Beep() {
  if (session_) session_->Beep();
}

void TerminalFrontend::Pause(int milliseconds) {
  if (session_) session_->Pause(milliseconds);
}

}  // namespace solunex::platform::terminal
