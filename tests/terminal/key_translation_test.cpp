#include "platform/terminal/key_translation.h"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/keys.h"

namespace solunex::platform::terminal {
namespace {

constexpr PcKey Plain(int code) {
  return {PcKey::Kind::kPlain, code};
}
constexpr PcKey Extended(int scanCode) {
  return {PcKey::Kind::kExtended, scanCode};
}
// The default PcKey is the expected answer for input that gives the program no key.
constexpr PcKey kNothing{};

// Function keys are looked up with both their code and their name. The pairs with equal names and
// different codes, such as 553 and 550 for kLFT5, need the same result.
TEST(TranslateFunctionKey, GivesThePcScanCodes) {
  const struct {
    int keyCode;
    const char* name;
    PcKey key;
  } cases[] = {
      {KEY_UP, "KEY_UP", Extended(72)},
      {KEY_DOWN, "KEY_DOWN", Extended(80)},
      {KEY_LEFT, "KEY_LEFT", Extended(75)},
      {KEY_RIGHT, "KEY_RIGHT", Extended(77)},
      {KEY_HOME, "KEY_HOME", Extended(71)},
      {KEY_END, "KEY_END", Extended(79)},
      {KEY_PPAGE, "KEY_PPAGE", Extended(73)},
      {KEY_NPAGE, "KEY_NPAGE", Extended(81)},
      {KEY_IC, "KEY_IC", Extended(82)},
      {KEY_DC, "KEY_DC", Extended(83)},
      {KEY_F(1), "KEY_F(1)", Extended(59)},
      {KEY_F(10), "KEY_F(10)", Extended(68)},
      {KEY_BTAB, "KEY_BTAB", Extended(15)},
      {KEY_BACKSPACE, "KEY_BACKSPACE", Plain(8)},
      {KEY_ENTER, "KEY_ENTER", Plain(13)},
      // Ctrl+arrows have no fixed code; their terminfo names tell them.
      {553, "kLFT5", Extended(115)},
      {550, "kLFT5", Extended(115)},
      {568, "kRIT5", Extended(116)},
      {565, "kRIT5", Extended(116)},
      // Keys the PC program never sees.
      {KEY_F(11), "KEY_F(11)", kNothing},
      {560, "kNXT5", kNothing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TranslateFunctionKey(c.keyCode, c.name), c.key) << c.name;
  }
}

TEST(TranslateCharacter, GivesPlainCodesCodePage437LettersAndTheBreak) {
  const struct {
    char32_t character;
    PcKey key;
  } cases[] = {
      {U'a', Plain('a')},
      {U'~', Plain('~')},
      {U' ', Plain(' ')},
      {U'\r', Plain(13)},
      {U'\t', Plain(9)},
      {U'\b', Plain(8)},
      {0x7F, Plain(8)},  // the Backspace of most terminals
      {U'\x1B', Plain(27)},
      {3, {PcKey::Kind::kBreak, 3}},
      // Letters beyond ASCII are typed text, as their code-page-437 bytes, never Alt
      // keys (U+00F1 is also the eighth-bit form of Alt+q).
      {U'ñ', Plain(164)},
      {U'á', Plain(160)},
      {U'É', Plain(144)},
      {U'Ø', kNothing},  // code page 437 has no place for it
      {0xB1, Plain(241)},  // ±
      {0, kNothing},
      {U'☺', kNothing},  // a glyph of the control range is no key
      {U'⌂', kNothing},
      {U'€', kNothing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TranslateCharacter(c.character), c.key) << "U+" << std::hex << int(c.character);
  }
}

// Upper and lower case give the same Alt key. A digit, a second Escape, '[' and a character with
// the eighth bit set give nothing, so the Escape before them has to be treated as a key of its
// own.
TEST(TranslateAfterEscape, LettersAreAltKeysOthersStandAlone) {
  EXPECT_EQ(TranslateAfterEscape(U'x'), Extended(scan::kAltX));
  EXPECT_EQ(TranslateAfterEscape(U'X'), Extended(scan::kAltX));
  EXPECT_EQ(TranslateAfterEscape(U'q'), Extended(scan::kAltQ));
  EXPECT_EQ(TranslateAfterEscape(U'1'), kNothing);
  EXPECT_EQ(TranslateAfterEscape(U'\x1B'), kNothing);
  EXPECT_EQ(TranslateAfterEscape(U'['), kNothing);
  EXPECT_EQ(TranslateAfterEscape(0xE1), kNothing);
}

}  // namespace
}  // namespace solunex::platform::terminal
