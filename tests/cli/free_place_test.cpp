// A free place on the command line: --lat and --lon with --zone and --name in report,
// chart and calendar, instead of --place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/run_main.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

using testing::Outcome;
using testing::RunMain;

using FreePlace = testing::CommandLineTest;

constexpr int kUsageError = 2;

// The place's options come last and may be of any number: a case can pass only --lat, a --place
// with --zone, or nothing, and so test an incomplete place.
std::vector<std::string> FreeReport(std::vector<std::string> place, const std::string& date) {
  std::vector<std::string> arguments{"report", "--date", date};
  arguments.insert(arguments.end(), place.begin(), place.end());
  return arguments;
}

nlohmann::json JsonReport(std::vector<std::string> arguments) {
  arguments.push_back("--json");
  const Outcome outcome = RunMain(arguments);
  // A fatal assertion cannot stand in a function that returns a value, so a bad status is only
  // recorded. If the output is then no JSON, the parse throws and ends the test.
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return nlohmann::json::parse(outcome.out);
}

// Values that are wrong in themselves are reported under the command's name, as in "solunex
// report: --lat". Options that are missing or do not go together are reported under "solunex:"
// alone.
TEST_F(FreePlace, BadInputIsAOneLineUsageError) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;  // the start of the one line
  };
  // Negative numbers are given both as a word of their own, "--lat" "-91", and joined,
  // "--lon=-181"; both must reach the range check rather than be taken for options. In the case of
  // 41N and 72N the latitude is good, and the error is about the longitude's letter.
  const Case cases[] = {
      {FreeReport({"--lat", "90.5", "--lon", "0"}, "06-21"),
       "solunex report: --lat: latitude '90.5' lies outside -90 to 90 degrees"},
      {FreeReport({"--lat", "-91", "--lon", "0"}, "06-21"),
       "solunex report: --lat: latitude '-91' lies outside"},
      {FreeReport({"--lat", "45", "--lon", "180.01"}, "06-21"),
       "solunex report: --lon: longitude '180.01' lies outside -180 to 180 degrees"},
      {FreeReport({"--lat", "45", "--lon=-181"}, "06-21"),
       "solunex report: --lon: longitude '-181' lies outside"},
      {FreeReport({"--lat", "41N", "--lon", "72N"}, "06-21"),
       "solunex report: --lon: a longitude takes E or W"},
      {FreeReport({"--lat", "north", "--lon", "72"}, "06-21"),
       "solunex report: --lat: expected a latitude"},
      {FreeReport({"--lat", "41", "--lon", "-72", "--zone", "America/Nowhere"}, "06-21"),
       "solunex report: --zone: no time zone 'America/Nowhere' in the time zone database"},
      // A POSIX rule is no zone of the database.
      {FreeReport({"--lat", "41", "--lon", "-72", "--zone", "EST5"}, "06-21"),
       "solunex report: --zone: no time zone 'EST5'"},
      {{"chart", "--lat", "41", "--lon", "-72", "--zone", "Nowhere", "--date", "06-21", "--png",
        "x.png"},
       "solunex chart: --zone: no time zone 'Nowhere'"},
      {{"calendar", "--lat", "95", "--lon", "-72", "--month", "1994-06"},
       "solunex calendar: --lat: latitude '95' lies outside"},
      // One place: --place or the free place, and the free place whole.
      {FreeReport({"--place", "Hartford", "--lat", "41", "--lon", "-72"}, "06-21"),
       "solunex: --place excludes --lat"},
      {FreeReport({"--lat", "41"}, "06-21"), "solunex: --lat requires --lon"},
      {FreeReport({"--lon", "-72"}, "06-21"), "solunex: --lon requires --lat"},
      {FreeReport({"--place", "Hartford", "--zone", "UTC"}, "06-21"),
       "solunex: --zone requires --lat"},
      {FreeReport({"--place", "Hartford", "--name", "Home"}, "06-21"),
       "solunex: --name requires --lat"},
      {FreeReport({}, "06-21"), "solunex: report: give --place, --lat and --lon, or --station"},
      {{"chart", "--date", "06-21", "--png", "x.png"},
       "solunex: chart: give --place, --lat and --lon, or --station"},
      // A free place has no tide.
      {{"chart", "--lat", "41.3554", "--lon", "-71.9659", "--date", "06-21", "--png", "x.png",
        "--mode", "3"},
       "solunex chart: plot mode 3 needs a coastal tide station, not '41.3554 N 71.9659 W'"},
  };
  testing::ScratchDirectory scratch;
  for (const Case& c : cases) {
    const Outcome outcome = RunMain(c.arguments);
    EXPECT_EQ(outcome.status, kUsageError) << c.error;
    EXPECT_TRUE(outcome.err.starts_with(c.error)) << outcome.err;
    // The first line end must be the last character, which makes the message one line. With an
    // empty text both sides would be npos and equal, so it is the check of the start above that
    // demands a message.
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << c.error;
  }
}

