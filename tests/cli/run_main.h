// Runs the program's command line in the test process, with what it wrote to standard
// output and standard error.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/run.h"
#include "platform/clock.h"
#include "support/program_state.h"

namespace solunex::testing {

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

inline Outcome RunMain(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "solunex");
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  Outcome outcome;
  outcome.status = cli::Main(static_cast<int>(argv.size()), argv.data());
  outcome.out = ::testing::internal::GetCapturedStdout();
  outcome.err = ::testing::internal::GetCapturedStderr();
  return outcome;
}

// A clean program state and the Eastern zone for each test of the command line; the clock
// is let go again afterwards.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  }
  void TearDown() override {
    platform::SetFixedNow(std::nullopt);
    ResetProgramState();
  }
};

}  // namespace solunex::testing
