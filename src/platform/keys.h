// PC keyboard codes: plain keys are their character code; extended keys arrive as 0
// followed by one of these scan codes.
#pragma once

namespace solunex::platform {

namespace key {
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kCtrlC = 3;
}  // namespace key

namespace scan {
constexpr int kUp = 72;
constexpr int kDown = 80;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kHome = 71;
constexpr int kEnd = 79;
constexpr int kPageUp = 73;
constexpr int kPageDown = 81;
constexpr int kInsert = 82;
constexpr int kDelete = 83;
constexpr int kCtrlLeft = 115;
constexpr int kCtrlRight = 116;
constexpr int kShiftTab = 15;
constexpr int kF1 = 59;  // F1..F10 are 59..68
constexpr int kF10 = 68;
constexpr int kAltQ = 16;
constexpr int kAltE = 18;
constexpr int kAltH = 35;
constexpr int kAltX = 45;
constexpr int kAltD = 32;

// Scan code of Alt with a letter 'A'..'Z', or 0 for anything else.
int AltLetter(char letter);
}  // namespace scan

// One key press as a frontend reports it to the program.
struct PcKey {
  enum class Kind {
    kNone,      // means nothing on the PC keyboard
    kPlain,     // the character code
    kExtended,  // 0, then the scan code
    kBreak,     // Ctrl+C or Ctrl+Break
  };
  Kind kind = Kind::kNone;
  int code = 0;
  bool operator==(const PcKey&) const = default;
};

constexpr PcKey PlainKey(int code) {
  return {PcKey::Kind::kPlain, code};
}
constexpr PcKey ExtendedKey(int scanCode) {
  return {PcKey::Kind::kExtended, scanCode};
}

}  // namespace solunex::platform
