/*
 * Checks how text from outside is made fit to show in a message. EscapedForMessage writes control
 * bytes, invisible steering characters and broken UTF-8 as \x escapes, and can cut after a count
 * of characters. QuotedForMessage adds quotes around such a cut text, and MessageWithUserTexts
 * applies the cut only to the parts of a message that the user supplied.
 */
#include "output/message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace solunex::output {
namespace {

struct EscapeCase {
  const char* what;
  // A std::string and not a char pointer, because one case holds a NUL in its middle and needs its
  // explicit length.
  std::string text;
  std::string shown;
};

TEST(EscapedForMessage, EscapesWhatSteersATerminalAndBytesThatAreNoCharacter) {
  // A backslash is doubled, so a typed \x1b stays distinct from an escaped ESC byte. Well-formed
  // UTF-8 is escaped as well when it steers the display, one escape for each of its bytes. Some
  // literals are split because a hex escape would otherwise swallow the digits or letters after
  // it.
  const EscapeCase cases[] = {
      {"plain", "Hartford, Hartford F-H", "Hartford, Hartford F-H"},
      {"title and clear screen", "Hart\x1b]0;pwned\a\x1b[2Jford",
       "Hart\\x1b]0;pwned\\x07\\x1b[2Jford"},
      {"a forged second line", "A\nsolunex: ok\r", "A\\x0asolunex: ok\\x0d"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"letters of other scripts", "Año, Ñandú, Zürich, 東京, \xf0\x9f\x90\x9f",
       "Año, Ñandú, Zürich, 東京, \xf0\x9f\x90\x9f"},
      {"a backslash", "C:\\x1b", "C:\\\\x1b"},
      {"C1 control CSI as UTF-8",
       "a\xc2\x9b"
       "2J",
       "a\\xc2\\x9b2J"},
      {"right-to-left override",
       "abc\xe2\x80\xae"
       "fed",
       "abc\\xe2\\x80\\xaefed"},
      {"line separator",
       "a\xe2\x80\xa8"
       "b",
       "a\\xe2\\x80\\xa8b"},
      {"a lone byte", "caf\xe9", "caf\\xe9"},
      {"a sequence cut short", "caf\xc3", "caf\\xc3"},
      {"a stray continuation byte", "\x80x", "\\x80x"},
      {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"an overlong three-byte form", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"invalid lead bytes", "\xf5\xff", "\\xf5\\xff"},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(EscapedForMessage(c.text), c.shown) << c.what;
}

TEST(EscapedForMessage, CutsAfterTheGivenCountOfCharacters) {
  // The mark comes on top of the limit: 80 characters pass whole, 81 become 80 and the mark.
  const std::string cut = "\u2026";
  const EscapeCase cases[] = {
      {"exactly 80", std::string(80, 'a'), std::string(80, 'a')},
      {"81", std::string(81, 'a'), std::string(80, 'a') + cut},
      {"10 KB", std::string(10240, 'a'), std::string(80, 'a') + cut},
      {"characters, not bytes",
       [] {
         std::string s;
         for (int i = 0; i < 100; ++i) s += "ñ";
         return s;
       }(),
       [&] {
         std::string s;
         // Each ñ is two bytes, so 80 of them are 160 bytes; a cut by bytes would keep only 40.
         for (int i = 0; i < 80; ++i) s += "ñ";
         return s + cut;
       }()},
      {"an escaped byte is one character", std::string(100, '\x1b'),
       [&] {
         std::string s;
         for (int i = 0; i < 80; ++i) s += "\\x1b";
         return s + cut;
       }()},
  };
  for (const EscapeCase& c : cases)
    EXPECT_EQ(EscapedForMessage(c.text, kShownUserCharacters), c.shown) << c.what;
  EXPECT_EQ(QuotedForMessage(std::string(200, 'x')), "'" + std::string(80, 'x') + cut + "'");
  EXPECT_EQ(QuotedForMessage("Hart\x1b"
                             "ford"),
            "'Hart\\x1bford'");
}

TEST(MessageWithUserTexts, EscapesAllAndCutsOnlyTheUserTexts) {
  const std::string cut = "\u2026";
  const std::string longName(300, 'n');
  // The empty text must change nothing, and "ab" is a prefix of "abcd" so that two texts compete
  // at one place.
  const std::string_view users[] = {"/x\x1b[2J", longName, "", "ab", "abcd"};
  EXPECT_EQ(MessageWithUserTexts("File does not exist: /x\x1b[2J", users),
            "File does not exist: /x\\x1b[2J");
  EXPECT_EQ(MessageWithUserTexts("--screen: " + longName + " not in {vga,ega,cga}", users),
            "--screen: " + std::string(80, 'n') + cut + " not in {vga,ega,cga}");
  // The message's own text is escaped too, and never cut.
  const std::string ownText(200, 'o');
  EXPECT_EQ(MessageWithUserTexts(ownText + "\n", users), ownText + "\\x0a");
  // Of two user texts at one place the longer one is taken.
  EXPECT_EQ(MessageWithUserTexts("abcd", users), "abcd");
}

}  // namespace
}  // namespace solunex::output
