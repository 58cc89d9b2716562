// --year from the command line through to what the program and the report show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/run.h"
#include "cli/run_main.h"
#include "core/selection.h"
#include "platform/clock.h"

namespace solunex::cli {
namespace {

using testing::Outcome;
using testing::RunMain;

using YearOption = testing::CommandLineTest;

TEST_F(YearOption, IsAYearFrom1901To2099OrAOneLineUsageError) {
  struct Case {
    std::vector<std::string> arguments;
    int year;  // 0 for a usage error, -1 for none given
  };
  const Case cases[] = {
      {{"--headless"}, -1},
      {{"--year", "2026", "--headless"}, 2026},
      {{"--year", "1901"}, 1901},
      {{"--year", "2099"}, 2099},
      {{"report", "--year", "2024", "--place", "A K O", "--date", "02-29"}, 2024},
      {{"--year", "1900"}, 0},
      {{"--year", "2100"}, 0},
      {{"--year", "abc"}, 0},
      {{"--year"}, 0},
      {{"report", "--year", "0", "--place", "A K O", "--date", "01-01"}, 0},
      // Decimal digits alone.
      {{"report", "--year", "0x7d0", "--place", "A K O", "--date", "01-01"}, 0},
      {{"--year", " 1994"}, 0},
      {{"--year", "1994 "}, 0},
      {{"--year", "+1994"}, 0},
      {{"--year", "1994.0"}, 0},
      {{"--year", "02026"}, 2026},
      // Once: before or after the command, not both.
      {{"--year", "1995", "report", "--year", "1996", "--place", "A K O", "--date", "01-01"}, 0},
      {{"--year", "1995", "chart", "--year", "1996", "--place", "A K O", "--date", "01-01", "--png",
        "x.png"},
       0},
      {{"--year", "1995", "--year", "1995"}, 0},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"solunex"};
    for (const std::string& a : c.arguments) argv.push_back(a.c_str());
    ::testing::internal::CaptureStderr();
    const ParseResult parsed = ParseOptions(static_cast<int>(argv.size()), argv.data());
    const std::string error = ::testing::internal::GetCapturedStderr();
    std::string what;
    for (const std::string& a : c.arguments) what += a + " ";
    if (c.year == 0) {
      EXPECT_TRUE(parsed.exit) << what;
      EXPECT_EQ(parsed.exitStatus, 2) << what;
      EXPECT_NE(error.find("--year"), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), error.size() - 1) << error;  // one line
    } else {
      EXPECT_FALSE(parsed.exit) << what << ": " << error;
      EXPECT_EQ(parsed.options.year.value_or(-1), c.year) << what;
    }
  }
}

