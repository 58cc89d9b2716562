// `solunex places` and the suggestions of an unknown --place: the listing as text and
// JSON, its --near order and distances, and the profile's special places taken by
// --place in every command.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/run_main.h"
#include "harmonics/station_database.h"
#include "locations/place_search.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

using testing::Outcome;
using testing::RunMain;
using PlacesCommand = testing::CommandLineTest;

// Whole lines of the listing, line end included, so that the tests can join them and compare
// complete outputs, order and all.
const char* const kOldMystic = "41\u00B023' N   71\u00B058' W  Old Mystic, New London O-S\n";
const char* const kNoank =
    "41\u00B019' N   71\u00B059' W  Noank, Mystic River entry, Northern Shores\n";

// A profile in the working directory with two special places (the second in zone 5 at
// 41°30' N, 72°10' W); the settings line selects Hartford.
void WriteProfile() {
  // Binary mode keeps the \r\n line ends as written on every platform. The entries are laid out in
  // fixed columns under the picture line: 20 characters of name, a blank, then degrees and
  // minutes. The escape character counts as one byte, so "Mystic Cove" with its control sequence
  // takes 16 and needs five blanks to bring its latitude under Home's.
  std::ofstream("userpro.fil", std::ios::binary)
      << "A H H  46 LPT1        LAT    LON  TimeZone \r\n"
      << "........NAME........ ##,## ###,## ##\r\n"
      << "Home                 41,23  72,05  5\r\n"
      << "Mystic Cove \x1b[2J     41,30  72,10  5\r\n";
}

TEST_F(PlacesCommand, ListsBothMysticPlacesWithTheirAreasAndCoordinates) {
  // The search ignores case and accents and also finds a text inside a word, as "ystic" shows.
  for (const char* text : {"mystic", "MYSTIC", "Mýstic", "ystic"}) {
    const Outcome outcome = RunMain({"places", text});
    EXPECT_EQ(outcome.status, 0) << text;
    EXPECT_EQ(outcome.out, std::string(kOldMystic) + kNoank) << text;
    EXPECT_EQ(outcome.err, "") << text;
  }
  // No name contains this spelling, so the search falls back to names that sound like it. That
  // counts as success, and the remark goes to standard error, apart from the listing. Other names
  // may sound alike too, so the two places are only looked for.
  const Outcome sounds = RunMain({"places", "Mistick"});
  EXPECT_EQ(sounds.status, 0);
  EXPECT_NE(sounds.out.find(kOldMystic), std::string::npos) << sounds.out;
  EXPECT_NE(sounds.out.find(kNoank), std::string::npos) << sounds.out;
  EXPECT_EQ(sounds.err, "solunex places: no name holds 'Mistick'; these sound like it\n");

  const Outcome none = RunMain({"places", "xyzzy"});
  // No match is status 1, which keeps it apart from a usage error with status 2.
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "solunex places: no place matches 'xyzzy'\n");
}

