// Code page 437 as Unicode: every one of the 256 bytes as the glyph the PC shows for it,
// the control range included (1 is ☺, 16 is ►, ...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace solunex::platform {

char32_t Cp437ToUnicode(std::uint8_t byte);
// The glyph of a byte as UTF-8.
std::string Cp437ToUtf8(std::uint8_t byte);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// The byte whose glyph is the code point, or -1 when code page 437 has none. The space
// is 32 (not the blank glyph of byte 0).
int UnicodeToCp437(char32_t codePoint);
// The code points of UTF-8 text; a malformed or truncated sequence gives U+FFFD and
// reading goes on at the next byte.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace solunex::platform
