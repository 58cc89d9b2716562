// User text made fit for a one-line message on a terminal or in a log: control
// characters and invalid bytes escaped, and long texts cut.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace solunex::output {

// How much of a user's text a message shows, in characters; a byte that is no part of a
// valid UTF-8 character counts as one.
constexpr std::size_t kShownUserCharacters = 80;
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// The text as a message may show it. Valid UTF-8 characters stay as they are, except
// the ones that steer a terminal or a line: the controls U+0000-U+001F and
// U+007F-U+009F, the line and paragraph separators U+2028 and U+2029, and the direction
// marks, embeddings, overrides and isolates (U+200E, U+200F, U+202A-U+202E,
// U+2066-U+2069). Each byte of those, and every byte that is no part of a valid UTF-8
// character (overlong forms, surrogates and code points past U+10FFFF included), becomes
// "\xHH" with two lower-case hex digits; a backslash becomes "\\", so the result reads
// back to the very bytes. After maxCharacters characters of the text the rest is left
// out and "…" (U+2026) stands for it; kWhole keeps all.
std::string EscapedForMessage(std::string_view text, std::size_t maxCharacters = kWhole);

// The user's text escaped and cut to kShownUserCharacters as EscapedForMessage does,
// between single quotes: "unknown place 'Hart\x1bford'".
std::string QuotedForMessage(std::string_view userText);

// A message composed elsewhere (a library's, holding user texts as they were given)
// made fit to show: EscapedForMessage of all of it, where each occurrence of one of the
// user texts is also cut to kShownUserCharacters. Where user texts overlap, the longest
// one that starts first is taken; empty ones are ignored.
std::string MessageWithUserTexts(std::string_view message,
                                 std::span<const std::string_view> userTexts);

}  // namespace solunex::output