TEST_F(YearOption, ReportOfTheTwentyNinthOfFebruary2024) {
  const Outcome json = RunMain({"report", "--year", "2024", "--date", "02-29", "--place",
                                "Hartford, Hartford F-H", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json report = nlohmann::json::parse(json.out);
  EXPECT_EQ(report["date"], "2024-02-29");
  const char* const days[] = {"2024-02-28", "2024-02-29", "2024-03-01", "2024-03-02"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(report["days"][k]["date"], days[k]) << k;
  EXPECT_EQ(report["days"][0]["zoneHours"], 5.0);

  const Outcome text =
      RunMain({"report", "--year", "2024", "--date", "02-29", "--place", "Hartford, Hartford F-H"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Predictions for February 29, 2024\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\n2024-03-01 "), std::string::npos) << text.out;

  // Not a date of a common year, given by --year or by the clock.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"report", "--year", "2026", "--date", "02-29", "--place", "A K O"},
        std::vector<std::string>{"--now", "2026-02-28T12:00", "report", "--date", "02-29",
                                 "--place", "A K O"}}) {
    const Outcome refused = RunMain(arguments);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "solunex report: bad date '02-29' (expected MM-DD of 2026, YYYY-MM-DD of 1901 to "
              "2099, today or tomorrow)\n");
  }
}

TEST_F(YearOption, ReportsTheTideAndDaylightOf2026) {
  const Outcome outcome = RunMain({"report", "--year", "2026", "--date", "03-08", "--place",
                                   "New London, State Pier, Northern Shores", "--json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json report = nlohmann::json::parse(outcome.out);
  // 8 March 2026 is the second Sunday of March: daylight time from day 1.
  EXPECT_EQ(report["days"][0]["zoneHours"], 5.0);
  EXPECT_EQ(report["days"][1]["zoneHours"], 4.0);
  const nlohmann::json& tide = report["tide"];
  // 16:00 and not the 17:00 of the June reports, because the first column still falls in standard
  // time.
  EXPECT_EQ(tide["firstColumnClock"], "2026-03-07 16:00");
  EXPECT_EQ(tide["heightsFeet"].size(), 638u);
  // Column c is (c - 1) x 6 minutes after 16:00 EST on 7 March; from 2:00 EST on 8 March
  // (column 101) the clock is an hour ahead.
  ASSERT_GE(tide["turns"].size(), 8u);
  for (const nlohmann::json& turn : tide["turns"]) {
    const int column = turn["column"];
    // Column 100 gives 960 + 594 = 1554 minutes, which is 01:54 on the 8th. Column 101 gives 960 +
    // 600 + 60 = 1620, which is 03:00, so the hour from 2 to 3 is skipped.
    const int minutes = 16 * 60 + (column - 1) * 6 + (column >= 101 ? 60 : 0);
    char clock[32];
    // Whole days of 1440 minutes are added to the 7th. The last column, 638, gives 960 + 3822 + 60
    // = 4842 minutes, or 08:42 on the 10th, so the month never changes.
    std::snprintf(clock, sizeof clock, "2026-03-%02d %02d:%02d", 7 + minutes / 1440,
                  minutes % 1440 / 60, minutes % 60);
    EXPECT_EQ(turn["clock"], clock) << column;
  }
}

// Pads the number to four digits, so 1 gives screen-0001.txt.
std::string ScreenName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "screen-%04d.txt", n);
  return name;
}

// Reads the 25 text rows of a recorded screen.
std::vector<std::string> ScreenRows(const std::filesystem::path& file) {
  // A file that cannot be opened gives no rows, and a short one gives fewer than 25.
  std::ifstream in(file);
  std::vector<std::string> rows;
  std::string line;
  while (rows.size() < 25 && std::getline(in, line)) rows.push_back(line);
  return rows;
}

// The text must lie within one row; a match is not carried over from one row to the next.
bool Shows(const std::vector<std::string>& rows, const std::string& text) {
  for (const std::string& row : rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// The screens a headless run recorded at its waits for a key, run in a scratch directory
// with the arguments and "--screens screens".
struct RecordedRun {
  Outcome outcome;
  std::vector<std::vector<std::string>> screens;
};

RecordedRun RunRecorded(std::vector<std::string> arguments) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "solunex-XXXXXX").string();
  const std::filesystem::path scratch = ::mkdtemp(pattern.data());
  std::filesystem::current_path(scratch);
  arguments.insert(arguments.end(), {"--screens", "screens"});
  RecordedRun run{RunMain(arguments), {}};
  for (int n = 1; std::filesystem::exists(scratch / "screens" / ScreenName(n)); ++n)
    run.screens.push_back(ScreenRows(scratch / "screens" / ScreenName(n)));
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(scratch);
  return run;
}

TEST_F(YearOption, HeadlessRunOf2026ThroughTheDateDialog) {
  // Today is 7 March; item B, one day to the right, Enter, the year kept with Enter; then
  // item C and Esc.
  const RecordedRun run =
      RunRecorded({"--headless", "--year", "2026", "--now", "2026-03-07T09:00", "--keys-text",
                   "B Right Enter Enter C Esc"});
  const auto& screens = run.screens;
  ASSERT_EQ(run.outcome.status, 0) << run.outcome.err;
  ASSERT_GE(screens.size(), 5u);
  EXPECT_TRUE(Shows(screens[0], "Predictions for Aqua Vista on March 7, 2026"));
  // The dialog opens on March 2026, which begins on a Sunday.
  EXPECT_TRUE(Shows(screens[1], "        March         "));
  EXPECT_TRUE(Shows(screens[1], "  1  2  3  4  5  6  7 "));
  EXPECT_TRUE(Shows(screens[1], "Enter the beginning day:   7"));
  EXPECT_TRUE(Shows(screens[2], "Enter the beginning day:   8"));
  EXPECT_TRUE(Shows(screens[3], "Enter the year:         2026"));
  EXPECT_TRUE(Shows(screens[4], "Predictions for Aqua Vista on March 8, 2026"));
  EXPECT_TRUE(Shows(screens.back(), "on March 8, 2026"));
}

// The start-up date is today in the year of the clock, or of --year; a clock outside
// 1901-2099 predicts for 1994.
TEST_F(YearOption, TheStartUpDateAndTheBannersYear) {
  struct Case {
    std::vector<std::string> arguments;
    const char* banner;
  };
  const Case cases[] = {
      {{"--now", "2026-03-14T10:00"}, "Predictions for Aqua Vista on March 14, 2026"},
      {{"--now", "2026-12-31T23:59"}, "Predictions for Aqua Vista on December 31, 2026"},
      {{"--now", "2099-07-04T10:00"}, "Predictions for Aqua Vista on July 4, 2099"},
      {{"--now", "2150-01-01T10:00"}, "Predictions for Aqua Vista on January 1, 1994"},
      {{"--now", "2028-02-29T10:00"}, "Predictions for Aqua Vista on February 29, 2028"},
      {{"--year", "1994", "--now", "2028-02-29T10:00"},
       "Predictions for Aqua Vista on February 28, 1994"},
      {{"--year", "2030", "--now", "2026-06-20T10:00"},
       "Predictions for Aqua Vista on June 20, 2030"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--headless", "--keys-text", "Esc"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const RecordedRun run = RunRecorded(arguments);
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.err;
    ASSERT_FALSE(run.screens.empty()) << c.banner;
    EXPECT_TRUE(Shows(run.screens.front(), c.banner)) << c.banner;
  }
}

// Item B's year field sets the year for the rest of the run: the banner and the report
// of the chart's day follow it; a year outside 1901-2099 is refused.
TEST_F(YearOption, TheDateDialogsYearHoldsForTheSession) {
  const RecordedRun run =
      RunRecorded({"--headless", "--now", "2026-06-20T09:00", "--keys-text",
                   "B Enter 2 1 0 0 Enter 2 0 3 1 Enter A Esc B Enter Enter Esc"});
  ASSERT_EQ(run.outcome.status, 0) << run.outcome.err;
  const auto& screens = run.screens;
  ASSERT_GE(screens.size(), 10u);
  bool refused = false;
  for (const auto& screen : screens) refused = refused || Shows(screen, "Out of Range, Rekey");
  EXPECT_TRUE(refused);
  // After the picker and a second visit to the dialog, the year field still offers 2031.
  bool offered = false;
  for (std::size_t i = 12; i < screens.size(); ++i)
    offered = offered || Shows(screens[i], "Enter the year:         2031");
  EXPECT_TRUE(offered);
  EXPECT_TRUE(Shows(screens.back(), "on June 20, 2031"));
}

}  // namespace
}  // namespace solunex::cli
