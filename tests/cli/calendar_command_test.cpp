// `solunex calendar` end to end: its spans, formats and one-line errors, and its
// iCalendar file imported by calcurse at the rows' UTC times across July's first week.
// These run the calendar's model (predict::CalendarDays).

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/run_main.h"
#include "output/local_time_text.h"
#include "support/command_output.h"
#include "support/file_helpers.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

using CalendarCommand = testing::CommandLineTest;

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1. A count of
// 1 for an error message therefore also shows that the line was ended.
std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Every row must be refused with status 2 and an empty standard output, so nothing half made
// reaches a pipe. The place with a raw escape byte must come back spelled out as the four
// characters \x1b, which keeps control bytes given by the user off the terminal.
TEST_F(CalendarCommand, BadSpansPlacesAndEventsAreOneLineUsageErrors) {
  const struct {
    std::vector<std::string> arguments;
    const char* error;  // the start of the one line on standard error
  } cases[] = {
      {{"calendar", "--place", "Old Mystic", "--month", "2026-13"},
       "solunex calendar: bad month '2026-13'"},
      {{"calendar", "--place", "Old Mystic", "--month", "7"}, "solunex calendar: bad month '7'"},
      {{"calendar", "--place", "Old Mystic", "--days", "401"}, "solunex: --days: expected a whole"},
      {{"calendar", "--place", "Old Mystic", "--days", "0"}, "solunex: --days: expected a whole"},
      {{"calendar", "--place", "Old Mystic", "--month", "07", "--from", "07-01"}, "solunex: --"},
      {{"calendar", "--place", "Old Mystic", "--from", "2026-02-30"},
       "solunex calendar: bad date '2026-02-30'"},
      {{"calendar", "--place", "Old Mystic", "--year", "2026", "--month", "2027-01"},
       "solunex calendar: month '2027-01' is not in --year 2026"},
      {{"calendar", "--place", "Zzzz\x1b"}, "solunex calendar: unknown place 'Zzzz\\x1b'"},
      {{"calendar", "--place", "Old Mystic", "--ics", "--events", "major,tides"},
       "solunex calendar: --events: unknown event kind 'tides'"},
      {{"calendar", "--place", "Old Mystic", "--events", "major"}, "solunex: --events requires"},
      {{"calendar", "--place", "Old Mystic", "--csv", "--json"}, "solunex: --"},
      {{"calendar", "--place", "Old Mystic", "--ics", "--ics-alarm", "-5"}, "solunex: "},
  };
  for (const auto& c : cases) {
    const testing::Outcome outcome = testing::RunMain(c.arguments);
    EXPECT_EQ(outcome.status, 2) << outcome.err;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Rows that end early, such as "solunex: --", leave the rest of the wording open.
    EXPECT_EQ(outcome.err.rfind(c.error, 0), 0u) << outcome.err;
    EXPECT_EQ(LineCount(outcome.err), 1u) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
}

// Runs each span twice, as JSON and as CSV, and expects the same number of days from both. The
// rows cover a leap February (29 days in 2028), five days that run over the new year from
// 2026-12-30 to 2027-01-03, and a start date without a length, which means one day.
TEST_F(CalendarCommand, SpansGiveTheirDaysInEveryFormat) {
  const struct {
    std::vector<std::string> span;
    std::size_t days;
    const char* first;
  } cases[] = {
      {{"--month", "2026-07"}, 31, "2026-07-01"},
      {{"--month", "02", "--year", "2028"}, 29, "2028-02-01"},
      {{"--from", "2026-12-30", "--days", "5"}, 5, "2026-12-30"},
      {{"--year", "2026"}, 365, "2026-01-01"},
      {{"--from", "2026-03-08"}, 1, "2026-03-08"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"calendar", "--place", "Noank, Mystic River entry"};
    arguments.insert(arguments.end(), c.span.begin(), c.span.end());
    // The format has to stay the last argument, because it is swapped for --csv below through
    // back().
    arguments.push_back("--json");
    const testing::Outcome json = testing::RunMain(arguments);
    // Stops here on failure, since parsing an output that is not JSON would throw and hide the
    // program's own message.
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json document = nlohmann::json::parse(json.out);
    ASSERT_EQ(document["days"].size(), c.days);
    EXPECT_EQ(document["days"][0]["date"], c.first);
    arguments.back() = "--csv";
    // One line more than the days, for the CSV heading: 31 days make 32 lines.
    EXPECT_EQ(LineCount(testing::RunMain(arguments).out), c.days + 1);
  }
}

TEST_F(CalendarCommand, TheMonthsTextFitsEightyColumns) {
  const testing::Outcome text =
      testing::RunMain({"calendar", "--place", "Noank, Mystic River entry", "--month", "2026-07"});
  ASSERT_EQ(text.status, 0) << text.err;
  std::istringstream lines(text.out);
  int dayLines = 0;
  for (std::string line; std::getline(lines, line);) {
    std::size_t characters = 0;
    // Counts characters rather than bytes: in UTF-8 every byte after a character's first has the
    // form 10xxxxxx, which the mask turns into 0x80. A two-byte degree sign thus adds 1, not 2, to
    // the width.
    for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_LE(characters, 80u) << line;
    // Day rows are known by their leading month, so the total below shows that no day of July was
    // lost or printed twice.
    dayLines += line.rfind("07-", 0) == 0;
  }
  EXPECT_EQ(dayLines, 31);
  EXPECT_NE(text.out.find("tide high"), std::string::npos);  // a tide station
}

TEST_F(CalendarCommand, CalcurseListsThePeriodsOfTheFirstWeekAtTheirUtcTimes) {
  // The JSON rows are the expected side; the iCalendar file comes from a separate run of the
  // program and is read back through calcurse.
  const std::string json = testing::RunMain({"calendar", "--place", "Noank, Mystic River entry",
                                             "--month", "2026-07", "--json"})
                               .out;
  const testing::ScratchDirectory scratch;
  const std::string file = (scratch.Path() / "july.ics").string();
  const std::string directory = (scratch.Path() / "calcurse").string();
  // calcurse gets a data directory of its own, so the import neither touches nor sees the calendar
  // of whoever runs the test.
  std::filesystem::create_directory(directory);
  // The file is written under New York time but listed under UTC. In July the two are four hours
  // apart, so local times passed off as UTC would not match.
  testing::RunCommand("TZ=America/New_York '" + std::string(SOLUNEX_PROGRAM) +
                      "' calendar --place 'Noank, Mystic River entry' --month 2026-07 --ics > '" +
                      file + "'");
  testing::RunCommand("calcurse -D '" + directory + "' -i '" + file + "' >/dev/null 2>&1");
  const std::string listing = testing::RunCommand("TZ=UTC calcurse -D '" + directory +
                                                  "' -Q --from 07/01/2026 --days 7 2>&1");
  const nlohmann::json document = nlohmann::json::parse(json);
  int checked = 0;
  for (const nlohmann::json& day : document["days"]) {
    // ISO dates sort as text, and the rows must come in date order for the break to be right.
    // Stopping at 6 July leaves a day in hand: a period late that evening can fall on 7 July in
    // UTC, which the seven listed days still cover.
    if (day["date"].get<std::string>() > "2026-07-06") break;
    for (const char* kind : {"majors", "minors"})
      for (const nlohmann::json& period : day[kind]) {
        const std::int64_t start = period["start"]["utc"], end = period["end"]["utc"];
        // calcurse lists the whole minutes of the times (seconds dropped).
        const auto minuteOf = [](std::int64_t utc) { return output::ClockText({utc - utc % 60, 0}); };
        // Dividing by 86400 gives the UTC day number. When the end falls on a later day than the
        // start, the listing shows no end time there: 23:30 to 01:30 is expected as " - 23:30 ->
        // ..:..".
        const std::string shown =
            " - " + minuteOf(start) + " -> " +
            (start / 86400 == end / 86400 ? minuteOf(end) : std::string("..:.."));
        EXPECT_NE(listing.find(shown), std::string::npos) << shown << "\n" << listing;
        ++checked;
      }
  }
  // Guards against passing with little or nothing compared, as empty lists would. At least 21
  // periods over six days means an average of 3.5 a day.
  EXPECT_GT(checked, 20);
}

// The report starts with the chosen day's calendar row in words, and its JSON summary is
// that row: the calendar and the report tell the same day alike, inland and on the coast,
// on a summer day and on the autumn changeover.
TEST_F(CalendarCommand, TheReportsSummaryIsTheCalendarsRowOfTheDay) {
  for (const char* place : {"Old Mystic", "Noank, Mystic River entry"})
    for (const char* date : {"2026-07-04", "2026-11-01"}) {
      const nlohmann::json report = nlohmann::json::parse(
          testing::RunMain({"report", "--place", place, "--date", date, "--json"}).out);
      const nlohmann::json calendar = nlohmann::json::parse(
          testing::RunMain({"calendar", "--place", place, "--from", date, "--days", "1", "--json"})
              .out);
      // A copy that can be changed: the text lines exist only in the report, so they are saved
      // first and then erased. What remains must equal the whole calendar row, so a field added to
      // just one of the two commands fails here.
      nlohmann::json summary = report["summary"];
      const nlohmann::json lines = summary["text"];
      summary.erase("text");
      EXPECT_EQ(summary, calendar["days"][0]) << place << " " << date;
      const std::string text =
          testing::RunMain({"report", "--place", place, "--date", date}).out;
      ASSERT_FALSE(lines.empty());
      // The newline is part of the search, so each summary line must also end where the JSON says
      // it does.
      for (const nlohmann::json& line : lines)
        EXPECT_NE(text.find(line.get<std::string>() + "\n"), std::string::npos) << line;
      // The summary has to stand above the day table's heading. If its first line were missing,
      // find would give npos, the largest value, and the comparison would fail.
      EXPECT_LT(text.find(lines[0].get<std::string>()), text.find("Day         Sunrise"));
    }
}

}  // namespace
}  // namespace solunex::cli
