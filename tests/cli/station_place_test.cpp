// A published tide station on the command line: --station NAME|ID in report, chart and
// calendar, from the installed harmonics database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/run_main.h"
#include "harmonics/station_database.h"
#include "locations/name_folding.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

using harmonics::Station;
using harmonics::StationKind;
using testing::Outcome;
using testing::RunMain;

constexpr int kUsageError = 2;
constexpr const char* kBoston = "Boston, Boston Harbor, Massachusetts";

class StationPlace : public testing::CommandLineTest {
 protected:
  void SetUp() override {
    CommandLineTest::SetUp();
    database_ = harmonics::DefaultDatabasePath();
    if (database_.empty()) GTEST_SKIP() << "no harmonics database installed";
  }

  // The first station of the kind whose folded name no other station has, so that its
  // name chooses it alone, and whose name a message shows as it is (letters, digits,
  // blanks, commas, periods).
  Station UniqueStationOf(StationKind kind) const {
    const harmonics::LoadResult& loaded = Catalogue(database_);
    EXPECT_EQ(loaded.status, harmonics::LoadStatus::kLoaded) << loaded.error;
    const std::vector<Station>& stations = loaded.catalogue.stations;
    for (const Station& candidate : stations) {
      if (candidate.kind != kind ||
          candidate.name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                           "0123456789 ,.") != std::string::npos)
        continue;
      const std::string folded = locations::FoldedWords(candidate.name);
      int same = 0;
      for (const Station& other : stations) same += locations::FoldedWords(other.name) == folded;
      if (same == 1) return candidate;
    }
    ADD_FAILURE() << "no station of a unique name of that kind";
    return {};
  }

  // The database read once for the suite's own look-ups.
  static const harmonics::LoadResult& Catalogue(const std::string& path) {
    static const harmonics::LoadResult loaded = harmonics::LoadStationCatalogue(path);
    return loaded;
  }

  std::string database_;
};

