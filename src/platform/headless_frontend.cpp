#include "platform/headless_frontend.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/png/png_writer.h"

namespace solunex::platform {

namespace {
// Pixels of the text-mode mouse plane in one text cell.
constexpr int kCellPixels = 8;

// Appends item, then drops the oldest items beyond count.
template <typename Item>
void KeepNewest(std::deque<Item>& kept, Item item, std::size_t count) {
  kept.push_back(std::move(item));
  while (kept.size() > count) kept.pop_front();
}

// Script motion in pixels, within the range a script can give.
int CellsToPixels(int cells) {
  return std::clamp(cells, -kMouseMoveLimitCells, kMouseMoveLimitCells) * kCellPixels;
}

}  // namespace

HeadlessFrontend::HeadlessFrontend(std::vector<ScriptEvent> script, bool withMouse)
    : script_(std::move(script)) {
  SetMousePresent(withMouse);
}

void HeadlessFrontend::WriteRecordsTo(std::filesystem::path directory) {
  directory_ = std::move(directory);
}

void HeadlessFrontend::KeepLast(std::size_t count) {
  kept_ = count;
  while (records_.size() > kept_) records_.pop_front();
  while (pauses_.size() > kept_) pauses_.pop_front();
}

// A look (no wait) leaves a mouse event the program has not taken yet where it is, so
// that one item comes at a time. A wait is asked for only when what is pending does not
// satisfy it (a key wait with a mouse event pending, say): it takes the next item, as a
// terminal's wait would take the next thing the user does.
void HeadlessFrontend::PollInput(bool wait) {
  if (!wait && InputPending()) return;
  Record();
  if (next_ < script_.size()) {
    Deliver(script_[next_++]);
    return;
  }
  if (escapesSent_++ >= kEscapesAfterScript) throw QuitRequest{};
  PostKey(key::kEscape);
}

void HeadlessFrontend::Pause(int milliseconds) {
  KeepNewest(pauses_, milliseconds, kept_);
  AdvanceFixedNow(milliseconds / 1000);
}

bool HeadlessFrontend::EnterGraphics() {
  inGraphics_ = true;
  return true;
}

void HeadlessFrontend::LeaveGraphics() {
  // Catches drawing done since the last poll, which no record holds.
  if (inGraphics_) lastPicture_ = graphics::TheFramebuffer();
  inGraphics_ = false;
}

void HeadlessFrontend::Record() {
  ++recordCount_;
  if (inGraphics_) lastPicture_ = graphics::TheFramebuffer();
  if (kept_ > 0) KeepNewest(records_, CaptureScreen(), kept_);
  if (!directory_) return;
  char name[32];
  std::snprintf(name, sizeof name, "screen-%04zu.%s", recordCount_, inGraphics_ ? "png" : "txt");
  const std::filesystem::path path = *directory_ / name;
  if (inGraphics_) {
    std::string error;
    if (!png::WritePng(*lastPicture_, path, error)) writeError_ = error;
    return;
  }
  std::ofstream out(path, std::ios::binary);
  out << FormatScreenRecord(kept_ > 0 ? records_.back() : CaptureScreen());
  if (!out) writeError_ = "cannot write screen record " + path.string();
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
      PostMouseMotion(CellsToPixels(event.dx), CellsToPixels(event.dy));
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
