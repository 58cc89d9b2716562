#include "locations/name_folding.h"

#include <cstdint>

namespace solunex::locations {
namespace {

// Base letters of U+00C0-U+00FF; '*' marks the two-letter ones, ' ' a non-letter.
constexpr std::string_view kLatin1 =
    "aaaaaa*ceeeeiiiidnooooo ouuuuy**"
    "aaaaaa*ceeeeiiiidnooooo ouuuuy*y";
// Base letters of U+0100-U+017F; '*' marks the two-letter ones (Ĳ ĳ, Œ œ).
constexpr std::string_view kLatinExtendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo**"
    "rrrrrrsssssssstttttt"
    "uuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(kLatin1.size() == 0x40 && kLatinExtendedA.size() == 0x80);

std::string_view TwoLetterFold(char32_t c) {
  switch (c) {
    case 0xC6: case 0xE6: return "ae";
    case 0xDE: case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x132: case 0x133: return "ij";
    default: return "oe";  // U+0152, U+0153
  }
}

// One UTF-8 character from the start of the text: its code point and length, or length
// 0 when the bytes there are no valid UTF-8 character.
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

Decoded DecodeOne(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0   ? 3
                                   : lead >= 0xF0 && lead < 0xF5   ? 4
                                                                   : 0;
  if (length == 0 || length > text.size()) return {};
  char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return {};
  return {code, length};
}

}  // namespace

std::string FoldedWords(std::string_view text) {
  std::string folded;
  bool separated = false;  // a separator came since the last letter kept
  const auto add = [&](std::string_view letters) {
    if (separated && !folded.empty()) folded += ' ';
    separated = false;
    folded += letters;
  };
  for (std::size_t at = 0; at < text.size();) {
    const Decoded one = DecodeOne(text.substr(at));
    const std::size_t length = one.length == 0 ? 1 : one.length;
    const char32_t c = one.code;
    const char base = c >= 0xC0 && c < 0x100    ? kLatin1[c - 0xC0]
                      : c >= 0x100 && c < 0x180 ? kLatinExtendedA[c - 0x100]
                                                : '\0';
    if (one.length == 0) {
      separated = true;
    } else if (c == '\'' || c == 0x2019 || (c >= 0x300 && c < 0x370)) {
      // apostrophes and combining accents: nothing
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      add(std::string(1, static_cast<char>(c)));
    } else if (c >= 'A' && c <= 'Z') {
      add(std::string(1, static_cast<char>(c - 'A' + 'a')));
    } else if (base == '*') {
      add(TwoLetterFold(c));
    } else if (base != '\0' && base != ' ') {
      add(std::string(1, base));
    } else if (c >= 0x180 && !(c >= 0x2000 && c <= 0x206F) && c != 0x3000) {
      add(text.substr(at, length));  // a letter of another script, kept as it is
    } else {
      separated = true;
    }
    at += length;
  }
  return folded;
}

}  // namespace solunex::locations
