// What the command line's errors show of the user's text: one line, controls and
// invalid bytes escaped, long texts cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_main.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

using testing::Outcome;
using testing::RunMain;

// An escape sequence that sets a terminal's title, ended by the bell character \a, and one that
// clears the screen.
const std::string kHostile = "Hart\x1b]0;pwned\a\x1b[2Jford";
// The same text as the errors show it. Only the control characters change, each to \x and two
// hexadecimal digits: \a becomes \x07, while the brackets and letters stay.
const std::string kShown = "Hart\\x1b]0;pwned\\x07\\x1b[2Jford";
const std::string kLong(10240, 'a');
// A long text keeps its first 80 characters and then gets an ellipsis, so 10240 letters become 80
// and the sign.
const std::string kCut = std::string(80, 'a') + "\u2026";
// Follows an unknown place when there is no suggestion to make.
const std::string kPlaceHint =
    " (name it as the name search lists it, e.g. \"Hartford, Hartford F-H\")";
// An unknown place that sounds like known ones: the suggestions follow, one a line.
const std::string kSuggested = "; did you mean:";

using MessageText = testing::CommandLineTest;

TEST_F(MessageText, UserTextIsEscapedAndCutInEveryError) {
  struct Case {
    std::vector<std::string> arguments;
    // 2 for input the program refuses, 1 for a run that took its arguments but could not give the
    // file asked for.
    int status;
    std::string error;
  };
  // In the third case the lone byte e9 is not valid UTF-8 and is escaped, while c3 b1 is a valid
  // character and stays. In the second, the line feed becomes \x0a, so the user's text cannot pass
  // for a message line of its own.
  const Case cases[] = {
      {{"report", "--place", kHostile, "--date", "01-01"},
       2,
       "solunex report: unknown place '" + kShown + "'" + kSuggested},
      {{"report", "--place", "A\nsolunex: all is well", "--date", "01-01"},
       2,
       "solunex report: unknown place 'A\\x0asolunex: all is well'" + kPlaceHint},
      {{"report", "--place", "caf\xe9 \xc3\xb1", "--date", "01-01"},
       2,
       "solunex report: unknown place 'caf\\xe9 \xc3\xb1'" + kSuggested},
      {{"report", "--place", kLong, "--date", "01-01"},
       2,
       "solunex report: unknown place '" + kCut + "'" + kPlaceHint},
      {{"--year", "1994", "report", "--place", "A K O", "--date", "01-0\x1b[2J"},
       2,
       "solunex report: bad date '01-0\\x1b[2J' (expected MM-DD of 1994, YYYY-MM-DD of 1901 to "
       "2099, today or tomorrow)"},
      {{"chart", "--place", "A K O\x1b", "--date", "01-01", "--png", "x.png"},
       2,
       "solunex chart: unknown place 'A K O\\x1b'" + kSuggested},
      {{"--place", kHostile},
       2,
       "solunex: The following arguments were not expected: " + kShown + " --place"},
      {{"--screen", kLong}, 2, "solunex: --screen: " + kCut + " not in {vga,ega,cga}"},
      {{"--screen=" + kHostile}, 2, "solunex: --screen: " + kShown + " not in {vga,ega,cga}"},
      {{"--year", kLong},
       2,
       "solunex: --year: expected a whole number from 1901 to 2099 in decimal digits, got '" +
           kCut + "'"},
      {{"--headless", "--now", kHostile},
       2,
       "solunex: --now: expected YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, got '" + kShown + "'"},
      {{"--headless", "--keys", "/" + kHostile},
       2,
       "solunex: --keys: File does not exist: /" + kShown},
      {{"--headless", "--keys-text", "Esc", "--png", kLong},
       1,
       "solunex: --png " + kCut + ": no graphics screen was shown"},
      {{"chart", "--place", "A K O", "--date", "01-01", "--png", "no/" + kHostile},
       1,
       "solunex chart: cannot write PNG no/" + kShown + ": No such file or directory"},
      {{"chart", "--place", "A K O", "--date", "01-01", "--print", "no/" + kHostile},
       1,
       "solunex chart: cannot write no/" + kShown + ": No such file or directory"},
  };
  // The paths under "no/" name a directory that is not created here, so the system's own error
  // text ends those messages.
  const testing::ScratchDirectory scratch;
  for (const Case& c : cases) {
    const Outcome outcome = RunMain(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << c.error;
    const std::size_t lineEnd = outcome.err.find('\n');
    // Compares the first line only, because suggestions may follow it.
    EXPECT_EQ(outcome.err.substr(0, lineEnd), c.error);
    // Only the suggestions, places of the tables indented by two blanks, take lines of
    // their own: the user's text never breaks a line.
    const bool suggested = c.error.ends_with(kSuggested);
    std::size_t lines = 0;
    // Steps from one line end to the next and counts the lines after the first. For "a\n  b\n" it
    // starts at position 1, counts one line, moves to position 5 and stops, as nothing follows
    // that line end.
    for (std::size_t at = lineEnd; at != std::string::npos && at + 1 < outcome.err.size();
         at = outcome.err.find('\n', at + 1), ++lines)
      EXPECT_EQ(outcome.err.substr(at + 1, 2), "  ") << outcome.err;
    EXPECT_EQ(outcome.err.back(), '\n');
    if (suggested) {
      // An error that announces suggestions must list at least one and at most five.
      EXPECT_GE(lines, 1u) << outcome.err;
      EXPECT_LE(lines, 5u) << outcome.err;
    } else {
      EXPECT_EQ(lines, 0u) << outcome.err;
    }
  }
}

}  // namespace
}  // namespace solunex::cli
