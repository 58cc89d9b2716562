// Code page 437 as Unicode: every one of the 256 bytes as the glyph the PC shows for it,
// the control range included (1 is ☺, 16 is ►, ...).
#pragma once

#include <cstdint>
#include <string>

namespace solunex::platform {

char32_t Cp437ToUnicode(std::uint8_t byte);
// The glyph of a byte as UTF-8.
std::string Cp437ToUtf8(std::uint8_t byte);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace solunex::platform
