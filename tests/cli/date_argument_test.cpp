// The prediction date and year as the command line names them: --date's forms against
// the clock's date and --year, and the year a run predicts for by default.
#include "cli/date_argument.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/run_main.h"
#include "core/selection.h"
#include "platform/clock.h"

namespace solunex::cli {
namespace {

using testing::Outcome;
using testing::RunMain;

// In these dates months count from 0 and days from 1: {2026, 5, 20} is 20 June 2026 and {2026, 11,
// 31} is 31 December.
constexpr core::CalendarDate kMidsummer2026{2026, 5, 20};
constexpr core::CalendarDate kNewYearsEve2026{2026, 11, 31};
constexpr core::CalendarDate kLeapDay2024{2024, 1, 29};
// 1 January 2150 lies past 2099, the last year a date may have, so the clock's year cannot serve
// as the prediction year here.
constexpr core::CalendarDate kFarFuture{2150, 0, 1};

// Calls the parser directly, without the command line, so that the three inputs a form depends on
// can be set apart from each other: the prediction year, whether --year named it, and the clock's
// date.
TEST(DateArgument, EachFormAgainstTheClockAndTheYear) {
  struct Case {
    const char* text;
    DateRules rules;
    std::optional<core::CalendarDate> date;  // none: refused
  };
  const DateRules in2026{2026, false, kMidsummer2026};
  // The flag marks the year as named by --year. It then binds: a full date of another year is
  // refused, and today and tomorrow are carried into 1994 instead of keeping the clock's year.
  const DateRules given1994{1994, true, kMidsummer2026};
  const DateRules atYearEnd{2026, false, kNewYearsEve2026};
  // With a named year, the clock's date is worked out first and its month and day are then put in
  // that year. From 31 December 2026 tomorrow is 1 January 2027, which --year 2026 turns into 1
  // January 2026. A clock on 29 February 2024 with --year 2026 gives 28 February, as 2026 has no
  // leap day. With the clock in 2150 and no named year, today falls in the rules' own year, 1994.
  const Case cases[] = {
      // MM-DD: that day of the prediction year.
      {"06-20", in2026, core::CalendarDate{2026, 5, 20}},
      {"12-31", given1994, core::CalendarDate{1994, 11, 31}},
      {"02-29", DateRules{2024, false, kLeapDay2024}, core::CalendarDate{2024, 1, 29}},
      {"02-29", in2026, std::nullopt},
      {"13-01", in2026, std::nullopt},
      {"00-10", in2026, std::nullopt},
      {"06-31", in2026, std::nullopt},
      {"06-00", in2026, std::nullopt},
      // YYYY-MM-DD sets its own year, unless --year names another.
      {"2026-07-04", in2026, core::CalendarDate{2026, 6, 4}},
      {"1999-07-04", in2026, core::CalendarDate{1999, 6, 4}},
      {"1901-01-01", in2026, core::CalendarDate{1901, 0, 1}},
      {"2099-12-31", in2026, core::CalendarDate{2099, 11, 31}},
      {"1994-06-20", given1994, core::CalendarDate{1994, 5, 20}},
      {"2026-06-20", given1994, std::nullopt},
      {"1900-12-31", in2026, std::nullopt},
      {"2100-01-01", in2026, std::nullopt},
      {"2024-02-29", in2026, core::CalendarDate{2024, 1, 29}},
      {"2026-02-29", in2026, std::nullopt},
      // today and tomorrow: the clock's date, in that date's prediction year.
      {"today", in2026, kMidsummer2026},
      {"tomorrow", in2026, core::CalendarDate{2026, 5, 21}},
      {"today", atYearEnd, kNewYearsEve2026},
      {"tomorrow", atYearEnd, core::CalendarDate{2027, 0, 1}},
      {"today", given1994, core::CalendarDate{1994, 5, 20}},
      {"tomorrow", DateRules{2026, true, kNewYearsEve2026}, core::CalendarDate{2026, 0, 1}},
      {"today", DateRules{1994, false, kFarFuture}, core::CalendarDate{1994, 0, 1}},
      {"today", DateRules{2026, true, kLeapDay2024}, core::CalendarDate{2026, 1, 28}},
      // Bad forms.
      {"", in2026, std::nullopt},
      {"Today", in2026, std::nullopt},
      {"yesterday", in2026, std::nullopt},
      {"6-20", in2026, std::nullopt},
      {"06-20x", in2026, std::nullopt},
      {"2026-6-20", in2026, std::nullopt},
      {"2026/06/20", in2026, std::nullopt},
      {"+026-06-20", in2026, std::nullopt},
      {"2026-06-20T09:00", in2026, std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so the check for an empty error after a success cannot meet
    // the text of an earlier refusal.
    std::string error;
    const std::optional<core::CalendarDate> date = DateOfArgument(c.text, c.rules, error);
    // This must stop the test on a mismatch: the comparisons below read both dates, and reading an
    // empty optional is undefined.
    ASSERT_EQ(date.has_value(), c.date.has_value()) << "'" << c.text << "': " << error;
    if (date) {
      EXPECT_EQ(date->year, c.date->year) << c.text;
      EXPECT_EQ(date->month, c.date->month) << c.text;
      EXPECT_EQ(date->day, c.date->day) << c.text;
      EXPECT_EQ(error, "") << c.text;
    } else {
      // The message carries no line end of its own, since the commands print it as a single line
      // after their own prefix.
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
      // There are two kinds of refusal. A text that is malformed or out of range gives "bad date";
      // a valid date outside the named year, such as 2026-06-20 under --year 1994, gives the other
      // message.
      EXPECT_TRUE(error.find("bad date") == 0 || error.find("is not in --year") != std::string::npos)
          << error;
    }
  }
}

TEST(DateArgument, SelectingADateSetsTheSelectionsYearAndWeekdayOrNothing) {
  // The selection is shared by the whole program, so it is reset before the test and again at its
  // end, to keep 4 July 2026 from reaching other tests.
  testing::ResetProgramState();
  std::string error;
  // The rules' year is 1994 but not named by --year, so the year written in the date wins and
  // becomes the selection's.
  ASSERT_TRUE(SelectDate("2026-07-04", DateRules{1994, false, kMidsummer2026}, error)) << error;
  const core::Selection& s = core::TheSelection();
  EXPECT_EQ(s.year, 2026);
  EXPECT_EQ(s.month, 6);
  EXPECT_EQ(s.day, 4);
  // The weekday belongs to the first of the month, not to the selected day, and counts from Sunday
  // as 0. 4 July 2026 is a Saturday, which would be 6.
  EXPECT_EQ(s.firstWeekday, 3);  // 1 July 2026 is a Wednesday
  // 2026 has no 30 February. The refusal must come before anything is stored, so the checks below
  // expect the earlier date still whole.
  EXPECT_FALSE(SelectDate("2026-02-30", DateRules{1994, false, kMidsummer2026}, error));
  EXPECT_EQ(s.year, 2026);
  EXPECT_EQ(s.month, 6);
  EXPECT_EQ(s.day, 4);
  testing::ResetProgramState();
}

using DateOption = testing::CommandLineTest;

// The report's date and the dates of its four days.
struct ReportDates {
  std::string date;
  // The report's list of days begins one day before its date, so this is the eve of the date asked
  // for.
  std::string firstDay;
};

ReportDates DatesOf(const Outcome& outcome) {
  const nlohmann::json report = nlohmann::json::parse(outcome.out);
  return {report["date"], report["days"][0]["date"]};
}

// Runs the whole program with --now as its clock, so the results do not depend on the day the test
// is run.
TEST_F(DateOption, TheReportsDateFromEachFormAndTheClock) {
  struct Case {
    std::vector<std::string> arguments;
    const char* date;
  };
  // Without --year the clock's year is the prediction year, provided that it lies from 1901 to
  // 2099, both ends included. Clocks in 1900 and 2150 fall back to 1994, while 1901 and 2099 are
  // kept.
  const Case cases[] = {
      {{"--now", "2026-06-20T09:00", "--date", "07-04"}, "2026-07-04"},
      {{"--now", "2026-06-20T09:00", "--date", "2026-07-04"}, "2026-07-04"},
      {{"--now", "2026-06-20T09:00", "--date", "1995-07-04"}, "1995-07-04"},
      {{"--now", "2026-06-20T09:00", "--date", "today"}, "2026-06-20"},
      {{"--now", "2026-06-20T23:59", "--date", "tomorrow"}, "2026-06-21"},
      {{"--now", "2026-12-31T09:00", "--date", "today"}, "2026-12-31"},
      {{"--now", "2026-12-31T09:00", "--date", "tomorrow"}, "2027-01-01"},
      {{"--now", "2026-12-31T09:00", "--date", "01-01"}, "2026-01-01"},
      {{"--now", "2026-12-31T09:00", "--year", "1994", "--date", "today"}, "1994-12-31"},
      {{"--now", "2150-01-01T09:00", "--date", "today"}, "1994-01-01"},
      {{"--now", "2150-01-01T09:00", "--date", "06-20"}, "1994-06-20"},
      {{"--now", "1900-06-20T09:00", "--date", "06-20"}, "1994-06-20"},
      {{"--now", "1901-06-20T09:00", "--date", "06-20"}, "1901-06-20"},
      {{"--now", "2099-06-20T09:00", "--date", "06-20"}, "2099-06-20"},
  };
  for (const Case& c : cases) {
    // --now and --year before the command, the date after it.
    std::vector<std::string> arguments(c.arguments.begin(), c.arguments.end() - 2);
    // The last two arguments of a case must be --date and its value. They were left out of the
    // copy above, and the value is added again here, behind the command.
    arguments.insert(arguments.end(), {"report", "--place", "Old Mystic", "--json", "--date",
                                       c.arguments.back()});
    const Outcome outcome = RunMain(arguments);
    // Stops at a failed run, because its output need not be JSON and the parse would throw.
    // Argument 1 is the --now time, shown to tell the cases apart.
    ASSERT_EQ(outcome.status, 0) << c.arguments[1] << " " << c.arguments.back() << outcome.err;
    EXPECT_EQ(DatesOf(outcome).date, c.date) << c.arguments[1] << " " << c.arguments.back();
  }
  // The day before a 1 January is in the year before.
  const Outcome newYear = RunMain({"--now", "2026-12-31T09:00", "report", "--place", "Old Mystic",
                                   "--json", "--date", "tomorrow"});
  EXPECT_EQ(DatesOf(newYear).firstDay, "2026-12-31");
}

TEST_F(DateOption, BadFormsAndAnotherYearThanTheYearOptionsAreOneLineErrors) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  // With no --year given, the year in the MM-DD hint comes from --now, here 2026.
  const char* const forms = "(expected MM-DD of 2026, YYYY-MM-DD of 1901 to 2099, today or tomorrow)";
  const Case cases[] = {
      {{"--date", "yesterday"}, "solunex report: bad date 'yesterday' "},
      {{"--date", "2026-02-29"}, "solunex report: bad date '2026-02-29' "},
      {{"--date", "02-29"}, "solunex report: bad date '02-29' "},
      {{"--date", "2150-06-20"}, "solunex report: bad date '2150-06-20' "},
      {{"--date", "6/20"}, "solunex report: bad date '6/20' "},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--now", "2026-06-20T09:00", "report", "--place",
                                          "Old Mystic"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome outcome = RunMain(arguments);
    EXPECT_EQ(outcome.status, 2) << c.arguments.back();
    EXPECT_EQ(outcome.out, "");
    // The start, the hint and the line end together are the whole of standard error, so an
    // additional line would fail the comparison too.
    EXPECT_EQ(outcome.err, std::string(c.error) + forms + "\n");
  }
  // Here --year follows the command, where the first test of the option puts it in front. The
  // report and the chart give the same message, each under its own name.
  const std::vector<std::string> otherYear[] = {
      {"report", "--year", "1994", "--place", "Old Mystic", "--date", "2026-06-20"},
      {"chart", "--year", "1994", "--place", "Old Mystic", "--date", "2026-06-20", "--png",
       "never.png"}};
  for (const std::vector<std::string>& arguments : otherYear) {
    const Outcome outcome = RunMain(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments[0];
    EXPECT_EQ(outcome.err, "solunex " + arguments[0] + ": date '2026-06-20' is not in --year 1994\n");
  }
}

}  // namespace
}  // namespace solunex::cli
