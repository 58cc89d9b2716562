#include "locations/sound_code.h"

#include <algorithm>
#include <iterator>

namespace solunex::locations {
namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The sound class of a character: 1 to 6 for the consonant groups, 0 for vowels, H,
// W, Y and everything that is not a letter.
char SoundDigit(char c) {
  static constexpr std::string_view kClasses[] = {"BFPV", "CGJKQSXZ", "DT", "L", "MN", "R"};
  const char upper = UpperCase(c);
  for (std::size_t i = 0; i < std::size(kClasses); ++i)
    if (kClasses[i].find(upper) != std::string_view::npos) return static_cast<char>('1' + i);
  return '0';
}

}  // namespace

std::optional<SoundCode> MakeSoundCode(std::string_view name) {
  if (name.size() > kLongestCodedName) return std::nullopt;
  SoundCode code = {'?', '0', '0', '0'};
  if (name.empty()) return code;
  code[0] = UpperCase(name[0]);
  // A repeated digit adds nothing unless a 0 (vowel, H, W, Y, non-letter) came between.
  char last = SoundDigit(name[0]);
  std::size_t next = 1;
  for (std::size_t i = 1; i < name.size() && next < code.size(); ++i) {
    const char digit = SoundDigit(name[i]);
    if (digit == last) continue;
    if (digit != '0') code[next++] = digit;
    last = digit;
  }
  return code;
}

bool SoundsLike(std::string_view databaseName, const SoundCode& typed) {
  const auto letter = std::find_if(databaseName.begin(), databaseName.end(), IsLetter);
  if (letter == databaseName.end() || UpperCase(*letter) != typed[0]) return false;
  const std::optional<SoundCode> code =
      MakeSoundCode(databaseName.substr(static_cast<std::size_t>(letter - databaseName.begin())));
  if (!code) return false;
  for (std::size_t k = 1; k < typed.size(); ++k) {
    if (typed[k] == '0') return true;
    if (typed[k] != (*code)[k]) return false;
  }
  return true;
}

}  // namespace solunex::locations
