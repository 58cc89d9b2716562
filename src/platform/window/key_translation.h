// SDL's keyboard events as PC keys: a key going down (its scancode and the modifiers held)
// and typed text, turned into the codes the program reads.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace solunex::platform::window {

// What a key going down means: arrows, Home, End, PgUp, PgDn, Ins, Del (also on the
// keypad with Num Lock off), F1-F10, Ctrl+Left/Right, Shift+Tab and Alt+letter as extended
// keys; Enter, Esc, Backspace, Tab and Ctrl+letter as plain keys; Ctrl+C and Ctrl+Break as
// a break. Keys that type text (letters, digits, space, ...) give kNone: they arrive as
// text.
PcKey TranslateKeyDown(SDL_Scancode scancode, std::uint16_t modifiers);

// Whether the text SDL sends for this key press must be dropped because the key press
// already means a PC key (Alt+letter would type the letter too) or a Ctrl or Alt
// combination that types nothing on the PC.
bool KeyDownHidesText(std::uint16_t modifiers, const PcKey& key);

// Typed text (UTF-8) as plain keys: every character that code page 437 has from 32 up,
// 127 excepted; others are dropped.
std::vector<std::uint8_t> TypedKeys(std::string_view utf8);

}  // namespace solunex::platform::window
