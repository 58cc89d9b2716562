// Terminal keys as PC keys: what curses reports for a key press, turned into the PC code
// the program reads (a plain character, or 0 and a scan code).
#pragma once

#include <string_view>

#include "platform/keys.h"

namespace solunex::platform::terminal {

// A function key as curses reports it: its key code and its terminfo name (keyname()),
// which identifies the keys whose codes differ between terminals (Ctrl+arrows).
PcKey TranslateFunctionKey(int keyCode, std::string_view name);

// A character typed on its own. One beyond ASCII is typed text, its code-page-437 byte
// (ñ is 164), or nothing where code page 437 has no place for it from 128 up. Alt comes
// only with Esc before the letter (TranslateAfterEscape): in a UTF-8 terminal a letter
// with the eighth bit set (Alt+a as U+00E1) cannot be told from the accented letter typed.
PcKey TranslateCharacter(char32_t character);

// A character that arrived right after Esc: a letter makes Alt+letter; anything else gives
// kNone, and Esc and the character are then two keys.
PcKey TranslateAfterEscape(char32_t character);

}  // namespace solunex::platform::terminal