nlohmann::json JsonReport(const std::string& station, const std::string& date) {
  const Outcome outcome = RunMain({"report", "--station", station, "--date", date, "--json"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return outcome.status == 0 ? nlohmann::json::parse(outcome.out) : nlohmann::json{};
}

int MinutesOfClock(const std::string& clock) {  // "2026-07-04 02:36", within the day
  return std::atoi(clock.substr(11, 2).c_str()) * 60 + std::atoi(clock.substr(14, 2).c_str());
}

// High and low waters of 4 July 2026 against @neaps/tide-predictor given the same
// constituents and datum offset from the database, and for a subordinate station its
// reference's with the same high- and low-water offsets (South Hartford: times +324 and
// +414 minutes, heights x 0.74 and x 0.58; Ano Nuevo Island: -84 and -64 minutes, -0.7
// and -0.1 ft). The expected turns came from
//   station_tide_dump /usr/share/xtide/harmonics-dwf-20191229-free.tcd ID 2026 > s.json
//   (Boston) node st2_day.mjs s.json 2026-07-04T04:00:00Z 2026-07-05T04:00:00Z
//   (the others) SHOW=2026-07-04T04:00:00Z node station_cross_check.mjs ... 2026 ID
// (createTidePredictor(constituents, {offset}).getExtremesPrediction over the day, with
// {offsets} for a subordinate), shown here in the station's own daylight time. Budget:
// 10 minutes (our turns are whole 6-minute columns, and the nodal conventions differ by
// a few minutes), 0.2 ft in height.
TEST_F(StationPlace, HighAndLowWatersAreTheIndependentPredictors) {
  struct Turn {
    const char* kind;
    int minutes;  // of the local day
    double feet;
  };
  const struct {
    const char* id;
    const char* name;
    std::vector<Turn> turns;
  } stations[] = {
      {"8443970", kBoston,
       {{"high", 2 * 60 + 37, 9.90},
        {"low", 8 * 60 + 58, 0.46},
        {"high", 15 * 60 + 12, 9.07},
        {"low", 21 * 60 + 11, 1.33}}},
      {"8464418", "South Hartford, Connecticut River, Connecticut",
       {{"low", 1 * 60 + 43, 0.40},
        {"high", 6 * 60 + 13, 2.10},
        {"low", 14 * 60 + 18, 0.16},
        {"high", 18 * 60 + 51, 1.95}}},
      {"9413878", "Ano Nuevo Island, California",
       {{"high", 0 * 60 + 43, 4.61},
        {"low", 7 * 60 + 48, -0.28},
        {"high", 14 * 60 + 49, 4.15},
        {"low", 20 * 60 + 14, 2.63}}},
  };
  for (const auto& station : stations) {
    SCOPED_TRACE(station.name);
    const nlohmann::json report = JsonReport(station.id, "2026-07-04");
    ASSERT_FALSE(report.is_null());
    EXPECT_EQ(report["place"], station.name);
    ASSERT_TRUE(report["tide"].is_object());
    EXPECT_EQ(report["tide"]["heightPercent"], 100);
    std::vector<nlohmann::json> dayTurns;
    for (const nlohmann::json& turn : report["tide"]["turns"])
      if (turn["clock"].get<std::string>().starts_with("2026-07-04")) dayTurns.push_back(turn);
    ASSERT_EQ(dayTurns.size(), station.turns.size());
    for (std::size_t i = 0; i < dayTurns.size(); ++i) {
      SCOPED_TRACE(dayTurns[i].dump());
      EXPECT_EQ(dayTurns[i]["kind"], station.turns[i].kind);
      EXPECT_NEAR(MinutesOfClock(dayTurns[i]["clock"]), station.turns[i].minutes, 10);
      EXPECT_NEAR(dayTurns[i]["heightFeet"].get<double>(), station.turns[i].feet, 0.2);
    }
  }
}

// On a flat stand (Galveston Pier 21, 1 July 2026, where the tide hangs near 1.2 ft from
// 08:00 to 13:00) a database station's high and low waters are the real turns: they
// alternate, and no neighbouring two lie within the stand wobbles' 0.01 ft (the engine's
// every-turn rule gave four turns within two hours there).
TEST_F(StationPlace, AFlatStandGivesNoWobblesAsTurns) {
  const nlohmann::json report = JsonReport("8771450", "2026-07-01");
  ASSERT_FALSE(report.is_null());
  const nlohmann::json& turns = report["tide"]["turns"];
  ASSERT_GE(turns.size(), 4u);
  for (std::size_t i = 1; i < turns.size(); ++i) {
    SCOPED_TRACE(turns[i].dump());
    EXPECT_NE(turns[i]["kind"], turns[i - 1]["kind"]);
    EXPECT_GE(std::abs(turns[i]["heightFeet"].get<double>() -
                       turns[i - 1]["heightFeet"].get<double>()),
              0.01);
  }
}

// The forms that name Boston: its id, its first word in either case, its whole name in
// either case. Each is the same place in Boston's own zone.
TEST_F(StationPlace, NamesAndIdFindTheSameStation) {
  const nlohmann::json byId = JsonReport("8443970", "2026-07-04");
  ASSERT_FALSE(byId.is_null());
  EXPECT_NEAR(byId["latitudeDegrees"].get<double>(), 42.354, 0.001);
  EXPECT_NEAR(byId["longitudeDegrees"].get<double>(), -71.050, 0.001);
  EXPECT_EQ(byId["summary"]["sunrise"]["utcOffsetSeconds"], -4 * 3600);
  for (const char* name : {"Boston", "boston", "BOSTON, Boston Harbor, MASSACHUSETTS", kBoston}) {
    SCOPED_TRACE(name);
    const nlohmann::json byName = JsonReport(name, "2026-07-04");
    EXPECT_EQ(byName["place"], kBoston);
    EXPECT_EQ(byName["tide"], byId["tide"]);
  }
  // --zone overrides the station's own.
  const Outcome utc = RunMain(
      {"report", "--station", "8443970", "--zone", "UTC", "--date", "2026-07-04", "--json"});
  ASSERT_EQ(utc.status, 0) << utc.err;
  EXPECT_EQ(nlohmann::json::parse(utc.out)["summary"]["sunrise"]["utcOffsetSeconds"], 0);
}

// Every command names the station it predicts for.
TEST_F(StationPlace, ChartAndCalendarNameTheStation) {
  const Outcome calendar =
      RunMain({"calendar", "--station", "8443970", "--from", "2026-07-04", "--days", "1"});
  ASSERT_EQ(calendar.status, 0) << calendar.err;
  EXPECT_TRUE(calendar.out.starts_with(std::string("Solunar calendar for ") + kBoston))
      << calendar.out;
  EXPECT_NE(calendar.out.find("tide high"), std::string::npos) << calendar.out;
  testing::ScratchDirectory scratch;
  const Outcome chart = RunMain(
      {"chart", "--station", "Boston", "--date", "2026-07-04", "--mode", "3", "--png", "b.png"});
  EXPECT_EQ(chart.status, 0) << chart.err;
  EXPECT_GT(std::filesystem::file_size("b.png"), 0u);
}

// A position near Portland, Maine takes the tide of the height station nearest it, which
// every output names with its distance and datum; the distance is the haversine's on a
// 6371 km sphere, and no other height station of the catalogue lies nearer.
TEST_F(StationPlace, NearestTideIsTheNearestHeightStationNamedEverywhere) {
  const double latitude = 43.66, longitude = -70.25;
  const auto haversine = [&](const Station& s) {
    constexpr double kRadians = 3.14159265358979323846 / 180.0;
    const double dLat = (s.latitude - latitude) * kRadians / 2.0;
    const double dLon = (s.longitude - longitude) * kRadians / 2.0;
    const double h = std::sin(dLat) * std::sin(dLat) + std::cos(latitude * kRadians) *
                                                           std::cos(s.latitude * kRadians) *
                                                           std::sin(dLon) * std::sin(dLon);
    return 2.0 * 6371.0 * std::asin(std::sqrt(h));
  };
  const std::vector<std::string> place = {"--lat", "43.66", "--lon", "-70.25", "--zone",
                                          "America/New_York", "--tide", "nearest"};
  const auto run = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), place.begin(), place.end());
    return RunMain(arguments);
  };
  const Outcome json = run({"report", "--date", "2026-07-04", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json report = nlohmann::json::parse(json.out);
  const nlohmann::json& station = report["publishedStation"];
  ASSERT_TRUE(station.is_object()) << json.out;
  const std::vector<Station>& stations = Catalogue(database_).catalogue.stations;
  const auto used = std::find_if(stations.begin(), stations.end(),
                                 [&](const Station& s) { return s.name == station["name"]; });
  ASSERT_NE(used, stations.end());
  EXPECT_NEAR(station["distanceKm"].get<double>(), haversine(*used), 0.05);
  EXPECT_LE(haversine(*used), 50.0);
  for (const Station& other : stations) {
    if (other.kind != StationKind::kCurrent && &other != &*used) {
      EXPECT_GE(haversine(other), haversine(*used)) << other.name;
    }
  }
  EXPECT_EQ(station["datum"], "Mean Lower Low Water");
  EXPECT_TRUE(report["tide"]["turns"].is_array());
  EXPECT_NEAR(report["latitudeDegrees"].get<double>(), latitude, 1e-9);
  const std::string line = station["line"];
  EXPECT_TRUE(line.starts_with("Tide of " + used->name)) << line;
  const std::string named = used->name.substr(0, used->name.find(','));
  EXPECT_NE(report["place"].get<std::string>().find("tide of " + named), std::string::npos);
  // The text report, the chart and the calendar name it too.
  const Outcome text = run({"report", "--date", "2026-07-04"});
  EXPECT_NE(text.out.find(line + "\n"), std::string::npos) << text.out;
  const Outcome calendar = run({"calendar", "--from", "2026-07-04", "--days", "1"});
  EXPECT_NE(calendar.out.find("tide of " + named), std::string::npos) << calendar.out;
  EXPECT_NE(calendar.out.find("\nTide of " + used->name), std::string::npos) << calendar.out;
  const Outcome calendarJson = run({"calendar", "--from", "2026-07-04", "--days", "1", "--json"});
  ASSERT_EQ(calendarJson.status, 0) << calendarJson.err;
  EXPECT_EQ(nlohmann::json::parse(calendarJson.out)["publishedStation"], station);
  testing::ScratchDirectory scratch;
  const Outcome chart = run({"chart", "--date", "2026-07-04", "--png", "p.png"});
  ASSERT_EQ(chart.status, 0) << chart.err;
  EXPECT_NE(chart.err.find(line), std::string::npos) << chart.err;
}

TEST_F(StationPlace, RefusalsAreOneLineUsageErrors) {
  const Station current = UniqueStationOf(StationKind::kCurrent);
  testing::ScratchDirectory scratch;
  {
    std::ifstream whole(database_, std::ios::binary);
    std::string bytes(100000, '\0');
    whole.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream("truncated.tcd", std::ios::binary) << bytes;
  }
  struct Case {
    std::vector<std::string> place;  // the place's options
    std::string error;                 // the start of the one line
  };
  const Case cases[] = {
      {{"--station", current.name}, "solunex report: --station: '" + current.name +
                           "' is a tidal-current station; give a height station"},
      {{"--station", "Qqqqzzzzxxxx"}, "solunex report: --station: no station named 'Qqqqzzzzxxxx'"},
      {{"--station", "Zzyzx Harbor Nowhere"}, "solunex report: --station: no station named"},
      {{"--station", "99999999"}, "solunex report: --station: no station with the NOAA id 99999999"},
      {{"--station", "Massachusetts"}, "solunex report: --station: 'Massachusetts' matches "},
      {{"--station", "8443970", "--harmonics", "missing.tcd"},
       "solunex report: --station: no tide station database at missing.tcd: install the "
       "Debian package xtide-data"},
      {{"--station", "8443970", "--harmonics", "truncated.tcd"},
       "solunex report: --station: the tide station database truncated.tcd is damaged"},
      {{"--station", "8443970", "--zone", "America/Nowhere"},
       "solunex report: --zone: no time zone 'America/Nowhere'"},
      {{"--station", "8443970", "--place", "Hartford"}, "solunex: --place excludes --station"},
      {{"--station", "8443970", "--lat", "41", "--lon", "-72"}, "solunex: --lat excludes --station"},
      {{"--station", "8443970", "--tide", "nearest"}, "solunex: --station excludes --tide"},
      // Mid-Atlantic: the nearest height station lies far beyond 50 km.
      {{"--lat", "40", "--lon", "-40", "--zone", "UTC", "--tide", "nearest"},
       "solunex report: --tide nearest: no height station within 50 km; the nearest is '"},
      {{"--lat", "43.66", "--lon", "-70.25", "--tide", "nearest", "--harmonics", "missing.tcd"},
       "solunex report: --tide: no tide station database at missing.tcd: install the Debian "
       "package xtide-data"},
      {{"--lat", "43.66", "--lon", "-70.25", "--tide", "farthest"}, "solunex: --tide: farthest"},
      {{"--lat", "43.66", "--lon", "-70.25", "--harmonics", "x.tcd"},
       "solunex: --harmonics requires --station or --tide"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"report", "--date", "2026-07-04"};
    arguments.insert(arguments.end(), c.place.begin(), c.place.end());
    const Outcome outcome = RunMain(arguments);
    EXPECT_EQ(outcome.status, kUsageError) << c.error;
    EXPECT_TRUE(outcome.err.starts_with(c.error)) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << c.error;
  }
  // Of the many matches five are named, and the rest left to "...".
  const Outcome several = RunMain({"report", "--date", "2026-07-04", "--station", "Massachusetts"});
  EXPECT_TRUE(several.err.ends_with("; ...\n")) << several.err;
  std::size_t separators = 0;
  for (std::size_t at = several.err.find("; "); at != std::string::npos;
       at = several.err.find("; ", at + 1))
    ++separators;
  EXPECT_EQ(separators, 5u) << several.err;
}

}  // namespace
}  // namespace solunex::cli
