/*
 * Turns a raw query string into decoded name and value pairs, or into a single fault. ParseQuery
 * cuts off one pair at a time; each half is decoded, then checked as text, and only then are names
 * compared with the allowed and earlier ones, so "%64ate" and "date" count as the same name. The
 * first problem ends the reading and no partial result is returned.
 */
#include "web/query_string.h"

#include <algorithm>

#include "output/message_text.h"

namespace solunex::web {
namespace {

// Returns -1 for anything but a hex digit, which the caller must test before combining two digits.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The decoded text, or none at a bad escape.
std::optional<std::string> Decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      // Both digits must lie inside the text: for "%4" i + 2 is 2, equal to the size, so it is
      // refused before anything past the end is read.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // "%4D" gives 4 * 16 + 13 = 77, the letter M. The step of 2 below skips the digits, and the
      // loop's own increment passes the '%'.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

// Whether the text is valid UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF) free of the C0 controls and DEL.
bool CleanText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    // least is the smallest code point that needs this many bytes; a lower result is an overlong
    // form, as with C0 80, which decodes to 0, below 0x80.
    char32_t code = 0, least = 0;
    if ((byte & 0xE0) == 0xC0) {
      length = 2, code = byte & 0x1F, least = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3, code = byte & 0x0F, least = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4, code = byte & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // A sequence cut short by the end of the text is refused before its missing bytes are read.
    if (i + static_cast<std::size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: C3 A9 starts at 3 and becomes 3 * 64 + 41 = 233,
      // U+00E9.
      code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

// Returns an empty result so that ParseQuery can set the fault and leave in one statement.
std::optional<QueryParameters> Refuse(QueryFault& fault, std::string parameter,
                                      std::string message) {
  fault = QueryFault{std::move(parameter), std::move(message)};
  return std::nullopt;
}

}  // namespace

// The view points into values, so it is valid only while this object lives and values is
// unchanged.
std::optional<std::string_view> QueryParameters::Find(std::string_view name) const {
  for (const auto& [key, value] : values)
    if (key == name) return std::string_view(value);
  return std::nullopt;
}

std::optional<QueryParameters> ParseQuery(std::string_view raw,
                                          std::span<const std::string_view> allowed,
                                          QueryFault& fault) {
  QueryParameters query;
  while (!raw.empty()) {
    const std::size_t amp = raw.find('&');
    const std::string_view pair = raw.substr(0, amp);
    // Without a further '&' the pair was the whole rest, and raw becomes empty, which ends the
    // loop.
    raw.remove_prefix(amp == std::string_view::npos ? raw.size() : amp + 1);
    if (pair.empty()) continue;
    // Splitting comes before decoding, so an escaped "%3D" or "%26" stays part of the name or
    // value.
    const std::size_t equals = pair.find('=');
    const std::optional<std::string> name = Decoded(pair.substr(0, equals));
    if (!name || !CleanText(*name))
      return Refuse(fault, "", "a parameter's name is not well-formed text: " +
                                   output::QuotedForMessage(pair.substr(0, equals)));
    const std::optional<std::string> value =
        Decoded(equals == std::string_view::npos ? "" : pair.substr(equals + 1));
    if (!value || !CleanText(*value))
      return Refuse(fault, *name, "not well-formed text (percent-encoded UTF-8 without controls)");
    if (std::find(allowed.begin(), allowed.end(), *name) == allowed.end())
      return Refuse(fault, *name, "no such parameter here");
    if (query.Find(*name)) return Refuse(fault, *name, "given more than once");
    // Tested before adding, so equality is enough: the pair after the last permitted one is
    // refused.
    if (query.values.size() == kMostParameters)
      return Refuse(fault, "", "more than " + std::to_string(kMostParameters) + " parameters");
    // Counts decoded bytes, so "%41" counts as one.
    if (value->size() > kLongestValue)
      return Refuse(fault, *name, "longer than " + std::to_string(kLongestValue) + " bytes");
    query.values.emplace_back(*name, *value);
  }
  return query;
}

}  // namespace solunex::web
