/*
 * Pins down how key script text is parsed and which files are accepted as scripts. ParseKeyScript
 * works on text in memory; ReadKeyScriptFile first checks the kind and size of the file, then
 * reports parse errors in the same words. In the failing cases the result carries an error and no
 * events, even when valid keys came before the fault, so a caller cannot run half a script.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/scratch_directory.h"

namespace solunex::platform {
namespace {

using namespace std::string_literals;
using Kind = ScriptEvent::Kind;

TEST(KeyScript, MouseMoveIsHeldToAThousandCells) {
  // Each axis is clamped by itself: 1001 -3 becomes 1000 and -3. The last row exceeds even 64
  // bits, so a number that overflows must still clamp instead of being reported as malformed.
  const struct {
    const char* text;
    int dx, dy;
  } cases[] = {
      {"MouseMove 1000 -1000", 1000, -1000},
      {"MouseMove 1001 -3", 1000, -3},
      {"MouseMove 2147483647 0", 1000, 0},
      {"MouseMove -2147483648 -99999999999999999999", -1000, -1000},
  };
  for (const auto& c : cases) {
    const KeyScript script = ParseKeyScript(c.text);
    EXPECT_EQ(script.error, "") << c.text;
    EXPECT_EQ(script.events, (std::vector<ScriptEvent>{{Kind::kMouseMove, 0, c.dx, c.dy}}))
        << c.text;
  }
}

TEST(KeyScript, ErrorsNameTheLineAndShowTheTextEscaped) {
  const std::string longName = "x" + std::string(100, 'y');
  std::string eightyAccents;
  // Each accent is two bytes in UTF-8. In the last case the escaped \x01 counts as one character,
  // leaving room for 79 accents, hence the cut at 79 * 2 bytes.
  for (int i = 0; i < 80; ++i) eightyAccents += "é";
  // Both fields are std::string, and the NUL cases use the s suffix, because a plain C string
  // would end at the zero byte. MouseMove may take its numbers from the next line; the error then
  // names the line of the bad number.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"Down\nUp\nab\0c\n"s, "key script line 3: a NUL byte"},
      {"Down # \0 in a comment"s, "key script line 1: a NUL byte"},
      {"Down Dwn", "key script line 1: unknown key name 'Dwn'"},
      {"Down\n\n\"open", "key script line 3: unterminated quoted text"},
      {"Up\nMouseMove 1", "key script line 2: MouseMove needs two whole numbers of cells"},
      {"MouseMove\n1 b", "key script line 2: MouseMove needs two whole numbers of cells"},
      // Control characters, invalid UTF-8 (a stray byte, an overlong form, a surrogate,
      // a cut sequence) and backslashes as escapes; other UTF-8 as it is.
      {"\x1b[31mred", "key script line 1: unknown key name '\\x1b[31mred'"},
      {"a\x7f\xc2\x85z", "key script line 1: unknown key name 'a\\x7f\\xc2\\x85z'"},
      {"\xff\xc0\xaf", "key script line 1: unknown key name '\\xff\\xc0\\xaf'"},
      {"\xed\xa0\x80-\xe2\x82", "key script line 1: unknown key name '\\xed\\xa0\\x80-\\xe2\\x82'"},
      {"a\\b«»", "key script line 1: unknown key name 'a\\\\b«»'"},
      // Cut after 80 characters, an escape or a UTF-8 character counting as one.
      {longName, "key script line 1: unknown key name '" + longName.substr(0, 80) + "…'"},
      {"\x01" + eightyAccents,
       "key script line 1: unknown key name '\\x01" + eightyAccents.substr(0, 79 * 2) + "…'"},
  };
  for (const auto& c : cases) {
    const KeyScript script = ParseKeyScript(c.text);
    EXPECT_EQ(script.error, c.error) << c.text;
    EXPECT_TRUE(script.events.empty()) << c.text;
  }
}

class KeyScriptFile : public ::testing::Test {
 protected:
  static void Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << text;
  }
  testing::ScratchDirectory scratch_;
};

TEST_F(KeyScriptFile, RegularFilesAndPipesUpTo16MiB) {
  // The padding and the four letters make exactly the limit. With the key at the very end, a read
  // that stopped short would lose it.
  Write("limit.txt", std::string(kKeyScriptLimitBytes - 4, ' ') + "Down");
  const KeyScript atLimit = ReadKeyScriptFile("limit.txt");
  EXPECT_EQ(atLimit.error, "");
  EXPECT_EQ(atLimit.events, (std::vector<ScriptEvent>{{Kind::kExtendedKey, scan::kDown}}));

  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Six bytes fit in the pipe's buffer, so this write does not wait for a reader. Closing the
  // write end afterwards lets the reader see the end of the data.
  ASSERT_EQ(::write(ends[1], "Up Esc", 6), 6);
  ::close(ends[1]);
  const KeyScript piped = ReadKeyScriptFile("/dev/fd/" + std::to_string(ends[0]));
  ::close(ends[0]);
  EXPECT_EQ(piped.error, "");
  EXPECT_EQ(piped.events, (std::vector<ScriptEvent>{{Kind::kExtendedKey, scan::kUp},
                                                    {Kind::kKey, key::kEscape}}));
}

TEST_F(KeyScriptFile, RefusesWhatIsNoScript) {
  // One byte too many, and all blanks, so nothing but the size can be the reason for refusal.
  Write("over.txt", std::string(kKeyScriptLimitBytes + 1, ' '));
  Write("nul.txt", "Down\nUp\nab\0c\n"s);
  std::filesystem::create_directory("folder");
  // /dev/zero has no end, so it must be refused by its kind. Errors about the file quote its path
  // with control characters escaped, while the NUL error comes from parsing and names a line.
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {"over.txt", "key script 'over.txt': larger than 16 MiB"},
      {"folder", "key script 'folder': not a regular file or a pipe"},
      {"/dev/zero", "key script '/dev/zero': not a regular file or a pipe"},
      {"missing\x1b.txt", "key script 'missing\\x1b.txt': No such file or directory"},
      {"nul.txt", "key script line 3: a NUL byte"},
  };
  for (const auto& c : cases) {
    const KeyScript script = ReadKeyScriptFile(c.path);
    EXPECT_EQ(script.error, c.error) << c.path;
    EXPECT_TRUE(script.events.empty()) << c.path;
  }
}

}  // namespace
}  // namespace solunex::platform
