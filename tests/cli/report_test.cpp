/*
 * Checks report figures for Connecticut places in 1994 against fixed values, then place lookup and
 * option parsing. The Report helper sets the zone, lets SelectPlace fill the shared selection and
 * writes the date straight into it, so the figures do not depend on how a typed date is parsed.
 * FormatReport works from that selection: calling it again describes the latest place and date,
 * while JSON already returned stays as it was.
 */
#include "cli/report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/options.h"
#include "cli/place_lookup.h"
#include "core/selection.h"
#include "platform/clock.h"

namespace solunex::cli {
namespace {

// The report of a place on a date of 1994.
nlohmann::json Report(const std::string& place, int month, int day) {
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  std::string error;
  EXPECT_TRUE(SelectPlace(place, error)) << error;
  core::TheSelection().year = 1994;  // the year of the expected values
  // The selection counts months from 0 but days from 1: 20 June is stored as month 5, day 20.
  core::TheSelection().month = static_cast<std::int16_t>(month - 1);
  core::TheSelection().day = static_cast<std::int16_t>(day);
  return nlohmann::json::parse(FormatReport(true));
}

TEST(Report, HartfordOnNewYearsDay) {
  const nlohmann::json report = Report("Hartford, Hartford F-H", 1, 1);
  EXPECT_EQ(report["place"], "Hartford");
  EXPECT_EQ(report["date"], "1994-01-01");
  // The days begin one before the selected date, so index 1 is New Year's Day itself and index 3
  // is 3 January.
  const nlohmann::json& day0 = report["days"][0];
  EXPECT_EQ(day0["date"], "1993-12-31");
  EXPECT_EQ(day0["sunrise"], "07:18");
  EXPECT_EQ(day0["sunset"], "16:30");
  // The Moon's times as astronomy-engine has them: 19:50.3 and 08:49.3.
  EXPECT_EQ(day0["moonrise"], "19:50");
  // Moonset comes earlier on the clock than moonrise because both belong to the calendar day, not
  // to one passage of the Moon.
  EXPECT_EQ(day0["moonset"], "08:49");
  EXPECT_EQ(report["days"][3]["date"], "1994-01-03");
  // The text form carries the same figures.
  const std::string text = FormatReport(false);
  // The blanks between the figures are part of the match, so a change of column widths fails here
  // too.
  EXPECT_NE(text.find("1993-12-31  07:18   16:30   19:50    08:49"), std::string::npos) << text;
}

// The Moon rises later from day to day, by some 50 minutes on average, so now and then a rise
// slips past midnight and a calendar day has none. Asking for 5 January puts such a day, the 4th,
// at index 0.
TEST(Report, MissingMoonriseReadsNone) {
  const nlohmann::json report = Report("Hartford, Hartford F-H", 1, 5);
  EXPECT_EQ(report["days"][0]["date"], "1994-01-04");
  EXPECT_EQ(report["days"][0]["moonrise"], "none");
  EXPECT_EQ(report["days"][0]["moonOutcome"].get<int>() & 0x01, 1);
  EXPECT_NE(report["days"][0]["moonset"], "none");
}

TEST(Report, DaylightTimeFromTheFirstSundayOfApril) {
  const nlohmann::json report = Report("D A F", 4, 3);  // New London, State Pier
  EXPECT_EQ(report["place"], "New London, State Pier");
  // zoneHours counts hours west of Greenwich, so daylight time lowers it from 5 to 4. Index 0 is 2
  // April; the day of the change, index 1, already has the new value.
  EXPECT_EQ(report["days"][0]["zoneHours"], 5.0);
  EXPECT_EQ(report["days"][1]["zoneHours"], 4.0);
  EXPECT_EQ(report["days"][3]["zoneHours"], 4.0);
}

TEST(Report, CoastalPlacesCarryTheChartsTide) {
  EXPECT_FALSE(Report("Hartford, Hartford F-H", 6, 20).contains("tide"));
  const nlohmann::json report = Report("Bridgeport, Southern Shores", 6, 20);
  const nlohmann::json& tide = report["tide"];
  ASSERT_EQ(tide["heightsFeet"].size(), 638u);
  EXPECT_EQ(tide["firstColumnClock"], "1994-06-19 17:00");  // 16:00 EST, daylight time
  const nlohmann::json& turns = tide["turns"];
  ASSERT_GE(turns.size(), 8u);  // about two highs and two lows a day over 64 hours
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const int column = turns[i]["column"];
    EXPECT_GT(column, 20);
    // Columns count from 1 and the JSON array from 0. The comparison is exact: a turn carries the
    // height of its own column, not one interpolated between columns.
    EXPECT_EQ(turns[i]["heightFeet"], tide["heightsFeet"][column - 1]);
    if (i > 0) {
      EXPECT_NE(turns[i]["kind"], turns[i - 1]["kind"]);
    }
  }
  // Hartford's station reads three quarters of its reference's heights.
  const auto highest = [](const nlohmann::json& r) {
    double top = 0.0;
    for (double h : r["tide"]["heightsFeet"]) top = std::max(top, h);
    return top;
  };
  // This Hartford is the tide station of the Northern Shores; the one listed under Hartford F-H is
  // inland and has no tide to compare.
  const nlohmann::json hartford = Report("Hartford, Northern Shores", 6, 20);
  const nlohmann::json reference = Report("New London, State Pier, Northern Shores", 6, 20);
  EXPECT_EQ(hartford["tide"]["heightPercent"], 75);
  EXPECT_NEAR(highest(hartford) / highest(reference), 0.75, 0.03);
}

TEST(PlaceLookup, NamesAsTheSearchListsThemOrLetters) {
  std::string error;
  EXPECT_TRUE(SelectPlace("Noank, Mystic River entry, Northern Shores", error));
  EXPECT_EQ(core::TheSelection().regionIndex, 3);
  EXPECT_EQ(core::TheSelection().placeIndex, 2);
  EXPECT_TRUE(SelectPlace("Five Points, Hartford F-H", error));
  EXPECT_EQ(core::TheSelection().latitude, 4200);
  EXPECT_TRUE(SelectPlace("A K O", error));
  EXPECT_STREQ(core::TheSelection().placeName, "Hartford");
  // Plain "Hartford" is refused because two places bear that name, and a wrong region after it is
  // refused as well.
  for (const char* unknown : {"Hartford", "Hartford, Hartford A-B", "", "Z Z Z", "A V A", "D C A"}) {
    EXPECT_FALSE(SelectPlace(unknown, error)) << unknown;
    EXPECT_NE(error, "") << unknown;
  }
}

TEST(Options, ReportAndBadOptions) {
  const char* good[] = {"solunex", "report", "--place", "A K O", "--date", "06-20", "--json"};
  const ParseResult parsed = ParseOptions(7, good);
  // Stops the test before the options are used if parsing asked the program to exit.
  ASSERT_FALSE(parsed.exit);
  ASSERT_TRUE(parsed.options.report.has_value());
  EXPECT_EQ(parsed.options.report->place, "A K O");
  EXPECT_TRUE(parsed.options.report->json);

  const std::vector<std::vector<const char*>> bad = {
      {"solunex", "--bogus"},
      {"solunex", "--keys-text", "Esc"},  // needs --headless
      {"solunex", "--headless", "--now", "yesterday"},
      {"solunex", "report", "--date", "01-01"},  // no place
  };
  for (const auto& args : bad) {
    const ParseResult result = ParseOptions(static_cast<int>(args.size()), args.data());
    EXPECT_TRUE(result.exit) << args[1];
    EXPECT_EQ(result.exitStatus, 2) << args[1];
  }
  const char* badDate[] = {"solunex", "report", "--place", "A K O", "--date", "02-29"};
  // Parsing accepts 02-29, since whether that day exists depends on the year. The year arrives
  // only with the DateRules given to RunReport, which then refuses the date with status 2.
  const ParseResult date = ParseOptions(6, badDate);
  ASSERT_FALSE(date.exit);
  // --year 1994, which has no 29 February.
  EXPECT_EQ(RunReport(*date.options.report, DateRules{1994, true, {}}), 2);
}

}  // namespace
}  // namespace solunex::cli
