#include "locations/sound_code.h"

#include <gtest/gtest.h>

#include <string>

namespace solunex::locations {
namespace {

std::string Text(const std::optional<SoundCode>& code) {
  return code ? std::string(code->begin(), code->end()) : "none";
}

TEST(SoundCode, CodesOfNames) {
  const struct {
    std::string_view name;
    std::string_view code;
  } cases[] = {
      {"Hartford", "H631"},
      {"hartford", "H631"},  // the first letter is upper-cased
      {"HARTFORD", "H631"},
      {"Scotland", "S345"},  // C adds nothing after S: same class as the first letter
      {"Fishcamp", "F225"},  // H separates the S and C sounds
      {"Haywardville", "H631"},
      {"Pfister", "P236"},
      {"Tymms", "T520"},  // a doubled letter counts once; unfilled positions stay 0
      {"W", "W000"},
      {"NEW", "N000"},
      {"Aqua Vista", "A212"},  // the blank separates like a vowel
      {" hartford", " 631"},   // the first character is kept whatever it is
      {"9 Mile", "9540"},
      {"", "?000"},
      {"abcdefghijklmnopqrstuvwxyz0123", "A123"},  // 30 characters: still coded
      {"abcdefghijklmnopqrstuvwxyz01234", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(MakeSoundCode(c.name)), c.code) << c.name;
}

TEST(SoundCode, MatchingAgainstATypedCode) {
  const struct {
    std::string_view typed;
    std::string_view name;
    bool matches;
  } cases[] = {
      {"hartford", "Hartford", true},
      {"hartford", "Hartland", false},  // H634
      {"Har", "Hartford", true},        // H600: the 0s stand for anything
      {"Har", "Harwinton", true},
      {"Har", "Hamden", false},
      {"W", "Wolcott", true},
      {"W", "west", true},
      {"W", "Ashford", false},
      {"hartford", "(Hartford)", true},  // leading non-letters of the name are skipped
      {"hartford", "  hartford", true},
      {"hartford", "...", false},  // a name without letters matches nothing
      {" hartford", "Hartford", false},
      {"9hartford", "Hartford", false},
      {".hartford", "Hartford", false},
      {"hartford", "Hartford abcdefghijklmnopqrstuvw", false},  // too long for a code
  };
  for (const auto& c : cases)
    EXPECT_EQ(SoundsLike(c.name, *MakeSoundCode(c.typed)), c.matches) << c.typed << " / " << c.name;
}

}  // namespace
}  // namespace solunex::locations
