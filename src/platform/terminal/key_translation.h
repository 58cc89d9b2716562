// Terminal keys as PC keys: what curses reports for a key press, turned into the PC code
// the program reads (a plain character, or 0 and a scan code).
#pragma once

#include <string_view>

#include "platform/keys.h"

namespace solunex::platform::terminal {

// A function key as curses reports it: its key code and its terminfo name (keyname()),
// which identifies the keys whose codes differ between terminals (Ctrl+arrows).
PcKey TranslateFunctionKey(int keyCode, std::string_view name);

// A character typed on its own. The Alt+letter form that sets the eighth bit (Alt+a as
// U+00E1) is an Alt key; other characters beyond ASCII mean nothing.
PcKey TranslateCharacter(char32_t character);

// A character that arrived right after Esc: a letter makes Alt+letter; anything else gives
// kNone, and Esc and the character are then two keys.
PcKey TranslateAfterEscape(char32_t character);

}  // namespace solunex::platform::terminal
