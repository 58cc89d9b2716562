#include "ui/input.h"

#include "platform/input.h"
#include "platform/keys.h"

namespace solunex::ui {
namespace {

bool extendedKey = false;
bool mousePresent = false;
// Written by the mouse event handler, read and cleared by ReadKey and the chart.
int mouseEvent = 0;

void StoreMouseEvent(int conditionMask) {
  mouseEvent = conditionMask;
}

// The arrow key the summed motion stands for, or 0; horizontal motion goes first.
int ArrowFromMotion(int horizontal, int vertical) {
  if (horizontal < -kMickeysPerArrow) return platform::scan::kLeft;
  if (horizontal > kMickeysPerArrow) return platform::scan::kRight;
  if (vertical < -kMickeysPerArrow) return platform::scan::kUp;
  if (vertical > kMickeysPerArrow) return platform::scan::kDown;
  return 0;
}

}  // namespace

int ReadKey(bool mouseArrows) {
  int key = 0;
  int horizontalSum = 0;
  int verticalSum = 0;
  while (true) {
    // Asked first, so that whatever the frontend has pending (keys and mouse events)
    // is delivered before the mouse event is looked at.
    const bool keyWaiting = platform::KeyWaiting();
    if (mouseArrows && mouseEvent == platform::mouse_event::kMoved) {
      int horizontal = 0;
      int vertical = 0;
      platform::MouseMotion(horizontal, vertical);
      horizontalSum += horizontal;
      verticalSum += vertical;
      key = ArrowFromMotion(horizontalSum, verticalSum);
      extendedKey = key != 0;
    }
    if (mouseEvent == platform::mouse_event::kLeftReleased) {
      key = platform::key::kEnter;
      extendedKey = false;
    } else if (mouseEvent == platform::mouse_event::kRightReleased) {
      key = platform::key::kEscape;
      extendedKey = false;
    }
    mouseEvent = 0;
    // A key from the keyboard wins over one made from the mouse in the same pass.
    if (keyWaiting) {
      key = platform::ReadKeyByte();
      extendedKey = key == 0;
      if (extendedKey) key = platform::ReadKeyByte();
    }
    if (key != 0) return key;
    platform::WaitForInput();
  }
}

bool LastKeyExtended() {
  return extendedKey;
}

int MouseEventMask() {
  return mouseEvent;
}

void ClearMouseEvent() {
  mouseEvent = 0;
}

bool MousePresent() {
  return mousePresent;
}

void MouseInit(int conditionMask) {
  mousePresent = platform::MouseReset();
  if (mousePresent) {
    mouseEvent = 0;
    platform::MouseInstallHandler(conditionMask, StoreMouseEvent);
  }
  MouseSetRatio(kMenuMickeysPer8Pixels, kMenuMickeysPer8Pixels);
}

void MouseMotion(int& horizontal, int& vertical) {
  platform::MouseMotion(horizontal, vertical);
}

void MouseSetRatio(int horizontal, int vertical) {
  platform::MouseSetRatio(horizontal, vertical);
}

void ResetInputLayer() {
  extendedKey = false;
  mousePresent = false;
  mouseEvent = 0;
}

}  // namespace solunex::ui
