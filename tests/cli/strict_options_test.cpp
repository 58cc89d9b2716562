// The command line takes what the README describes, in its strict forms, and refuses the
// rest with a one-line usage error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_main.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

using testing::Outcome;
using testing::RunMain;

using StrictOptions = testing::CommandLineTest;

std::vector<std::string> ReportOf(const std::string& place, const std::string& date) {
  return {"report", "--place", place, "--date", date};
}

TEST_F(StrictOptions, TakeTheDocumentedFormsAndRefuseTheRest) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;  // the start of the one-line error; empty when taken
  };
  const Case cases[] = {
      // Case does not matter in the letter triple; only letters make one.
      {ReportOf("a k o", "01-01"), ""},
      {ReportOf("A k O", "01-01"), ""},
      {ReportOf("     ", "01-01"), "solunex report: unknown place '     '"},
      {ReportOf("1 2 3", "01-01"), "solunex report: unknown place '1 2 3'"},
      {ReportOf("z z z", "01-01"), "solunex report: no built-in place has the letters 'z z z'"},
      // Dates are MM-DD or YYYY-MM-DD in digits.
      {ReportOf("A K O", "1994-01-01"), ""},
      {ReportOf("A K O", " 1-01"), "solunex report: bad date ' 1-01'"},
      {ReportOf("A K O", "+1-01"), "solunex report: bad date '+1-01'"},
      {ReportOf("A K O", "1-1"), "solunex report: bad date '1-1'"},
      {ReportOf("A K O", "1994-1-1"), "solunex report: bad date '1994-1-1'"},
      {ReportOf("A K O", "01-01 "), "solunex report: bad date '01-01 '"},
      // --now is a strict ISO time, and an empty one is no time.
      {{"--headless", "--keys-text", "Esc", "--now", "1994-06-20T09:00"}, ""},
      {{"--headless", "--keys-text", "Esc", "--now", "1994-06-20T09:00:30"}, ""},
      {{"--headless", "--keys-text", "Esc", "--now", ""}, "solunex: --now: expected"},
      {{"--headless", "--keys-text", "Esc", "--now", "1994-6-20T9:00"}, "solunex: --now: expected"},
      {{"--headless", "--keys-text", "Esc", "--now", " 1994-06-20T09:00"},
       "solunex: --now: expected"},
      // One key script.
      {{"--headless", "--keys", "script.txt", "--keys-text", "Esc"}, "solunex: --keys"},
      {{"--headless", "--keys-text", "Esc", "--keys", "script.txt"}, "solunex: --keys"},
      // Numbers in decimal digits alone.
      {{"chart", "--place", "A K O", "--date", "01-01", "--png", "x.png", "--mode", "0x1"},
       "solunex: --mode: expected a whole number from 0 to 3 in decimal digits"},
      {{"chart", "--place", "A K O", "--date", "01-01", "--print", "x.prn", "--model", " 3"},
       "solunex: --model: expected a whole number from 0 to 123 in decimal digits"},
      // No option twice.
      {{"report", "--place", "A K O", "--date", "01-01", "--json", "--json"}, "solunex: --json"},
      {{"--headless", "--headless", "--keys-text", "Esc"}, "solunex: --headless"},
  };
  const testing::ScratchDirectory scratch;
  {
    std::FILE* script = std::fopen("script.txt", "w");
    ASSERT_NE(script, nullptr);
    std::fputs("Esc\n", script);
    std::fclose(script);
  }
  for (const Case& c : cases) {
    std::string what;
    for (const std::string& a : c.arguments) what += "'" + a + "' ";
    const Outcome outcome = RunMain(c.arguments);
    if (c.error.empty()) {
      EXPECT_EQ(outcome.status, 0) << what << outcome.err;
      EXPECT_EQ(outcome.err, "") << what;
      continue;
    }
    EXPECT_EQ(outcome.status, 2) << what;
    EXPECT_EQ(outcome.err.rfind(c.error, 0), 0u) << what << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << what << outcome.err;
    EXPECT_EQ(outcome.out, "") << what;
  }
}

TEST_F(StrictOptions, LowerCaseLettersNameTheSamePlace) {
  const Outcome lower = RunMain({"report", "--place", "d a f", "--date", "06-20", "--json"});
  const Outcome upper = RunMain({"report", "--place", "D A F", "--date", "06-20", "--json"});
  ASSERT_EQ(lower.status, 0) << lower.err;
  EXPECT_EQ(lower.out, upper.out);
}

}  // namespace
}  // namespace solunex::cli