// At Hartford's coordinates and zone a free place is Hartford to the bit: its days,
// its day's summary and its prediction.
TEST_F(FreePlace, AtABuiltInPlacesCoordinatesGivesThatPlacesAstronomy) {
  // Three spellings of one point: 41 + 46/60 is 41.7667 and 72 + 41/60 is 72.6833. West is a minus
  // sign in decimal degrees and the letter W in degrees and minutes.
  const std::vector<std::vector<std::string>> forms = {
      {"--lat", "41.7667", "--lon", "-72.6833", "--zone", "EST5EDT"},
      {"--lat", "41\u00B046'N", "--lon", "72\u00B041'W", "--zone", "EST5EDT"},
      {"--lat", "41 46 N", "--lon", "72 41 W"},  // TZ's zone, EST5EDT here
  };
  // A winter and a summer day, and the two kinds of clock change: 3 April 1994 begins daylight
  // saving time in the zone and 1 November 2026 ends it.
  for (const char* date : {"1994-01-05", "1994-04-03", "1994-06-20", "2026-11-01"}) {
    // The built-in place is computed once for each date and serves as the reference for all three
    // forms.
    const nlohmann::json hartford =
        JsonReport(FreeReport({"--place", "Hartford, Hartford F-H"}, date));
    for (const std::vector<std::string>& form : forms) {
      const nlohmann::json free = JsonReport(FreeReport(form, date));
      // JSON values compare exactly, with no tolerance for numbers, so a difference in the last
      // bit of the coordinates that reached a result would show here.
      EXPECT_EQ(free["days"], hartford["days"]) << date << " " << form[1];
      EXPECT_EQ(free["summary"], hartford["summary"]) << date << " " << form[1];
      EXPECT_EQ(free["prediction"], hartford["prediction"]) << date << " " << form[1];
      EXPECT_EQ(free["latitude"], hartford["latitude"]);
      EXPECT_EQ(free["longitude"], hartford["longitude"]);
      EXPECT_EQ(free["timeZone"], hartford["timeZone"]);
      // Inside the state's bounds: no notice.
      EXPECT_FALSE(free.contains("notice"));
    }
  }
}

TEST_F(FreePlace, NamesItselfAndTellsWhenOutsideTheState) {
  const nlohmann::json named = JsonReport(FreeReport(
      {"--lat", "41.3554", "--lon", "-71.9659", "--zone", "America/New_York", "--name",
       "Mystic"},
      "2026-07-04"));
  EXPECT_EQ(named["place"], "Mystic");
  // A free place belongs to no area and no state: the area is an empty text, the state null.
  EXPECT_EQ(named["area"], "");
  EXPECT_TRUE(named["state"].is_null());
  // The decimal degrees come back as they were given, with west negative.
  EXPECT_EQ(named["latitudeDegrees"], 41.3554);
  EXPECT_EQ(named["longitudeDegrees"], -71.9659);
  // These two hold degrees times 100 plus whole minutes, rounded, and count west as positive.
  // 0.3554 of a degree is 21.3 minutes, which gives 4121; 0.9659 is 57.95 minutes, which gives
  // 7158.
  EXPECT_EQ(named["latitude"], 4121);
  EXPECT_EQ(named["longitude"], 7158);

  // Without --name the place is called by its coordinates in decimal degrees: 33 + 52/60 is
  // 33.8667 and 151 + 13/60 is 151.2167.
  const Outcome sydney = RunMain(FreeReport(
      {"--lat", "33\u00B052'S", "--lon", "151\u00B013'E", "--zone", "Australia/Sydney"},
      "2026-06-21"));
  ASSERT_EQ(sydney.status, 0) << sydney.err;
  const std::string notice =
      "33.8667 S 151.2167 E lies outside Connecticut: the season and species tables are "
      "Connecticut's\n";
  // The zone's number counts west as positive, so Sydney, ten hours ahead of UTC in June, shows as
  // -10. In the text report the notice is a line of the report itself.
  EXPECT_TRUE(sydney.out.starts_with("33.8667 S 151.2167 E\n"
                                     "Located 33\u00B052' S, 151\u00B013' E; time zone -10\n" +
                                     notice))
      << sydney.out;

  testing::ScratchDirectory scratch;
  const Outcome chart = RunMain({"chart", "--lat", "-33.8667", "--lon", "151.2167", "--zone",
                                 "Australia/Sydney", "--date", "2026-06-21", "--png", "s.png"});
  EXPECT_EQ(chart.status, 0);
  // The chart and the calendar give the notice on standard error under their own names. For the
  // calendar this keeps it out of the CSV on standard output. The run still succeeds.
  EXPECT_EQ(chart.err, "solunex chart: " + notice);
  const Outcome calendar = RunMain({"calendar", "--lat", "-33.8667", "--lon", "151.2167",
                                    "--zone", "Australia/Sydney", "--month", "2026-06", "--csv"});
  EXPECT_EQ(calendar.status, 0);
  EXPECT_EQ(calendar.err, "solunex calendar: " + notice);
  // A zone of a fraction of an hour is shown in hours and minutes.
  const Outcome india = RunMain(
      FreeReport({"--lat", "28.61", "--lon", "77.21", "--zone", "Asia/Kolkata"}, "2026-03-01"));
  // Kolkata is five and a half hours ahead of UTC, hence the minus sign and the minutes.
  EXPECT_NE(india.out.find("; time zone -5:30\n"), std::string::npos) << india.out;
}

