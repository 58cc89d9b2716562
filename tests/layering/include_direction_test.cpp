// Dependencies between the source folders run one way. This reads every #include line
// under src/ and fails on each include against the allowed direction, printing it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace solunex::layering {
namespace {

namespace fs = std::filesystem;

// A unit is a folder of src/; the port's graphics and PNG folders belong to the port,
// while the two frontends that bring an outside library are units of their own.
std::string UnitOf(const std::string& path) {
  // rfind with position 0 can match only at the start, so this is a prefix test. Both frontend
  // folders must be tested before the cut at the first slash, which would make them plain
  // "platform".
  if (path.rfind("platform/terminal/", 0) == 0) return "terminal";
  if (path.rfind("platform/window/", 0) == 0) return "window";
  const std::size_t slash = path.find('/');
  // A path without a slash is a file directly in src/. Otherwise the first folder names the unit:
  // "platform/png/png_writer.h" gives "platform".
  return slash == std::string::npos ? "main" : path.substr(0, slash);
}

// What each unit may include besides itself.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"core", {}},
    {"output", {"core", "predict"}},
    {"platform", {"core", "output"}},
    {"astronomy", {"core"}},
    {"tides", {"core"}},
    {"harmonics", {"core", "tides", "predict"}},
    {"predict", {"core", "astronomy", "tides"}},
    {"ui", {"core", "platform"}},
    {"printing", {"core", "platform", "ui"}},
    {"calendar", {"core", "platform", "ui"}},
    {"locations", {"core", "platform", "ui", "printing", "predict"}},
    {"chart", {"core", "platform", "ui", "astronomy", "tides", "predict", "printing"}},
    {"terminal", {"core", "platform"}},
    {"window", {"core", "platform"}},
    {"shell",
     {"core", "platform", "ui", "astronomy", "tides", "predict", "printing", "calendar",
      "locations", "chart"}},
    {"cli",
     {"core", "platform", "ui", "astronomy", "tides", "harmonics", "predict", "printing",
      "calendar", "locations", "chart", "shell", "terminal", "window", "output"}},
    // The web server draws the chart's picture as the chart command does, and ranks
    // place suggestions by the name search's rule: it stands beside cli, above both.
    {"web", {"core", "platform", "predict", "locations", "chart", "output", "harmonics"}},
    {"main", {"cli", "web"}},
};

// The outside libraries and the one folder (a prefix of src/) that may include each.
struct LibraryHome {
  // Searched for in the include's target; the patterns start with ^, so they match only from its
  // beginning.
  std::regex header;
  // Compared as a plain prefix, so it may end inside a file name: "output/calendar_ics" admits
  // that .cpp and its header, but not output/calendar_json.cpp.
  std::string folder;
};
// The static inside the function compiles the patterns once, on the first call, and later calls
// share them.
const std::vector<LibraryHome>& LibraryHomes() {
  static const std::vector<LibraryHome> homes = {
      {std::regex(R"(^(ncursesw?/|n?curses\.h|chafa|glib))"), "platform/terminal/"},
      {std::regex(R"(^SDL)"), "platform/window/"},
      {std::regex(R"(^png\.h)"), "platform/png/"},
      {std::regex(R"(^libical/)"), "output/calendar_ics"},
      {std::regex(R"(^tcd\.h)"), "harmonics/station_database"},
      {std::regex(R"(^httplib\.h)"), "web/"},
  };
  return homes;
}

// Filled by position, both in ReadIncludes and in the table of the last test, so the order of the
// fields matters.
struct Include {
  std::string file;  // relative to src/
  int line;
  std::string text;
  std::string target;  // what the include names
  bool quoted;
};