// The first point gives the same order as a listing without --near, so the second is chosen to
// reverse it and show that the distance decides.
TEST_F(PlacesCommand, NearestFirstWithTheGreatCircleDistance) {
  const Outcome outcome = RunMain({"places", "mystic", "--near", "41.3554,-71.9659"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // Old Mystic (41°23', -71°58') and Noank (41°19', -71°59') from 41.3554, -71.9659:
  // 3.1067 and 4.5462 km by the angle between unit vectors on the 6371 km sphere
  // (computed apart in Python, the method of place_search_test).
  EXPECT_EQ(outcome.out, std::string("     3.1 km  ") + kOldMystic + "     4.5 km  " + kNoank);

  const Outcome far = RunMain({"places", "mystic", "--near", "41.31,-72.0"});
  ASSERT_EQ(far.status, 0) << far.err;
  // From 41.31, -72.0 Noank is the nearer: 1.5771 and 8.6 km.
  EXPECT_EQ(far.out, std::string("     1.6 km  ") + kNoank + "     8.6 km  " + kOldMystic);

  // Without a search text every place is listed. The point is Hartford's own position, so Hartford
  // must come first.
  const Outcome all = RunMain({"places", "--near", "41.7667,-72.6833", "--json"});
  ASSERT_EQ(all.status, 0);
  const nlohmann::json places = nlohmann::json::parse(all.out)["places"];
  ASSERT_EQ(places.size(), 896u);
  EXPECT_EQ(places[0]["name"], "Hartford");
  // Distances cannot be negative, so 0 is a lower bound for the first place. Equal distances are
  // allowed.
  double last = 0;
  for (const nlohmann::json& place : places) {
    EXPECT_GE(place["distanceKm"].get<double>(), last) << place["name"];
    last = place["distanceKm"];
  }
}

TEST_F(PlacesCommand, JsonNamesEachPlaceAsPlaceTakesIt) {
  const Outcome outcome = RunMain({"places", "mystic", "--json", "--near", "41.3554,-71.9659"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json document = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(document["text"], "mystic");
  EXPECT_EQ(document["near"]["latitude"], 41.3554);
  EXPECT_EQ(document["near"]["longitude"], -71.9659);
  // Must stop the test on another size, since the second entry is read next.
  ASSERT_EQ(document["places"].size(), 2u);
  const nlohmann::json& noank = document["places"][1];
  EXPECT_EQ(noank["name"], "Noank, Mystic River entry");
  EXPECT_EQ(noank["area"], "Northern Shores");
  EXPECT_EQ(noank["source"], "tide station");
  EXPECT_EQ(noank["match"], "word starts");
  // Here the position is in decimal degrees, minutes divided by 60 and west negative. The report's
  // "latitude" field instead packs degrees and minutes, as 4123 for 41°23'.
  EXPECT_DOUBLE_EQ(noank["latitude"].get<double>(), 41 + 19 / 60.0);
  EXPECT_DOUBLE_EQ(noank["longitude"].get<double>(), -(71 + 59 / 60.0));
  // The tolerance is half a metre. The JSON carries the distance unrounded, where the text listing
  // shows 4.5 km.
  EXPECT_NEAR(noank["distanceKm"].get<double>(), 4.5462, 0.0005);
  // Its "place" is a --place text that names it.
  const Outcome report =
      RunMain({"report", "--place", noank["place"], "--date", "06-20", "--json"});
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(nlohmann::json::parse(report.out)["place"], "Noank, Mystic River entry");

  // Even with no match the output is a complete document with an empty list, and the status alone
  // tells of the failure. Without --near that field is null.
  const Outcome none = RunMain({"places", "xyzzy", "--json"});
  EXPECT_EQ(none.status, 1);
  const nlohmann::json empty = nlohmann::json::parse(none.out);
  EXPECT_TRUE(empty["places"].empty());
  EXPECT_TRUE(empty["near"].is_null());
}

// With --stations the database's height stations are listed among the places by the
// same rules, nearest first with --near, and what each entry gives as --station chooses
// that very station.
TEST_F(PlacesCommand, StationsAreListedWithThePlaces) {
  // The stations come from a database that need not be installed, so the test is skipped where no
  // default path is found.
  if (harmonics::DefaultDatabasePath().empty()) GTEST_SKIP() << "no harmonics database installed";
  const Outcome mystic = RunMain({"places", "mystic", "--stations"});
  ASSERT_EQ(mystic.status, 0) << mystic.err;
  // Without --near the two places still open the listing, and the stations follow them.
  EXPECT_TRUE(mystic.out.starts_with(std::string(kOldMystic) + kNoank)) << mystic.out;
  EXPECT_NE(mystic.out.find("  West Mystic, Mystic River, Long Island Sound, Connecticut "
                            "[reference station 8460751]\n"),
            std::string::npos)
      << mystic.out;
  // Stations that predict currents have no height of tide and are left out.
  EXPECT_EQ(mystic.out.find("[current station"), std::string::npos);

  const Outcome near =
      RunMain({"places", "boston", "--stations", "--near", "42.35,-71.05", "--json"});
  ASSERT_EQ(near.status, 0) << near.err;
  const nlohmann::json places = nlohmann::json::parse(near.out)["places"];
  // Enough entries for the five reports below to be run.
  ASSERT_GE(places.size(), 5u);
  EXPECT_EQ(places[0]["name"], "Boston, Boston Harbor, Massachusetts");
  EXPECT_EQ(places[0]["station"], "8443970");
  EXPECT_EQ(places[0]["source"], "reference station");
  // Counts the stations of the second kind, to show that the listing does not stop at reference
  // stations. Adding the comparison adds 1 or 0.
  int subordinates = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(places[i].dump());
    if (i > 0) {
      EXPECT_GE(places[i]["distanceKm"], places[i - 1]["distanceKm"]);
    }
    subordinates += places[i]["source"] == "subordinate station";
    // A report is run for the first five entries only. The order and the count above still cover
    // the whole list.
    if (i >= 5) continue;
    const Outcome chosen = RunMain({"report", "--date", "2026-07-04", "--json", "--station",
                                    places[i]["station"].get<std::string>()});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    // The identifier must lead back to the station it was listed with, so the report's place is
    // compared with the full listed name.
    EXPECT_EQ(nlohmann::json::parse(chosen.out)["place"], places[i]["name"]);
  }
  EXPECT_GT(subordinates, 0);
}

TEST_F(PlacesCommand, BadNearAndStationsAreOneLineUsageErrors) {
  const std::string kNearError =
      "solunex places: --near: expected LAT,LON in decimal degrees (north and east positive, "
      "latitude -90 to 90, longitude -180 to 180), got '";
  // Besides missing, surplus and out-of-range numbers, these are texts that common number parsers
  // accept: "nan", "inf" and "1e1", which would be 10. Only plain decimal digits are taken, with
  // no blank before the comma.
  for (const char* near : {"41.3", "91,0", "0,180.5", "x,1", "1,2,3", "nan,0", "inf,0", "1e1,0",
                           "41.3 ,-72", ""}) {
    const Outcome outcome = RunMain({"places", "--near", near});
    EXPECT_EQ(outcome.status, 2) << near;
    EXPECT_EQ(outcome.err, kNearError + near + "'\n") << near;
    EXPECT_EQ(outcome.out, "") << near;
  }
  // A database named by --harmonics but absent is a usage error. The boston places of the tables
  // are not listed in its stead, and standard output stays empty.
  const Outcome stations =
      RunMain({"places", "boston", "--stations", "--harmonics", "missing.tcd"});
  EXPECT_EQ(stations.status, 2);
  EXPECT_EQ(stations.err,
            "solunex places: --stations: no tide station database at missing.tcd: install the "
            "Debian package xtide-data\n");
  EXPECT_EQ(stations.out, "");
}

// The whole of standard error is compared, so the order of the suggestions and their number are
// both fixed.
TEST_F(PlacesCommand, UnknownPlaceSuggestsUpToFiveBestFirst) {
  const struct {
    std::vector<std::string> arguments;
    std::string error;  // all of standard error
  } cases[] = {
      {{"report", "--place", "Mystic", "--date", "06-20"},
       "solunex report: unknown place 'Mystic'; did you mean:\n"
       "  Old Mystic, New London O-S\n"
       "  Noank, Mystic River entry, Northern Shores\n"},
      {{"chart", "--place", "mistick", "--date", "06-20", "--png", "x.png"},
       "solunex chart: unknown place 'mistick'; did you mean:\n"
       "  Old Mystic, New London O-S\n"
       "  Noank, Mystic River entry, Northern Shores\n"},
      {{"calendar", "--place", "hartford, nowhere"},
       // H631: the whole names that sound alike first, those sharing the most of the
       // text's start before the others; then the names with such a word.
       "solunex calendar: unknown place 'hartford, nowhere'; did you mean:\n"
       "  Hartford, Hartford F-H\n"
       "  Hartford, Northern Shores\n"
       "  Haywardville, Middlesex F-L\n"
       "  East Hartford, Hartford C-E\n"
       "  West Hartford, Hartford T-W\n"},
      {{"report", "--place", "Zzzz", "--date", "06-20"},
       "solunex report: unknown place 'Zzzz' (name it as the name search lists it, e.g. "
       "\"Hartford, Hartford F-H\")\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunMain(c.arguments);
    // Argument 2 is the place asked for, which tells the cases apart.
    EXPECT_EQ(outcome.status, 2) << c.arguments[2];
    EXPECT_EQ(outcome.err, c.error);
    EXPECT_EQ(outcome.out, "");
  }
  // Many matches (every name beginning with N sounds like "Nw"): five of them.
  const Outcome many = RunMain({"report", "--place", "Nw", "--date", "06-20"});
  EXPECT_EQ(many.status, 2);
  // Six line ends: the message and its five suggestions.
  EXPECT_EQ(std::count(many.err.begin(), many.err.end(), '\n'), 6) << many.err;
}

TEST_F(PlacesCommand, SpecialPlacesOfTheProfileInTheListingAndInEveryCommand) {
  const testing::ScratchDirectory scratch;
  WriteProfile();
  const Outcome listed = RunMain({"places", "home"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  // The profile's 41,23 and 72,05 are degrees and minutes. The area stands for all places of the
  // profile.
  EXPECT_EQ(listed.out, "41\u00B023' N   72\u00B005' W  Home, 'Special' Places\n");
  // A special place's name is the user's text: a control in it is shown escaped.
  const Outcome cove = RunMain({"places", "cove"});
  EXPECT_NE(cove.out.find("Mystic Cove \\x1b[2J, 'Special' Places\n"), std::string::npos)
      << cove.out;
  const Outcome all = RunMain({"places", "mystic"});
  EXPECT_NE(all.out.find("Mystic Cove"), std::string::npos) << all.out;

  // The name is given in another case than the profile's, and the report answers with the
  // profile's own spelling.
  const Outcome report = RunMain({"report", "--place", "home", "--date", "06-20", "--json"});
  ASSERT_EQ(report.status, 0) << report.err;
  const nlohmann::json document = nlohmann::json::parse(report.out);
  EXPECT_EQ(document["place"], "Home");
  EXPECT_EQ(document["latitude"], 4123);
  EXPECT_EQ(document["longitude"], 7205);
  // The text with the area, in the form the listing shows, is taken as well as the bare name.
  const Outcome byArea =
      RunMain({"report", "--place", "Home, 'Special' Places", "--date", "06-20"});
  EXPECT_EQ(byArea.status, 0) << byArea.err;
  EXPECT_NE(byArea.out.find("Home"), std::string::npos);

  const Outcome chart = RunMain({"chart", "--place", "HOME", "--date", "06-20", "--png", "h.png"});
  EXPECT_EQ(chart.status, 0) << chart.err;
  EXPECT_TRUE(std::filesystem::exists("h.png"));
  const Outcome calendar = RunMain({"calendar", "--place", "Home", "--from", "06-20", "--json"});
  EXPECT_EQ(calendar.status, 0) << calendar.err;

  // A name that is no UTF-8 (a byte of an old code page) is still a valid JSON document.
  std::ofstream("userpro.fil", std::ios::binary)
      << "A A A  46 LPT1        LAT    LON  TimeZone \r\n"
      << "........NAME........ ##,## ###,## ##\r\n"
      << "Caf\xe9 Pond            41,23  72,05  5\r\n";
  // The argument holds the same raw byte e9 as the profile, so the place is found by it. In the
  // output the byte becomes U+FFFD, since JSON must be valid UTF-8.
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"report", "--place", "Caf\xe9", "--date", "06-20", "--json"},
        {"calendar", "--place", "Caf\xe9", "--from", "06-20", "--json"},
        {"places", "pond", "--json"}}) {
    const Outcome outcome = RunMain(command);
    ASSERT_EQ(outcome.status, 0) << command[0] << ": " << outcome.err;
    // The output is cut to 400 characters to keep a failure's message readable.
    EXPECT_NE(outcome.out.find("Caf\uFFFD Pond"), std::string::npos) << outcome.out.substr(0, 400);
    EXPECT_NO_THROW(nlohmann::json::parse(outcome.out)) << command[0];
  }
  // Writes the first profile again over the one with the odd byte, which has no Home for the next
  // check to find.
  WriteProfile();

  // A typo suggests the special place too.
  const Outcome typo = RunMain({"report", "--place", "Hme", "--date", "06-20"});
  // "Hme" is still refused: a name that only sounds alike is suggested and not taken in its place.
  EXPECT_EQ(typo.status, 2);
  EXPECT_NE(typo.err.find("  Home, 'Special' Places\n"), std::string::npos) << typo.err;
}

}  // namespace
}  // namespace solunex::cli
