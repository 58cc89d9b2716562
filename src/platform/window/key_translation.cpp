/*
 * Sorts keyboard input into two routes so that one press is not counted twice. TranslateKeyDown
 * handles keys with a PC code of their own and returns kNone for the rest, while TypedKeys turns
 * text into code page 437 bytes. KeyDownHidesText takes the translated key and tells whether the
 * text of the same press has to be dropped, so translation comes first. Nothing is remembered
 * between calls.
 */
#include "platform/window/key_translation.h"

#include "platform/cp437.h"

namespace solunex::platform::window {
namespace {

constexpr int kFirstTypedByte = 32;
constexpr int kDeleteByte = 127;
constexpr int kFunctionKeys = 10;

// The scancodes SDL_SCANCODE_A..Z run in alphabetical order.
char LetterOf(SDL_Scancode scancode) {
  // Zero stands for "not a letter". A scancode names the key's place on the keyboard, so the
  // letter does not follow the user's layout.
  if (scancode < SDL_SCANCODE_A || scancode > SDL_SCANCODE_Z) return 0;
  return static_cast<char>('A' + (scancode - SDL_SCANCODE_A));
}

// The cursor and editing keys, on their own block and on the keypad.
PcKey MovementKey(SDL_Scancode scancode, bool numLock) {
  struct Entry {
    SDL_Scancode scancode;
    int scanCode;
    bool keypad;  // a keypad key: a digit or the point while Num Lock is on
  };
  static constexpr Entry kTable[] = {
      {SDL_SCANCODE_UP, scan::kUp, false},         {SDL_SCANCODE_DOWN, scan::kDown, false},
      {SDL_SCANCODE_LEFT, scan::kLeft, false},     {SDL_SCANCODE_RIGHT, scan::kRight, false},
      {SDL_SCANCODE_HOME, scan::kHome, false},     {SDL_SCANCODE_END, scan::kEnd, false},
      {SDL_SCANCODE_PAGEUP, scan::kPageUp, false}, {SDL_SCANCODE_PAGEDOWN, scan::kPageDown, false},
      {SDL_SCANCODE_INSERT, scan::kInsert, false}, {SDL_SCANCODE_DELETE, scan::kDelete, false},
      {SDL_SCANCODE_KP_8, scan::kUp, true},        {SDL_SCANCODE_KP_2, scan::kDown, true},
      {SDL_SCANCODE_KP_4, scan::kLeft, true},      {SDL_SCANCODE_KP_6, scan::kRight, true},
      {SDL_SCANCODE_KP_7, scan::kHome, true},      {SDL_SCANCODE_KP_1, scan::kEnd, true},
      {SDL_SCANCODE_KP_9, scan::kPageUp, true},    {SDL_SCANCODE_KP_3, scan::kPageDown, true},
      {SDL_SCANCODE_KP_0, scan::kInsert, true},    {SDL_SCANCODE_KP_PERIOD, scan::kDelete, true},
  };
  for (const Entry& entry : kTable) {
    if (entry.scancode != scancode) continue;
    // The digit or point arrives as text; a movement key returned as well would make
    // KeyDownHidesText drop it.
    if (entry.keypad && numLock) return {};
    return ExtendedKey(entry.scanCode);
  }
  return {};
}

}  // namespace

PcKey TranslateKeyDown(SDL_Scancode scancode, std::uint16_t modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  const char letter = LetterOf(scancode);
  // Alt is decided before everything else: Ctrl+Alt+C gives the Alt+letter key and not a break,
  // and Alt+F1 gives kNone.
  if (alt) return letter != 0 ? ExtendedKey(scan::AltLetter(letter)) : PcKey{};
  // This has to precede the general Ctrl+letter case, which would return C as plain key 3 instead
  // of a break.
  if (ctrl && letter == 'C') return {PcKey::Kind::kBreak, key::kCtrlC};
  if (ctrl && scancode == SDL_SCANCODE_PAUSE) return {PcKey::Kind::kBreak, key::kCtrlC};
  // Letters become control codes 1 to 26: Ctrl+A is 1 and Ctrl+H is 8.
  if (ctrl && letter != 0) return PlainKey(letter - 'A' + 1);
  if (ctrl && scancode == SDL_SCANCODE_LEFT) return ExtendedKey(scan::kCtrlLeft);
  if (ctrl && scancode == SDL_SCANCODE_RIGHT) return ExtendedKey(scan::kCtrlRight);
  // The upper bound is exclusive, so F10 is the last key taken and F11 falls through to kNone.
  if (scancode >= SDL_SCANCODE_F1 && scancode < SDL_SCANCODE_F1 + kFunctionKeys)
    return ExtendedKey(scan::kF1 + (scancode - SDL_SCANCODE_F1));
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
      return PlainKey(key::kEnter);
    case SDL_SCANCODE_ESCAPE:
      return PlainKey(key::kEscape);
    case SDL_SCANCODE_BACKSPACE:
      return PlainKey(key::kBackspace);
    case SDL_SCANCODE_TAB:
      return shift ? ExtendedKey(scan::kShiftTab) : PlainKey(key::kTab);
    default:
      return MovementKey(scancode, (modifiers & KMOD_NUM) != 0);
  }
}

bool KeyDownHidesText(std::uint16_t modifiers, const PcKey& key) {
  // The modifiers are tested as well because Alt+5, for example, translates to kNone and its text
  // would otherwise get through.
  return key.kind != PcKey::Kind::kNone || (modifiers & (KMOD_CTRL | KMOD_ALT)) != 0;
}

std::vector<std::uint8_t> TypedKeys(std::string_view utf8) {
  std::vector<std::uint8_t> keys;
  for (const char32_t codePoint : DecodeUtf8(utf8)) {
    const int byte = UnicodeToCp437(codePoint);
    // Codes below 32 are left to TranslateKeyDown, which already reports keys such as Enter and
    // Tab. Bytes from 128 up pass: é is 130.
    if (byte >= kFirstTypedByte && byte != kDeleteByte)
      keys.push_back(static_cast<std::uint8_t>(byte));
  }
  return keys;
}

}  // namespace solunex::platform::window
