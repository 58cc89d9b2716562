// The program as a process with its standard output on a full device: every command
// that prints ends with a one-line error and status 1, never with success.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/command_output.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

TEST(UnwritableOutput, IsAOneLineErrorAndStatus1) {
  struct Case {
    const char* arguments;  // as the shell reads them
    const char* what;
  };
  const Case cases[] = {
      {"report --place 'A K O' --date 01-01", "the report"},
      {"report --place 'D A F' --date 06-20 --json", "the report as JSON"},
      {"--help", "the help"},
      {"--version", "the version"},
      {"report --help", "the help of a command"},
      {"chart --help", "the help of the chart command"},
      // The profile cannot be made, so the run ends with its message on standard output.
      {"--headless --keys-text Q", "the headless run's closing message"},
  };
  const testing::ScratchDirectory scratch;
  std::filesystem::create_directory(scratch.Path() / "userpro.fil");
  for (const Case& c : cases) {
    const std::string output =
        testing::RunCommand(std::string("'") + SOLUNEX_PROGRAM + "' " + c.arguments +
                            " 2>&1 >/dev/full; echo \"status $?\"");
    EXPECT_EQ(output, "solunex: cannot write the output: No space left on device\nstatus 1\n")
        << c.what;
  }
}

}  // namespace
}  // namespace solunex::cli