std::vector<Include> ReadIncludes(const fs::path& root) {
  // Group 1 is the opening mark and group 2 the target. The # must be the first thing on the line
  // after blanks, so an include behind // is passed over, but one inside an #if counts whatever
  // its condition.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      std::smatch match;
      if (!std::regex_search(text, match, kInclude)) continue;
      // generic_string writes forward slashes on every platform, which UnitOf and the library
      // folders' prefixes depend on.
      includes.push_back({fs::relative(entry.path(), root).generic_string(), number, text,
                          match[2].str(), match[1].str() == "\""});
    }
  }
  return includes;
}

// Why an include breaks the rules, or nothing when it keeps them.
std::string Offence(const Include& include) {
  const std::string from = UnitOf(include.file);
  if (!include.quoted) {
    // An angle-bracket header that matches no pattern, such as <vector>, is free to all. A match
    // is an offence only outside its home: png.h from chart/chart.cpp is refused.
    for (const LibraryHome& home : LibraryHomes())
      if (std::regex_search(include.target, home.header) && include.file.rfind(home.folder, 0) != 0)
        return "this library belongs to src/" + home.folder + " alone";
    return "";
  }
  if (include.target.find('/') == std::string::npos) return "";  // beside the file
  const std::string to = UnitOf(include.target);
  if (to == from) return "";
  // The table is read for direct includes only and permission is not inherited: web may include
  // chart, and chart may include ui, yet web may not include ui. A target folder unknown to the
  // table is refused too, since no set holds it.
  const auto allowed = kAllowed.find(from);
  if (allowed == kAllowed.end()) return "folder " + from + " is not in the layering table";
  if (allowed->second.count(to) == 0) return from + " may not include " + to;
  return "";
}

fs::path SourceRoot() {
  return fs::path(SOLUNEX_SOURCE_DIR) / "src";
}

TEST(IncludeDirection, EveryIncludeUnderSrcRunsTheAllowedWay) {
  const std::vector<Include> includes = ReadIncludes(SourceRoot());
  // Without a floor on the count, a search that found nothing would pass the loop below unseen.
  ASSERT_GT(includes.size(), 100u) << "no sources read under " << SourceRoot();
  for (const Include& include : includes) {
    const std::string offence = Offence(include);
    EXPECT_EQ(offence, "") << "src/" << include.file << ":" << include.line << ": " << include.text;
  }
}

