#include "platform/frontend.h"

namespace solunex::platform {
namespace {

// Stands in until a real frontend is set: polling without input would wait forever,
// so a wait ends the run.
class NullFrontend final : public Frontend {
 public:
  void PollInput(bool wait) override {
    if (wait) throw QuitRequest{};
  }
  void Present() override {}
  void Beep() override {}
  void Pause(int) override {}
};

NullFrontend nullFrontend;
Frontend* current = &nullFrontend;
bool breakHandlerInstalled = false;
bool userBreak = false;

}  // namespace

Frontend& CurrentFrontend() { return *current; }

void SetFrontend(Frontend* frontend) { current = frontend != nullptr ? frontend : &nullFrontend; }

void SetBreakHandlerInstalled(bool installed) {
  breakHandlerInstalled = installed;
  userBreak = false;
}

bool BreakHandlerInstalled() { return breakHandlerInstalled; }

void RequestUserBreak() {
  if (!breakHandlerInstalled) throw QuitRequest{};
  userBreak = true;
}

bool UserBreakPending() { return userBreak; }

bool TakeUserBreak() {
  const bool taken = userBreak;
  userBreak = false;
  return taken;
}

void WarningSound() { current->Beep(); }

void PauseMilliseconds(int milliseconds) {
  if (milliseconds > 0) current->Pause(milliseconds);
}

}  // namespace solunex::platform
