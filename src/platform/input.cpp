/*
 * Sits between the frontend, which posts input, and the program, which reads it. Key bytes pass
 * through one queue; mouse motion adds up in counters, and each posted mouse event also raises a
 * pending flag and may call the installed handler. When the readers find nothing they poll the
 * current frontend, which is expected to call the Post functions from inside that poll. All state
 * is global to this file and has no locking.
 */
#include "platform/input.h"

#include <deque>

#include "platform/frontend.h"

namespace solunex::platform {
namespace {

std::deque<int> keyBytes;
bool mousePresent = false;
int handlerMask = 0;
MouseHandler handler = nullptr;
int ratioHorizontal = 8;
int ratioVertical = 16;
// Motion kept in pixel eighths so that any ratio converts without loss.
long motionHorizontalEighths = 0;
long motionVerticalEighths = 0;
bool mouseEventPending = false;

void Deliver(int mask) {
  // Set even when no handler wants the event, so that WaitForInput still wakes up.
  mouseEventPending = true;
  if (handler != nullptr && (mask & handlerMask) != 0) handler(mask);
}

}  // namespace

bool KeyWaiting() {
  // Polls at most once, so the answer may still be no.
  if (keyBytes.empty()) CurrentFrontend().PollInput(false);
  return !keyBytes.empty();
}

int ReadKeyByte() {
  while (keyBytes.empty()) CurrentFrontend().PollInput(true);
  const int byte = keyBytes.front();
  keyBytes.pop_front();
  return byte;
}

void WaitForInput() {
  while (keyBytes.empty() && !mouseEventPending && !UserBreakPending())
    CurrentFrontend().PollInput(true);
  // One wait uses up the mouse event, however many were posted; queued keys stay for ReadKeyByte.
  mouseEventPending = false;
}

bool MouseReset() {
  handler = nullptr;
  handlerMask = 0;
  motionHorizontalEighths = motionVerticalEighths = 0;
  ratioHorizontal = 8;
  ratioVertical = 16;
  return mousePresent;
}

void MouseInstallHandler(int conditionMask, MouseHandler newHandler) {
  handlerMask = conditionMask;
  handler = newHandler;
}

// With the default ratios a move of 8 pixels is 64 eighths, which gives 64 * 8 / 64 = 8 mickeys
// across or 64 * 16 / 64 = 16 down. Reading clears both counters.
void MouseMotion(int& horizontal, int& vertical) {
  // mickeys = pixels * ratio / 8
  horizontal = static_cast<int>(motionHorizontalEighths * ratioHorizontal / 64);
  vertical = static_cast<int>(motionVerticalEighths * ratioVertical / 64);
  motionHorizontalEighths = motionVerticalEighths = 0;
}

void MouseSetRatio(int horizontal, int vertical) {
  // A ratio of zero or less is ignored and the earlier one stays.
  if (horizontal > 0) ratioHorizontal = horizontal;
  if (vertical > 0) ratioVertical = vertical;
}

void PostKey(int character) { keyBytes.push_back(character & 0xFF); }

void PostExtendedKey(int scanCode) {
  // The 0 tells the reader that a scan code follows, so the two bytes must stay together in the
  // queue.
  keyBytes.push_back(0);
  keyBytes.push_back(scanCode & 0xFF);
}

void PostKeyPress(const PcKey& key) {
  switch (key.kind) {
    case PcKey::Kind::kPlain:
      PostKey(key.code);
      break;
    case PcKey::Kind::kExtended:
      PostExtendedKey(key.code);
      break;
    case PcKey::Kind::kBreak:
      RequestUserBreak();
      break;
    case PcKey::Kind::kNone:
      break;
  }
}

void SetMousePresent(bool present) { mousePresent = present; }

void PostMouseMotion(int pixelsRight, int pixelsDown) {
  if (!mousePresent) return;
  motionHorizontalEighths += pixelsRight * 8L;
  motionVerticalEighths += pixelsDown * 8L;
  Deliver(mouse_event::kMoved);
}

void PostMouseButtonRelease(int conditionMask) {
  if (!mousePresent) return;
  Deliver(conditionMask);
}

bool InputPending() { return !keyBytes.empty() || mouseEventPending; }

// Unlike MouseReset this also drops queued keys and the pending mouse event, but it leaves the
// ratios and mousePresent as they are.
void ResetInput() {
  keyBytes.clear();
  handler = nullptr;
  handlerMask = 0;
  motionHorizontalEighths = motionVerticalEighths = 0;
  mouseEventPending = false;
}

}  // namespace solunex::platform
