// The prediction in the report, the chart command, and places as users type them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/chart_command.h"
#include "cli/date_argument.h"
#include "cli/options.h"
#include "cli/place_lookup.h"
#include "cli/report.h"
#include "output/report_prediction.h"
#include "cli/run.h"
#include "core/selection.h"
#include "locations/place_of_selection.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "predict/prediction.h"

namespace solunex::cli {
namespace {

// Checks the JSON report, the place lookup and the chart command, which meet in one program-wide
// selection. The helper here sets the Eastern zone, passes a typed place and date through
// SelectPlace and SelectDate, and parses what FormatReport makes of the result; 1994 is the year
// for a date typed as month and day. Each call replaces the selection, so anything computed from
// it belongs before the next call. The chart test goes through Main instead and judges the exit
// status and the PNG file.
nlohmann::json Report(const std::string& place, const std::string& date) {
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  std::string error;
  EXPECT_TRUE(SelectPlace(place, error)) << error;
  EXPECT_TRUE(SelectDate(date, DateRules{1994, true, {}}, error)) << error;
  return nlohmann::json::parse(FormatReport(true));
}

TEST(PredictionReport, TheChartsCurveBestTimesPeriodsAndSpecies) {
  const nlohmann::json report = Report("Bridgeport, Southern Shores", "06-20");
  const nlohmann::json& prediction = report["prediction"];
  EXPECT_EQ(prediction["plotMode"], 3);
  // The curve the chart draws: every swept column with its clock.
  const core::Selection& s = core::TheSelection();
  // The expected curve is predicted from the selection that the report has just left behind. This
  // has to come before the Hartford report below, which turns the same selection to an inland
  // place.
  const predict::Prediction chart =
      predict::Predict(locations::PlaceOfSelection(s), locations::DateOfSelection(s),
                       predict::PlotMode::kTide, predict::ScreenClass::kVga);
  const nlohmann::json& columns = prediction["columns"];
  ASSERT_EQ(columns.size(), 638u);
  EXPECT_EQ(columns[0]["clock"], "1994-06-19 17:00");
  EXPECT_EQ(columns[0]["hours"], 17.0);
  // A column is six minutes: 636 steps from 17:00 on the 19th are 3816 minutes, or 63 hours 36
  // minutes, ending at 08:36 on the 22nd.
  EXPECT_EQ(columns[636]["clock"], "1994-06-22 08:36");  // column 637
  // Entry 0 of the JSON is column 1, while chart.curve is indexed by the column number itself,
  // hence i + 1. The values are read back as float so that they can be compared exactly.
  for (std::size_t i = 0; i < columns.size(); ++i)
    ASSERT_EQ(columns[i]["value"].get<float>(), chart.curve[i + 1]) << i;
  // Best times: local maxima, highest first.
  const nlohmann::json& best = prediction["bestTimes"];
  ASSERT_GE(best.size(), 6u);  // at least two a day
  for (std::size_t i = 0; i < best.size(); ++i) {
    const int column = best[i]["column"];
    const float value = best[i]["value"];
    // Strictly above the column before, but only level with or above the one after: on a flat top
    // the first column is the best time.
    EXPECT_GT(value, chart.curve[static_cast<std::size_t>(column - 1)]);
    EXPECT_GE(value, chart.curve[static_cast<std::size_t>(column + 1)]);
    if (i > 0) {
      EXPECT_LE(value, best[i - 1]["value"].get<float>());
    }
  }
  // Periods in column order, their spans around their centres.
  const nlohmann::json& periods = prediction["periods"];
  // The loop below uses the report's index on chart.periods as well, so a wrong count has to stop
  // the test here.
  ASSERT_EQ(periods.size(), chart.bumps.size());
  for (std::size_t i = 0; i < periods.size(); ++i)
    EXPECT_EQ(periods[i]["centreColumn"].get<int>(), chart.periods[i].centre) << i;
  int sunrises = 0;
  for (std::size_t i = 0; i < periods.size(); ++i) {
    EXPECT_LE(periods[i]["firstColumn"].get<int>(), periods[i]["centreColumn"].get<int>());
    EXPECT_GE(periods[i]["lastColumn"].get<int>(), periods[i]["centreColumn"].get<int>());
    if (i > 0) {
      EXPECT_GE(periods[i]["centreColumn"], periods[i - 1]["centreColumn"]);
    }
    sunrises += periods[i]["factor"] == "sunrise";
  }
  // The sweep runs from 17:00 on 19 June into the morning of the 22nd, so it takes in the sunrises
  // of the 20th, 21st and 22nd.
  EXPECT_EQ(sunrises, 3);
  EXPECT_EQ(prediction["species"]["group"], "coastal");
  EXPECT_EQ(prediction["species"]["dayNumber"], 174);
  ASSERT_EQ(prediction["species"]["ranking"].size(), 10u);
  EXPECT_EQ(prediction["species"]["ranking"][0]["name"], "Speckled Trout");
  // An inland place: its own legend, and the curve 1.5 times as tall without the tide.
  const nlohmann::json inland = Report("Hartford, Hartford F-H", "06-20");
  // The date is the one used for Bridgeport, so the place alone turns mode 3 into mode 0 and the
  // coastal ranking of ten into the inland one of eight.
  EXPECT_EQ(inland["prediction"]["plotMode"], 0);
  EXPECT_EQ(inland["prediction"]["species"]["group"], "inland");
  EXPECT_EQ(inland["prediction"]["species"]["ranking"].size(), 8u);
}

TEST(PredictionReport, EventTimesAlsoInDecimalHours) {
  const nlohmann::json report = Report("Hartford, Hartford F-H", "01-01");
  for (const nlohmann::json& day : report["days"])
    for (const char* event : {"sunrise", "sunset", "moonrise", "moonset"}) {
      // Read before the check for "none", so the Hours field has to hold a number even on a day
      // without the event; a null would make the conversion throw.
      const double hours = day[std::string(event) + "Hours"];
      const std::string clock = day[event];
      if (clock == "none") continue;
      // Rounds because the product can fall just short of a whole minute: 7.3 hours should give
      // 438 minutes and 07:18, where cutting off could give 07:17.
      const int minutes = static_cast<int>(std::lround(hours * 60.0));
      char text[16];
      std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
      EXPECT_EQ(clock, text) << event;
    }
  const nlohmann::json coastal = Report("New London, State Pier, Northern Shores", "06-20");
  for (const nlohmann::json& turn : coastal["tide"]["turns"]) {
    // The clock carries its date, so the hour starts at character 11 and the minute at 14. For
    // 08:36 that makes 8 + 36 / 60.0 = 8.6, compared exactly: the hours must match the
    // whole-minute clock, not a finer time.
    const std::string clock = turn["clock"];
    const double hours = turn["hours"];
    EXPECT_EQ(std::stoi(clock.substr(11, 2)) + std::stoi(clock.substr(14, 2)) / 60.0, hours);
  }
}

TEST(PlaceLookup, CaseAndUniquePrefixesAndAmbiguity) {
  const struct {
    const char* text;
    const char* place;  // nothing: refused
    const char* errorPart;
  } cases[] = {
      {"Old Mystic", "Old Mystic", ""},
      {"old myst", "Old Mystic", ""},
      {"hartford, hartford f", "Hartford", ""},
      {"NOANK, MYSTIC RIVER ENTRY, NORTHERN", "Noank, Mystic River entry", ""},
      {"New London, State Pier, Northern Shores", "New London, State Pier", ""},
      {"Hartford", nullptr,
       "ambiguous place 'Hartford': Hartford, Hartford F-H; "
       "Hartford, Northern Shores"},
      {"Noank, Mystic River entry", "Noank, Mystic River entry", ""},  // the station's name
      {"new london, state", "New London, State Pier", ""},
      {"B", nullptr, "; and "},  // more than ten candidates: ten are listed
      {"Nowhere At All", nullptr, "unknown place"},
  };
  for (const auto& c : cases) {
    std::string error;
    const bool found = SelectPlace(c.text, error);
    EXPECT_EQ(found, c.place != nullptr) << c.text << ": " << error;
    if (found) {
      EXPECT_STREQ(core::TheSelection().placeName, c.place) << c.text;
    }
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << ": " << error;
  }
  std::string error;
  SelectPlace("B", error);
  // Nine semicolons stand between the ten names and one before the closing count.
  EXPECT_EQ(std::count(error.begin(), error.end(), ';'), 10) << error;  // 10 listed, "and N more"
}

// The width and height in a PNG file's header.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Zeroed first, so a file that cannot be opened yields 0 by 0 and fails the size comparison.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto word = [&](int at) {
    // PNG stores its numbers with the highest byte first: 00 00 02 80 is 2 * 256 + 128 = 640. The
    // width follows the 8-byte signature and the 8 bytes of the first chunk's length and type,
    // hence offset 16.
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  return {word(16), word(20)};
}

TEST(ChartCommand, WritesThePngOrRefusesWithStatusTwo) {
  const std::string png =
      (std::filesystem::temp_directory_path() / "solunex-chart-command.png").string();
  // Mode 2 is accepted for Bridgeport yet refused for the inland Hartford. 30 February exists in
  // no year, so its refusal does not depend on the year these arguments leave out.
  const struct {
    std::vector<const char*> args;
    int status;
    int height;  // of the PNG written, 0 for none
  } cases[] = {
      {{"--place", "Hartford, Hartford F-H", "--date", "06-20"}, 0, 480},
      {{"--place", "Bridgeport, Southern", "--date", "1994-06-20", "--mode", "2", "--screen",
        "cga"},
       0,
       200},
      {{"--place", "Hartford, Hartford F-H", "--date", "06-20", "--mode", "3"}, 2, 0},
      {{"--place", "Hartford, Hartford F-H", "--date", "06-20", "--mode", "2"}, 2, 0},
      {{"--place", "Hartford", "--date", "06-20"}, 2, 0},
      {{"--place", "Hartford, Hartford F-H", "--date", "02-30"}, 2, 0},
  };
  for (const auto& c : cases) {
    // A picture left by the case before would otherwise make a refused case look as if it had
    // written one.
    std::filesystem::remove(png);
    std::vector<const char*> argv = {"solunex", "chart", "--png", png.c_str()};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(Main(static_cast<int>(argv.size()), argv.data()), c.status) << c.args[1];
    EXPECT_EQ(std::filesystem::exists(png), c.height != 0) << c.args[1];
    if (c.height != 0) {
      EXPECT_EQ(PngSize(png), std::make_pair(640, c.height)) << c.args[1];
    }
  }
  std::filesystem::remove(png);
  // The detected screen is process-wide, so it is set to VGA again for the tests that follow,
  // after a case that asked for CGA.
  platform::graphics::SetDetectedMode(platform::graphics::ScreenMode::kVga);
}

}  // namespace
}  // namespace solunex::cli
