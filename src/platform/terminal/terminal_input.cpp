#include "platform/terminal/terminal_input.h"

#include <curses.h>

#include "platform/frontend.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/terminal/key_translation.h"
#include "platform/terminal/terminal_output.h"

namespace solunex::platform::terminal {
namespace {

constexpr const char* kMotionReportingOn = "\033[?1003h";
constexpr const char* kMotionReportingOff = "\033[?1003l";

// Posts a key; returns whether it counts as delivered input.
bool Post(const PcKey& key, bool discard) {
  switch (key.kind) {
    case PcKey::Kind::kBreak:
      RequestUserBreak();
      return true;
    case PcKey::Kind::kPlain:
      if (!discard) PostKey(key.code);
      return !discard;
    case PcKey::Kind::kExtended:
      if (!discard) PostExtendedKey(key.code);
      return !discard;
    case PcKey::Kind::kNone:
      break;
  }
  return false;
}

}  // namespace

TerminalInput::TerminalInput() {
  mouse_ = StartMouse();
  SetMousePresent(mouse_);
}

TerminalInput::~TerminalInput() {
  StopMouse();
  SetMousePresent(false);
}

void TerminalInput::SuspendMouse() {
  StopMouse();
}

void TerminalInput::ResumeMouse() {
  if (mouse_) mouse_ = StartMouse();
  SetMousePresent(mouse_);
}

void TerminalInput::SetMouseCellScale(CellScale horizontal, CellScale vertical) {
  horizontalScale_ = horizontal;
  verticalScale_ = vertical;
}

bool TerminalInput::Read(bool discard) {
  bool delivered = false;
  for (;;) {
    wint_t input = 0;
    const int result = get_wch(&input);
    if (result == ERR) return delivered;
    if (result == KEY_CODE_YES) {
      delivered = ReadFunctionKey(static_cast<int>(input), discard) || delivered;
    } else {
      delivered = ReadCharacter(input, discard) || delivered;
    }
  }
}

bool TerminalInput::StartMouse() {
  havePointer_ = false;
  mouseStarted_ = mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0;
  if (!mouseStarted_) return false;
  // Presses and releases as they come, not merged into clicks.
  mouseinterval(0);
  // Curses sends its own mouse set-up with the next refresh, and that would turn motion
  // reporting off again: let it go out first.
  refresh();
  SendToTerminal(kMotionReportingOn);
  return true;
}

void TerminalInput::StopMouse() {
  if (!mouseStarted_) return;
  SendToTerminal(kMotionReportingOff);
  mouseStarted_ = false;
}

bool TerminalInput::ReadMouse(bool discard) {
  MEVENT event;
  if (getmouse(&event) != OK) return false;
  const int pixelsRight = havePointer_ ? horizontalScale_.PicturePixelsAt(event.x) -
                                             horizontalScale_.PicturePixelsAt(pointerColumn_)
                                       : 0;
  const int pixelsDown = havePointer_ ? verticalScale_.PicturePixelsAt(event.y) -
                                            verticalScale_.PicturePixelsAt(pointerRow_)
                                      : 0;
  havePointer_ = true;
  pointerColumn_ = event.x;
  pointerRow_ = event.y;
  if (discard) return false;
  bool delivered = false;
  if (pixelsRight != 0 || pixelsDown != 0) {
    PostMouseMotion(pixelsRight, pixelsDown);
    delivered = true;
  }
  struct Release {
    mmask_t button;
    int conditionMask;
  };
  // A click is a press and its release that curses has merged: with click resolution off
  // it still merges the two when both reports are waiting in one read (a busy program).
  // Its release counts.
  static constexpr Release kReleases[] = {
      {BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED,
       mouse_event::kLeftReleased},
      {BUTTON3_RELEASED | BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED,
       mouse_event::kRightReleased},
      {BUTTON2_RELEASED | BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED,
       mouse_event::kMiddleReleased},
  };
  for (const Release& release : kReleases) {
    if ((event.bstate & release.button) == 0) continue;
    PostMouseButtonRelease(release.conditionMask);
    delivered = true;
  }
  return delivered;
}

bool TerminalInput::ReadFunctionKey(int keyCode, bool discard) {
  if (keyCode == KEY_MOUSE) return ReadMouse(discard);
  // KEY_RESIZE needs nothing here: the window size change is followed on its signal.
  return Post(TranslateFunctionKey(keyCode, keyname(keyCode)), discard);
}

// Esc: Alt+letter when a letter follows at once (within the escape delay), else Esc alone
// and whatever followed as a key of its own.
bool TerminalInput::ReadAfterEscape(bool discard) {
  wint_t next = 0;
  const int result = get_wch(&next);
  if (result == OK) {
    const PcKey alt = TranslateAfterEscape(next);
    if (alt.kind != PcKey::Kind::kNone) return Post(alt, discard);
  }
  const bool escape = Post({PcKey::Kind::kPlain, key::kEscape}, discard);
  if (result == OK) return ReadCharacter(next, discard) || escape;
  if (result == KEY_CODE_YES) return ReadFunctionKey(static_cast<int>(next), discard) || escape;
  return escape;
}

bool TerminalInput::ReadCharacter(char32_t character, bool discard) {
  if (character == key::kEscape) return ReadAfterEscape(discard);
  return Post(TranslateCharacter(character), discard);
}

const char* MouseOffText() {
  return "\033[?1003l\033[?1002l\033[?1000l\033[?1006l";
}

}  // namespace solunex::platform::terminal
