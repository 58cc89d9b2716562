/*
 * Maps what curses reads to PC keys: key codes through a table, the F keys by arithmetic, two Ctrl
 * keys by name and characters by range, with a character after Esc taken as Alt and that letter.
 * An empty PcKey is the answer for input that has no PC key.
 */
#include "platform/terminal/key_translation.h"

#include <curses.h>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace solunex::platform::terminal {
namespace {

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstBeyondAscii = 0x80;

PcKey AltLetterKey(char32_t character) {
  // Checked before the cast to char, which would cut U+0141 down to 41h and take it for the letter
  // A.
  if (character >= kFirstBeyondAscii) return {};
  const int scanCode = scan::AltLetter(static_cast<char>(character));
  return scanCode != 0 ? ExtendedKey(scanCode) : PcKey{};
}

}  // namespace

PcKey TranslateFunctionKey(int keyCode, std::string_view name) {
  struct Entry {
    int keyCode;
    PcKey key;
  };
  static const Entry kTable[] = {
      {KEY_UP, ExtendedKey(scan::kUp)},
      {KEY_DOWN, ExtendedKey(scan::kDown)},
      {KEY_LEFT, ExtendedKey(scan::kLeft)},
      {KEY_RIGHT, ExtendedKey(scan::kRight)},
      {KEY_HOME, ExtendedKey(scan::kHome)},
      {KEY_END, ExtendedKey(scan::kEnd)},
      {KEY_PPAGE, ExtendedKey(scan::kPageUp)},
      {KEY_NPAGE, ExtendedKey(scan::kPageDown)},
      {KEY_IC, ExtendedKey(scan::kInsert)},
      {KEY_DC, ExtendedKey(scan::kDelete)},
      {KEY_BTAB, ExtendedKey(scan::kShiftTab)},
      {KEY_BACKSPACE, PlainKey(key::kBackspace)},
      {KEY_ENTER, PlainKey(key::kEnter)},
      // The corners of the keypad, as some terminals send them.
      {KEY_A1, ExtendedKey(scan::kHome)},
      {KEY_A3, ExtendedKey(scan::kPageUp)},
      {KEY_C1, ExtendedKey(scan::kEnd)},
      {KEY_C3, ExtendedKey(scan::kPageDown)},
  };
  for (const Entry& entry : kTable) {
    if (entry.keyCode == keyCode) return entry.key;
  }
  if (keyCode >= KEY_F(1) && keyCode <= KEY_F(10)) {
    // The F keys' scan codes follow one another, as do the curses codes: F3 gives kF1 + 2.
    return ExtendedKey(scan::kF1 + keyCode - KEY_F(1));
  }
  // Curses has no fixed code for Ctrl with an arrow key; such codes are handed out at run time, so
  // these keys are known by capability name.
  if (name == "kLFT5") return ExtendedKey(scan::kCtrlLeft);
  if (name == "kRIT5") return ExtendedKey(scan::kCtrlRight);
  return {};
}

PcKey TranslateCharacter(char32_t character) {
  // Must come before the range test below, which would pass Ctrl-C on as a plain key.
  if (character == key::kCtrlC) return {PcKey::Kind::kBreak, key::kCtrlC};
  if (character == kDelete) return PlainKey(key::kBackspace);
  if (character >= 1 && character < kDelete) return PlainKey(static_cast<int>(character));
  // Only 0 is left below 80h at this point, and it is no key.
  if (character < kFirstBeyondAscii) return {};
  // A letter beyond ASCII is typed text: its byte of code page 437 where it has one from
  // 128 up (the glyphs of the control range are no keys).
  const int byte = UnicodeToCp437(character);
  return byte >= static_cast<int>(kFirstBeyondAscii) ? PlainKey(byte) : PcKey{};
}

PcKey TranslateAfterEscape(char32_t character) {
  return AltLetterKey(character);
}

}  // namespace solunex::platform::terminal
