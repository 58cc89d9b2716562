#include "platform/terminal/key_translation.h"

#include <curses.h>

#include "platform/keys.h"

namespace solunex::platform::terminal {
namespace {

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kMetaBit = 0x80;

PcKey Plain(int code) {
  return {PcKey::Kind::kPlain, code};
}
PcKey Extended(int scanCode) {
  return {PcKey::Kind::kExtended, scanCode};
}

PcKey AltLetterKey(char32_t character) {
  if (character > 0x7F) return {};
  const int scanCode = scan::AltLetter(static_cast<char>(character));
  return scanCode != 0 ? Extended(scanCode) : PcKey{};
}

}  // namespace

PcKey TranslateFunctionKey(int keyCode, std::string_view name) {
  struct Entry {
    int keyCode;
    PcKey key;
  };
  static const Entry kTable[] = {
      {KEY_UP, Extended(scan::kUp)},
      {KEY_DOWN, Extended(scan::kDown)},
      {KEY_LEFT, Extended(scan::kLeft)},
      {KEY_RIGHT, Extended(scan::kRight)},
      {KEY_HOME, Extended(scan::kHome)},
      {KEY_END, Extended(scan::kEnd)},
      {KEY_PPAGE, Extended(scan::kPageUp)},
      {KEY_NPAGE, Extended(scan::kPageDown)},
      {KEY_IC, Extended(scan::kInsert)},
      {KEY_DC, Extended(scan::kDelete)},
      {KEY_BTAB, Extended(scan::kShiftTab)},
      {KEY_BACKSPACE, Plain(key::kBackspace)},
      {KEY_ENTER, Plain(key::kEnter)},
      // The corners of the keypad, as some terminals send them.
      {KEY_A1, Extended(scan::kHome)},
      {KEY_A3, Extended(scan::kPageUp)},
      {KEY_C1, Extended(scan::kEnd)},
      {KEY_C3, Extended(scan::kPageDown)},
  };
  for (const Entry& entry : kTable) {
    if (entry.keyCode == keyCode) return entry.key;
  }
  if (keyCode >= KEY_F(1) && keyCode <= KEY_F(10)) {
    return Extended(scan::kF1 + keyCode - KEY_F(1));
  }
  if (name == "kLFT5") return Extended(scan::kCtrlLeft);
  if (name == "kRIT5") return Extended(scan::kCtrlRight);
  return {};
}

PcKey TranslateCharacter(char32_t character) {
  if (character == key::kCtrlC) return {PcKey::Kind::kBreak, key::kCtrlC};
  if (character == kDelete) return Plain(key::kBackspace);
  if (character >= 1 && character < kDelete) return Plain(static_cast<int>(character));
  if (character > kMetaBit && character <= 0xFF) return AltLetterKey(character - kMetaBit);
  return {};
}

PcKey TranslateAfterEscape(char32_t character) {
  return AltLetterKey(character);
}

}  // namespace solunex::platform::terminal
