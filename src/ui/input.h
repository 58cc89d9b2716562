// Keys and the mouse as menus and dialogs read them. ReadKey returns one key code:
// a plain key's character, or an extended key's scan code with LastKeyExtended() set.
// Mouse movement can stand for arrow keys (more than 30 mickeys in one direction), the
// left button's release for Enter and the right button's release for Esc.
#pragma once

namespace solunex::ui {

// Mickeys of motion that make one arrow key.
constexpr int kMickeysPerArrow = 30;
// The menus' mouse scale, set by MouseInit.
constexpr int kMenuMickeysPer8Pixels = 48;

// Waits for and returns one key, never 0; with mouseArrows, mouse movement gives
// arrow keys.
int ReadKey(bool mouseArrows);
// Whether the key ReadKey returned last was an extended key (or a mouse arrow).
bool LastKeyExtended();

// The condition mask of the latest mouse event (1 movement, 4 left, 16 right, 64
// middle released), 0 when none since the last clear.
int MouseEventMask();
void ClearMouseEvent();

bool MousePresent();
// Resets the mouse, records whether one is present, listens for the events of the
// condition mask (0 listens for none) and sets 48 mickeys per 8 pixels both ways.
void MouseInit(int conditionMask);
// Mickeys moved since the last call.
void MouseMotion(int& horizontal, int& vertical);
// Mickeys per 8 pixels.
void MouseSetRatio(int horizontal, int vertical);

// No mouse, no event, a plain last key (tests).
void ResetInputLayer();

}  // namespace solunex::ui
