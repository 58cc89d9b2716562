#include "platform/headless_frontend.h"

#include <cstdio>
#include <fstream>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace solunex::platform {

namespace {
// Pixels of the text-mode mouse plane in one text cell.
constexpr int kCellPixels = 8;
}  // namespace

HeadlessFrontend::HeadlessFrontend(std::vector<ScriptEvent> script, bool withMouse)
    : script_(std::move(script)) {
  SetMousePresent(withMouse);
}

void HeadlessFrontend::WriteRecordsTo(std::filesystem::path directory) {
  directory_ = std::move(directory);
}

void HeadlessFrontend::PollInput(bool) {
  if (InputPending()) return;
  Record();
  if (next_ < script_.size()) {
    Deliver(script_[next_++]);
    return;
  }
  if (escapesSent_++ >= kEscapesAfterScript) throw QuitRequest{};
  PostKey(key::kEscape);
}

void HeadlessFrontend::Pause(int milliseconds) {
  pauses_.push_back(milliseconds);
  AdvanceFixedNow(milliseconds / 1000);
}

void HeadlessFrontend::Record() {
  records_.push_back(CaptureScreen());
  if (!directory_) return;
  char name[32];
  std::snprintf(name, sizeof name, "screen-%04zu.txt", records_.size());
  std::ofstream out(*directory_ / name, std::ios::binary);
  out << FormatScreenRecord(records_.back());
  if (!out) writeError_ = "cannot write screen record " + (*directory_ / name).string();
}

void HeadlessFrontend::Deliver(const ScriptEvent& event) {
  using Kind = ScriptEvent::Kind;
  switch (event.kind) {
    case Kind::kKey:
      if (event.code == key::kCtrlC) {
        RequestUserBreak();
      } else {
        PostKey(event.code);
      }
      break;
    case Kind::kExtendedKey:
      PostExtendedKey(event.code);
      break;
    case Kind::kMouseMove:
      PostMouseMotion(event.dx * kCellPixels, event.dy * kCellPixels);
      break;
    case Kind::kMouseRelease:
      PostMouseButtonRelease(event.code);
      break;
    case Kind::kBreak:
      RequestUserBreak();
      break;
  }
}

}  // namespace solunex::platform
