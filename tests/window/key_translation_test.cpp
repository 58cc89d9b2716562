/*
 * Checks how SDL keyboard input becomes the key codes of a PC. A key press can arrive twice, as a
 * key-down with a scancode and as text, and the three functions share the work so that it counts
 * once. TranslateKeyDown handles the keys that type nothing, KeyDownHidesText tells whether the
 * text that comes with a key-down is to be dropped, and TypedKeys turns the remaining UTF-8 text
 * into code page 437 bytes.
 */
#include "platform/window/key_translation.h"

#include <gtest/gtest.h>

namespace solunex::platform::window {
namespace {

const PcKey kBreak{PcKey::Kind::kBreak, key::kCtrlC};
// The default PcKey stands for a key-down that gives no key of its own.
const PcKey kNothing{};

TEST(TranslateKeyDown, GivesThePcCodes) {
  struct Case {
    SDL_Scancode scancode;
    std::uint16_t modifiers;
    PcKey key;
  };
  // Letters with Alt give the number of the key's position on the keyboard, such as 45 for X,
  // while letters with Ctrl give their place in the alphabet, 1 for A to 26 for Z. Ctrl+C would be
  // 3 by that rule, but it is a break instead. Left and right modifier keys count alike, and Num
  // Lock changes the keypad but not the separate arrow keys.
  const Case cases[] = {
      {SDL_SCANCODE_UP, KMOD_NONE, ExtendedKey(72)},
      {SDL_SCANCODE_DOWN, KMOD_NONE, ExtendedKey(80)},
      {SDL_SCANCODE_LEFT, KMOD_NONE, ExtendedKey(75)},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, ExtendedKey(77)},
      {SDL_SCANCODE_HOME, KMOD_NONE, ExtendedKey(71)},
      {SDL_SCANCODE_END, KMOD_NONE, ExtendedKey(79)},
      {SDL_SCANCODE_PAGEUP, KMOD_NONE, ExtendedKey(73)},
      {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, ExtendedKey(81)},
      {SDL_SCANCODE_INSERT, KMOD_NONE, ExtendedKey(82)},
      {SDL_SCANCODE_DELETE, KMOD_NONE, ExtendedKey(83)},
      {SDL_SCANCODE_LEFT, KMOD_LCTRL, ExtendedKey(115)},
      {SDL_SCANCODE_RIGHT, KMOD_RCTRL, ExtendedKey(116)},
      {SDL_SCANCODE_F1, KMOD_NONE, ExtendedKey(59)},
      {SDL_SCANCODE_F10, KMOD_NONE, ExtendedKey(68)},
      {SDL_SCANCODE_F11, KMOD_NONE, kNothing},
      {SDL_SCANCODE_X, KMOD_LALT, ExtendedKey(45)},
      {SDL_SCANCODE_Q, KMOD_RALT, ExtendedKey(16)},
      {SDL_SCANCODE_E, KMOD_LALT | KMOD_LSHIFT, ExtendedKey(18)},
      {SDL_SCANCODE_H, KMOD_LALT, ExtendedKey(35)},
      {SDL_SCANCODE_D, KMOD_LALT, ExtendedKey(32)},
      {SDL_SCANCODE_5, KMOD_LALT, kNothing},
      {SDL_SCANCODE_RETURN, KMOD_NONE, PlainKey(13)},
      {SDL_SCANCODE_KP_ENTER, KMOD_NONE, PlainKey(13)},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, PlainKey(27)},
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, PlainKey(8)},
      {SDL_SCANCODE_TAB, KMOD_NONE, PlainKey(9)},
      {SDL_SCANCODE_TAB, KMOD_LSHIFT, ExtendedKey(15)},
      {SDL_SCANCODE_C, KMOD_LCTRL, kBreak},
      {SDL_SCANCODE_PAUSE, KMOD_RCTRL, kBreak},
      {SDL_SCANCODE_A, KMOD_LCTRL, PlainKey(1)},
      {SDL_SCANCODE_Z, KMOD_LCTRL, PlainKey(26)},
      // Keys that type: their text brings them.
      {SDL_SCANCODE_A, KMOD_NONE, kNothing},
      {SDL_SCANCODE_A, KMOD_LSHIFT, kNothing},
      {SDL_SCANCODE_SPACE, KMOD_NONE, kNothing},
      {SDL_SCANCODE_1, KMOD_NONE, kNothing},
      // The keypad moves the cursor with Num Lock off and types digits with it on.
      {SDL_SCANCODE_KP_8, KMOD_NONE, ExtendedKey(72)},
      {SDL_SCANCODE_KP_3, KMOD_NONE, ExtendedKey(81)},
      {SDL_SCANCODE_KP_PERIOD, KMOD_NONE, ExtendedKey(83)},
      {SDL_SCANCODE_KP_8, KMOD_NUM, kNothing},
      {SDL_SCANCODE_UP, KMOD_NUM, ExtendedKey(72)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TranslateKeyDown(c.scancode, c.modifiers), c.key)
        << SDL_GetScancodeName(c.scancode) << " with modifiers " << c.modifiers;
  }
}

TEST(KeyDownHidesText, WhenTheKeyMeansAPcKeyOrHoldsCtrlOrAlt) {
  EXPECT_TRUE(KeyDownHidesText(KMOD_LALT, ExtendedKey(45)));
  // Alt hides the text even when the key itself means nothing, as with Alt+5; otherwise the digit
  // would still be typed.
  EXPECT_TRUE(KeyDownHidesText(KMOD_LALT, kNothing));
  EXPECT_TRUE(KeyDownHidesText(KMOD_LCTRL, kNothing));
  EXPECT_TRUE(KeyDownHidesText(KMOD_NONE, PlainKey(13)));
  EXPECT_FALSE(KeyDownHidesText(KMOD_NONE, kNothing));
  // Shift, Num Lock and Caps Lock only change which character is typed, so its text has to get
  // through.
  EXPECT_FALSE(KeyDownHidesText(KMOD_LSHIFT | KMOD_NUM | KMOD_CAPS, kNothing));
}

TEST(TypedKeys, CodePage437WhereItHasTheCharacter) {
  struct Case {
    const char* text;
    std::vector<std::uint8_t> keys;
  };
  // A character without a typed code gives no key at all, not a substitute. Byte 4 has to be left
  // out because, as a plain key, it could not be told from Ctrl+D, the fourth letter.
  const Case cases[] = {
      {"a", {'a'}},
      {"Hi 7!", {'H', 'i', ' ', '7', '!'}},
      {"\xC3\xA9", {130}},               // é
      {"\xC3\xB1\xC2\xB0", {164, 248}},  // ñ °
      {"\xE2\x82\xAC", {}},              // € is not in code page 437
      {"\xE2\x99\xA6", {}},              // ♦ is byte 4, not a typed character
      {"\xE2\x8C\x82", {}},              // ⌂ is byte 127
      {"\xC3", {}},                      // a sequence cut short
  };
  for (const Case& c : cases) EXPECT_EQ(TypedKeys(c.text), c.keys) << c.text;
}

}  // namespace
}  // namespace solunex::platform::window
