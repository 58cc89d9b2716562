/*
 * Checks that code page 437 bytes and Unicode map to each other, and that the UTF-8 decoder turns
 * bad input into U+FFFD instead of failing.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace solunex::platform {
namespace {

TEST(UnicodeToCp437, EveryGlyphBackToItsByte) {
  for (int byte = 1; byte < 256; ++byte)
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(byte))), byte) << byte;
  // Byte 0 shows as a space; the space is 32.
  EXPECT_EQ(UnicodeToCp437(U' '), 32);
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);  // €
  EXPECT_EQ(UnicodeToCp437(0), -1);
}

TEST(DecodeUtf8, CodePointsAndTheReplacementForBadSequences) {
  struct Case {
    const char* text;
    std::u32string codePoints;
  };
  // Bad input costs one U+FFFD per byte, not per sequence: the two bytes E2 82 give two. Decoding
  // goes on at the next byte, so the z after 80 survives.
  const Case cases[] = {
      {"", U""},
      {"Az", U"Az"},
      {"\xC3\xA9\xE2\x95\x94", U"\u00E9\u2554"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xC0\x80", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xE2\x82", U"\uFFFD\uFFFD"},            // cut short
      {"\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a\x80z", U"a\uFFFDz"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.codePoints) << c.text;
}

}  // namespace
}  // namespace solunex::platform
