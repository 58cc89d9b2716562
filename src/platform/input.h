// Keyboard and mouse as the program sees them. Frontends post what the user does;
// the program asks whether a key is waiting and reads it, and reads the mouse's
// motion counters. The mouse event handler is called with each event's condition
// mask (1 movement, 4 left released, 16 right released, 64 middle released).
#pragma once

#include <cstdint>

#include "platform/keys.h"

namespace solunex::platform {

// --- keyboard ---
// Whether a key is waiting. Lets the frontend deliver pending input first, without
// blocking.
bool KeyWaiting();
// One key byte without echo: a plain key's code, or 0 and then the scan code.
// Blocks until a key arrives.
int ReadKeyByte();
// Blocks until a key, a mouse event or a user break is waiting.
void WaitForInput();

// --- mouse ---
namespace mouse_event {
constexpr int kMoved = 1;
constexpr int kLeftReleased = 4;
constexpr int kRightReleased = 16;
constexpr int kMiddleReleased = 64;
}  // namespace mouse_event

using MouseHandler = void (*)(int conditionMask);

// Reset: answers whether a mouse is present and clears handler and counters.
bool MouseReset();
void MouseInstallHandler(int conditionMask, MouseHandler handler);
// Mickeys moved since the last call, held within the range of int.
void MouseMotion(int& horizontal, int& vertical);
// Mickeys per 8 pixels, horizontally and vertically.
void MouseSetRatio(int horizontal, int vertical);

// --- what frontends call ---
void PostKey(int character);         // plain key, 1..255
void PostExtendedKey(int scanCode);  // 0 then the scan code
// A key press: its code, or for kBreak a user break (RequestUserBreak, which throws
// QuitRequest outside the chart); nothing for kNone.
void PostKeyPress(const PcKey& key);
void SetMousePresent(bool present);
// Motion in pixels of the 640 x 200 text-mode mouse plane (a cell is 8 x 8).
void PostMouseMotion(int pixelsRight, int pixelsDown);
void PostMouseButtonRelease(int conditionMask);
bool InputPending();

// Empties the key queue and forgets mouse state (tests and start-up).
void ResetInput();

}  // namespace solunex::platform
