/*
 * Collects what frontends post and hands it to the program. Keys become single bytes in one queue,
 * and mouse motion adds up in two counters until MouseMotion reads and zeroes them. A reader that
 * finds the queue empty gives the current frontend a turn to post. Mouse events also call the
 * installed handler at once, within the posting call.
 */
#include "platform/input.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>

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
std::int64_t motionHorizontalEighths = 0;
std::int64_t motionVerticalEighths = 0;
bool mouseEventPending = false;

// Motion in pixel eighths as mickeys at a ratio (mickeys per 8 pixels): pixels * ratio
// / 8, truncated toward zero as integers would be (exactly so below 2^53), and held
// within the range of int however far the mouse went.
int ToMickeys(std::int64_t eighths, int ratio) {
  // Dividing by 64 undoes both the eighths and the ratio's 8 pixels: 3 pixels are 24 eighths, and
  // at ratio 16 that is 24 * 16 / 64 = 6 mickeys.
  const double mickeys = static_cast<double>(eighths) * ratio / 64;
  return static_cast<int>(std::clamp<double>(mickeys, std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
}

void Deliver(int mask) {
  // Set before the handler is tested, so an event that no handler wants still ends WaitForInput.
  mouseEventPending = true;
  if (handler != nullptr && (mask & handlerMask) != 0) handler(mask);
}

}  // namespace

bool KeyWaiting() {
  if (keyBytes.empty()) CurrentFrontend().PollInput(false);
  return !keyBytes.empty();
}

// A poll may return without a key, so the loop asks again. An extended key takes two calls, the 0
// first.
int ReadKeyByte() {
  while (keyBytes.empty()) CurrentFrontend().PollInput(true);
  const int byte = keyBytes.front();
  keyBytes.pop_front();
  return byte;
}

void WaitForInput() {
  while (keyBytes.empty() && !mouseEventPending && !UserBreakPending())
    CurrentFrontend().PollInput(true);
  // Uses up the mouse event but leaves key bytes queued, so the next call returns at once while a
  // key is unread.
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

void MouseMotion(int& horizontal, int& vertical) {
  horizontal = ToMickeys(motionHorizontalEighths, ratioHorizontal);
  vertical = ToMickeys(motionVerticalEighths, ratioVertical);
  motionHorizontalEighths = motionVerticalEighths = 0;
}

void MouseSetRatio(int horizontal, int vertical) {
  if (horizontal > 0) ratioHorizontal = horizontal;
  if (vertical > 0) ratioVertical = vertical;
}

void PostKey(int character) { keyBytes.push_back(character & 0xFF); }

void PostExtendedKey(int scanCode) {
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
  // Widened before multiplying so that the product cannot overflow int, and added before Deliver
  // so that a handler calling MouseMotion sees this motion.
  motionHorizontalEighths += std::int64_t{pixelsRight} * 8;
  motionVerticalEighths += std::int64_t{pixelsDown} * 8;
  Deliver(mouse_event::kMoved);
}

void PostMouseButtonRelease(int conditionMask) {
  if (!mousePresent) return;
  Deliver(conditionMask);
}

bool InputPending() { return !keyBytes.empty() || mouseEventPending; }

void ResetInput() {
  keyBytes.clear();
  handler = nullptr;
  handlerMask = 0;
  motionHorizontalEighths = motionVerticalEighths = 0;
  mouseEventPending = false;
}

}  // namespace solunex::platform