// The single-include rule cannot see this: two table entries that allow each other would each pass
// there. So the table itself is checked, whatever the sources include.
TEST(IncludeDirection, NoTwoUnitsReachEachOther) {
  // A depth-first walk of the table finds any circle, however long.
  std::map<std::string, int> state;  // 1 on the walk's path, 2 done
  std::vector<std::string> path;
  // The lambda calls itself, so it needs a named std::function that it can capture by reference.
  // It returns void, as ASSERT_TRUE requires of the function it stands in.
  std::function<void(const std::string&)> visit = [&](const std::string& unit) {
    state[unit] = 1;
    path.push_back(unit);
    for (const std::string& next : kAllowed.at(unit)) {
      ASSERT_TRUE(kAllowed.count(next)) << next << " is not in the table";
      // A neighbour still on the path closes a circle. The message prints the path from the walk's
      // start, so with a, b, c on it and c allowing b it reads "a -> b -> c -> b". A neighbour in
      // state 2 is skipped, as its whole reach has been walked.
      if (state[next] == 1) {
        std::string circle;
        for (const std::string& step : path) circle += step + " -> ";
        ADD_FAILURE() << "circle: " << circle << next;
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    // The unit leaves the path only after all its neighbours, so a unit reached twice by separate
    // ways, as core is, makes no circle.
    path.pop_back();
    state[unit] = 2;
  };
  // Every unit is tried as a start, since one start need not reach them all. The state is kept
  // between walks, and operator[] gives 0 for a unit not yet met.
  for (const auto& [unit, allowed] : kAllowed)
    if (state[unit] == 0) visit(unit);
}

// This tries Offence on made-up includes, both forbidden and allowed, so a rule that stopped
// catching anything, or caught too much, would show. Offence reads neither the line number nor the
// text, hence the 1 and the empty string.
TEST(IncludeDirection, TheRulesCatchWrongIncludes) {
  const struct {
    Include include;
    bool offends;
  } cases[] = {
      {{"astronomy/sun.cpp", 1, "", "shell/shell.h", true}, true},
      {{"tides/tide_model.cpp", 1, "", "platform/clock.h", true}, true},
      {{"core/chart_span.cpp", 1, "", "ui/screen.h", true}, true},
      {{"ui/menu.cpp", 1, "", "locations/picker.h", true}, true},
      {{"shell/shell.cpp", 1, "", "platform/terminal/terminal_frontend.h", true}, true},
      {{"chart/chart.cpp", 1, "", "ncursesw/curses.h", false}, true},
      {{"platform/video.cpp", 1, "", "SDL2/SDL.h", false}, true},
      {{"chart/chart.cpp", 1, "", "png.h", false}, true},
      {{"cli/calendar_command.cpp", 1, "", "libical/ical.h", false}, true},
      {{"output/calendar_json.cpp", 1, "", "libical/ical.h", false}, true},
      {{"output/calendar_text.cpp", 1, "", "cli/options.h", true}, true},
      {{"output/calendar_text.cpp", 1, "", "locations/resolve.h", true}, true},
      {{"output/calendar_text.cpp", 1, "", "platform/clock.h", true}, true},
      {{"predict/calendar.h", 1, "", "output/calendar_words.h", true}, true},
      {{"output/calendar_ics.cpp", 1, "", "libical/ical.h", false}, false},
      {{"output/calendar_text.h", 1, "", "predict/calendar.h", true}, false},
      {{"cli/calendar_command.cpp", 1, "", "output/calendar_csv.h", true}, false},
      {{"predict/prediction.cpp", 1, "", "chart/layout.h", true}, true},
      {{"predict/prediction.cpp", 1, "", "platform/clock.h", true}, true},
      {{"predict/place.cpp", 1, "", "locations/resolve.h", true}, true},
      {{"predict/prediction.cpp", 1, "", "SDL2/SDL.h", false}, true},
      {{"tides/tide_model.cpp", 1, "", "predict/place.h", true}, true},
      {{"printing/print_chart.cpp", 1, "", "predict/prediction.h", true}, true},
      {{"astronomy/sun.cpp", 1, "", "core/selection.h", true}, false},
      {{"predict/prediction.cpp", 1, "", "tides/chart_tide.h", true}, false},
      {{"predict/prediction.h", 1, "", "astronomy/four_days.h", true}, false},
      {{"chart/chart_visit.h", 1, "", "predict/prediction.h", true}, false},
      {{"locations/place_of_selection.h", 1, "", "predict/place.h", true}, false},
      {{"platform/headless_frontend.cpp", 1, "", "platform/png/png_writer.h", true}, false},
      {{"platform/terminal/sixel.cpp", 1, "", "chafa.h", false}, false},
      {{"cli/run.cpp", 1, "", "platform/window/window_frontend.h", true}, false},
      {{"locations/picker.cpp", 1, "", "picker.h", true}, false},
      {{"web/chart_image.cpp", 1, "", "chart/chart.h", true}, false},
      {{"web/service.cpp", 1, "", "output/calendar_ics.h", true}, false},
      {{"web/service.cpp", 1, "", "cli/options.h", true}, true},
      {{"web/service.cpp", 1, "", "shell/shell.h", true}, true},
      {{"cli/run.cpp", 1, "", "web/service.h", true}, true},
      {{"output/place_resolver.cpp", 1, "", "web/html.h", true}, true},
      {{"cli/run.cpp", 1, "", "httplib.h", false}, true},
      {{"web/http_server.cpp", 1, "", "httplib.h", false}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Offence(c.include) != "", c.offends)
        << c.include.file << " including " << c.include.target;
}

}  // namespace
}  // namespace solunex::layering
