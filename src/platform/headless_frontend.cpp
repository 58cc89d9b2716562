/*
 * Plays a scripted user against the program. A poll that finds nothing posted records the screen
 * and then posts the next script event through the functions of input.h, where the program picks
 * it up; Esc presses follow the last event. The flag that EnterGraphics sets and LeaveGraphics
 * clears decides whether a record is written as PNG or as text.
 */
#include "platform/headless_frontend.h"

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
}  // namespace

HeadlessFrontend::HeadlessFrontend(std::vector<ScriptEvent> script, bool withMouse)
    : script_(std::move(script)) {
  SetMousePresent(withMouse);
}

void HeadlessFrontend::WriteRecordsTo(std::filesystem::path directory) {
  directory_ = std::move(directory);
}

void HeadlessFrontend::PollInput(bool) {
  // Input already posted has to be taken first, or repeated polls would use up several events and
  // add a record for each.
  if (InputPending()) return;
  // Recording comes before delivery, so the record shows what was drawn before the program could
  // react to the event.
  Record();
  if (next_ < script_.size()) {
    Deliver(script_[next_++]);
    return;
  }
  // The count is compared before it goes up: 64 polls post Esc and the 65th throws.
  if (escapesSent_++ >= kEscapesAfterScript) throw QuitRequest{};
  PostKey(key::kEscape);
}

void HeadlessFrontend::Pause(int milliseconds) {
  pauses_.push_back(milliseconds);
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
  records_.push_back(CaptureScreen());
  if (inGraphics_) lastPicture_ = graphics::TheFramebuffer();
  if (!directory_) return;
  char name[32];
  // The record is already in the list, so its size numbers the files from 1.
  std::snprintf(name, sizeof name, "screen-%04zu.%s", records_.size(), inGraphics_ ? "png" : "txt");
  const std::filesystem::path path = *directory_ / name;
  if (inGraphics_) {
    std::string error;
    if (!png::WritePng(*lastPicture_, path, error)) writeError_ = error;
    return;
  }
  std::ofstream out(path, std::ios::binary);
  out << FormatScreenRecord(records_.back());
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
      // A script move of 2 cells is posted as 16 pixels.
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
