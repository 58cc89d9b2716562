// The sound-alike code of a name: its first character upper-cased, then the digits of
// its next three distinct consonant sounds (0 where no further sound follows). Names
// that are spelt differently but sound alike share a code: Hartford is H631.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace solunex::locations {

using SoundCode = std::array<char, 4>;

constexpr std::size_t kLongestCodedName = 30;

// The code of a name, or none for a name longer than 30 characters.
std::optional<SoundCode> MakeSoundCode(std::string_view name);

// Whether a database name sounds like the typed name whose code is given: its first
// letter (leading non-letters skipped) must be the code's first character, and its
// digits must agree up to the typed code's first 0, which stands for anything.
bool SoundsLike(std::string_view databaseName, const SoundCode& typed);

}  // namespace solunex::locations
