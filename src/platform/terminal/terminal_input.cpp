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

bool mouseStarted = false;

bool havePointer = false;
int pointerColumn = 0;
int pointerRow = 0;
CellScale horizontalScale = kTextCellScale;
CellScale verticalScale = kTextCellScale;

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

bool ReadMouse(bool discard) {
  MEVENT event;
  if (getmouse(&event) != OK) return false;
  const int pixelsRight = havePointer ? horizontalScale.PicturePixelsAt(event.x) -
                                            horizontalScale.PicturePixelsAt(pointerColumn)
                                      : 0;
  const int pixelsDown = havePointer ? verticalScale.PicturePixelsAt(event.y) -
                                           verticalScale.PicturePixelsAt(pointerRow)
                                     : 0;
  havePointer = true;
  pointerColumn = event.x;
  pointerRow = event.y;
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
  static constexpr Release kReleases[] = {
      {BUTTON1_RELEASED, mouse_event::kLeftReleased},
      {BUTTON3_RELEASED, mouse_event::kRightReleased},
      {BUTTON2_RELEASED, mouse_event::kMiddleReleased},
  };
  for (const Release& release : kReleases) {
    if ((event.bstate & release.button) == 0) continue;
    PostMouseButtonRelease(release.conditionMask);
    delivered = true;
  }
  return delivered;
}

bool ReadFunctionKey(int keyCode, bool discard) {
  if (keyCode == KEY_MOUSE) return ReadMouse(discard);
  // KEY_RESIZE needs nothing here: the window size change is followed on its signal.
  return Post(TranslateFunctionKey(keyCode, keyname(keyCode)), discard);
}

bool ReadCharacter(char32_t character, bool discard);

// Esc: Alt+letter when a letter follows at once (within the escape delay), else Esc alone
// and whatever followed as a key of its own.
bool ReadAfterEscape(bool discard) {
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

bool ReadCharacter(char32_t character, bool discard) {
  if (character == key::kEscape) return ReadAfterEscape(discard);
  return Post(TranslateCharacter(character), discard);
}

}  // namespace

bool StartMouse() {
  havePointer = false;
  mouseStarted = mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0;
  if (!mouseStarted) return false;
  // Presses and releases as they come, not merged into clicks.
  mouseinterval(0);
  // Curses sends its own mouse set-up with the next refresh, and that would turn motion
  // reporting off again: let it go out first.
  refresh();
  SendToTerminal(kMotionReportingOn);
  return true;
}

void StopMouse() {
  if (!mouseStarted) return;
  SendToTerminal(kMotionReportingOff);
  mouseStarted = false;
}

void SetMouseCellScale(CellScale horizontal, CellScale vertical) {
  horizontalScale = horizontal;
  verticalScale = vertical;
}

const char* MouseOffText() {
  return "\033[?1003l\033[?1002l\033[?1000l\033[?1006l";
}

bool ReadTerminalInput(bool discard) {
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

}  // namespace solunex::platform::terminal
