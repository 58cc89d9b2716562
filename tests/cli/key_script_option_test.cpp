// A key script the headless run cannot use is bad input: one line and exit status 2.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli/run_main.h"
#include "platform/key_script.h"
#include "support/program_state.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

using namespace std::string_literals;

TEST(KeyScriptOption, ARefusedScriptIsOneLineAndExitStatus2) {
  testing::ScratchDirectory scratch;
  // The s suffix makes the literal a std::string that keeps its full length. As a plain C string
  // it would end at the NUL, and the third line would lack the byte under test.
  std::ofstream("nul.txt", std::ios::binary) << "Down\nUp\nab\0c\n"s;
  // One MiB over the limit and nothing but blanks, so the size is the only reason to refuse it.
  std::ofstream("big.txt", std::ios::binary)
      << std::string(platform::kKeyScriptLimitBytes + (1 << 20), ' ');
  // The message shows control characters of a bad key name as \x1b and \x07, so the script's text
  // cannot drive the terminal.
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--keys-text", "Down Dwn"}, "solunex: key script line 1: unknown key name 'Dwn'\n"},
      {{"--keys-text", "\x1b]0;title\x07"},
       "solunex: key script line 1: unknown key name '\\x1b]0;title\\x07'\n"},
      {{"--keys", "nul.txt"}, "solunex: key script line 3: a NUL byte\n"},
      {{"--keys", "big.txt"}, "solunex: key script 'big.txt': larger than 16 MiB\n"},
      {{"--keys", "/dev/zero"}, "solunex: key script '/dev/zero': not a regular file or a pipe\n"},
  };
  for (const auto& c : cases) {
    // The runs share one process and its state, so each starts from a reset one.
    testing::ResetProgramState();
    std::vector<std::string> arguments = {"--headless"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const testing::Outcome outcome = testing::RunMain(arguments);
    EXPECT_EQ(outcome.status, 2) << c.error;
    EXPECT_EQ(outcome.err, c.error);
    EXPECT_EQ(outcome.out, "") << c.error;
  }
  testing::ResetProgramState();
}

}  // namespace
}  // namespace solunex::cli