// The iCalendar file names the free place's zone, not TZ's.
TEST_F(FreePlace, CalendarFileNamesThePlacesZone) {
  const Outcome ics = RunMain({"calendar", "--lat", "-36.85", "--lon", "174.77", "--zone",
                               "Pacific/Auckland", "--from", "2026-07-04", "--days", "2",
                               "--ics", "--now", "2026-01-01T00:00"});
  ASSERT_EQ(ics.status, 0) << ics.err;
  EXPECT_NE(ics.out.find("TZID:Pacific/Auckland"), std::string::npos) << ics.out;
  // The place's zone is not the one TZ sets, so a file that took its zone from TZ would be caught
  // here as well as by the search above.
  EXPECT_EQ(ics.out.find("America/New_York"), std::string::npos);
}

// At 70 degrees north the Sun neither sets in June nor rises in December: "none" and the
// search's reason, and the rest of the prediction goes on.
TEST_F(FreePlace, PolarDaysShowNoRiseOrSet) {
  const std::vector<std::string> tromso = {"--lat", "70", "--lon", "19", "--zone",
                                           "Europe/Oslo"};
  const nlohmann::json june = JsonReport(FreeReport(tromso, "2026-06-21"));
  const nlohmann::json december = JsonReport(FreeReport(tromso, "2026-12-21"));
  // The outcome codes of the search for a rise and a set. The same codes serve the Sun and the
  // Moon, as the moonset check further down shows.
  constexpr int kNeverRises = 0x40, kNeverSets = 0x100;
  for (const nlohmann::json& day : june["days"]) {
    EXPECT_EQ(day["sunrise"], "none");
    EXPECT_EQ(day["sunset"], "none");
    // The clock text says "none", but the ISO field has no time to hold and is null.
    EXPECT_TRUE(day["sunriseIso"].is_null());
    EXPECT_EQ(day["sunOutcome"], kNeverSets);
  }
  for (const nlohmann::json& day : december["days"]) {
    EXPECT_EQ(day["sunrise"], "none");
    EXPECT_EQ(day["sunOutcome"], kNeverRises);
  }
  // The summary marks a missing rise or set with null, not with the text "none" that the days use.
  EXPECT_TRUE(june["summary"]["sunrise"].is_null());
  EXPECT_TRUE(december["summary"]["sunset"].is_null());
  // The Moon, high in the sky for days in late December 2026, does not set either.
  EXPECT_EQ(december["days"][2]["moonset"], "none");
  EXPECT_EQ(december["days"][2]["moonOutcome"], kNeverSets);
  EXPECT_FALSE(june["prediction"].empty());
  // The text shows the same.
  const Outcome text = RunMain(FreeReport(tromso, "2026-12-21"));
  // The sunrise and sunset columns stand side by side, each padded with blanks so that the columns
  // after them keep their place.
  EXPECT_NE(text.out.find("2026-12-21  none    none    "), std::string::npos) << text.out;
}

}  // namespace
}  // namespace solunex::cli
