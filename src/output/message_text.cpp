/*
 * Makes text fit to show on one line by walking it one UTF-8 character at a time. CharacterAt
 * decodes and checks each character, SteersTheDisplay picks the valid ones that must not be shown
 * raw, and EscapedForMessage copies, escapes or cuts accordingly. The quoting and whole-message
 * functions are built on that one walk.
 */
#include "output/message_text.h"

#include <cstdint>

namespace solunex::output {
namespace {

constexpr const char* kCut = "\u2026";
constexpr const char* kHexDigits = "0123456789abcdef";

// The length of the valid UTF-8 character at the start of the bytes and its code point;
// 0 when they do not begin with one (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF or a sequence cut short).
std::size_t CharacterAt(std::string_view bytes, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  // Reads the first byte unchecked, so the bytes must not be empty; the caller loops only while
  // text is left.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out because they could only begin overlong forms of ASCII. For the same
  // reason E0 and F0 raise the lower limit of the second byte, while ED and F4 lower the upper one
  // to keep out surrogates and code points past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size is tested first, so a sequence cut short is refused before byte(1) is read.
  if (bytes.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each further byte adds six bits: E2 80 A6 goes from 0x02 to 0x80 to 0x2026.
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return length;
}

bool SteersTheDisplay(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x200E || code == 0x200F ||
         code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

void AppendEscapedBytes(std::string& out, std::string_view bytes) {
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    out += "\\x";
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 0x0F];
  }
}

}  // namespace

std::string EscapedForMessage(std::string_view text, std::size_t maxCharacters) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    // Tested only while text remains, so a text of exactly maxCharacters gets no ellipsis. The
    // count is of source characters: an escaped byte counts once though it prints as four.
    if (characters == maxCharacters) {
      out += kCut;
      return out;
    }
    char32_t code = 0;
    const std::size_t length = CharacterAt(text.substr(at), code);
    if (length == 0) {
      AppendEscapedBytes(out, text.substr(at, 1));
      ++at;
      continue;
    }
    const std::string_view character = text.substr(at, length);
    if (code == '\\')
      out += "\\\\";
    else if (SteersTheDisplay(code))
      AppendEscapedBytes(out, character);
    else
      out += character;
    at += length;
  }
  return out;
}

std::string QuotedForMessage(std::string_view userText) {
  std::string quoted = "'";
  quoted += EscapedForMessage(userText, kShownUserCharacters);
  quoted += '\'';
  return quoted;
}

std::string MessageWithUserTexts(std::string_view message,
                                 std::span<const std::string_view> userTexts) {
  std::string out;
  std::size_t at = 0;
  while (at < message.size()) {
    std::size_t found = std::string_view::npos;
    std::string_view user;
    for (const std::string_view candidate : userTexts) {
      if (candidate.empty()) continue;
      const std::size_t position = message.find(candidate, at);
      // For the user texts "a" and "ab" in "xab" both are found at 1, and the longer wins, so "b"
      // is not left over as ordinary text.
      if (position < found || (position == found && candidate.size() > user.size())) {
        found = position;
        user = candidate;
      }
    }
    if (found == std::string_view::npos) break;
    out += EscapedForMessage(message.substr(at, found - at));
    out += EscapedForMessage(user, kShownUserCharacters);
    // Empty candidates were skipped, so this moves forward by at least one byte and the loop ends.
    at = found + user.size();
  }
  if (at < message.size()) out += EscapedForMessage(message.substr(at));
  return out;
}

}  // namespace solunex::output
