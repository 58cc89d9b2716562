// The prediction's library stands on the computation alone: the libraries it links (all
// the way down), the folders it is compiled with and the symbols its code leaves for
// the linker name nothing of the platform, the screens, the chart, the shell, the
// command line or an outside library.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_output.h"

namespace solunex::layering {
namespace {

// The libraries and namespaces of the computation below the prediction.
const std::set<std::string> kComputationLibraries = {"solunex_core", "solunex_astronomy",
                                                     "solunex_tides"};
const std::set<std::string> kComputationNamespaces = {"predict", "core", "astronomy", "tides"};

// The entry points of the outside libraries the program uses elsewhere: the terminal's,
// the window's, PNG and zlib.
const std::regex kOutsideSymbol(
    R"(^(SDL_|X[A-Z]|png_|chafa_|g_|initscr|endwin|newwin|wrefresh|wgetch|curs_|deflate|inflate|crc32))");

// Why a linked library breaks the rule, or nothing.
std::string LinkOffence(const std::string& library) {
  return kComputationLibraries.count(library) ? "" : library + " is not of the computation";
}

// Why an undefined symbol (demangled) breaks the rule, or nothing: every namespace of
// ours it names, in its name or its arguments, must be the computation's.
std::string SymbolOffence(const std::string& symbol) {
  if (std::regex_search(symbol, kOutsideSymbol)) return symbol + " is an outside library's";
  static const std::regex kOurs(R"(solunex::(\w+))");
  for (std::sregex_iterator it(symbol.begin(), symbol.end(), kOurs), end; it != end; ++it)
    if (!kComputationNamespaces.count((*it)[1].str()))
      return symbol + " reaches solunex::" + (*it)[1].str();
  return "";
}

// The lines of each "[heading]" section of the facts CMake wrote for the library.
std::map<std::string, std::vector<std::string>> ReadFacts(const std::string& path) {
  std::map<std::string, std::vector<std::string>> facts;
  std::ifstream in(path);
  std::string section;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
    } else {
      facts[section].push_back(line);
    }
  }
  return facts;
}

TEST(LibraryLinks, ThePredictionLinksAndIncludesOnlyTheComputation) {
  const auto facts = ReadFacts(SOLUNEX_PREDICT_LIBRARY_FACTS);
  ASSERT_TRUE(facts.count("links") && facts.count("includes"))
      << "no facts read from " << SOLUNEX_PREDICT_LIBRARY_FACTS;
  std::set<std::string> linked(facts.at("links").begin(), facts.at("links").end());
  EXPECT_EQ(linked, kComputationLibraries);  // what its code uses, and no more
  for (const std::string& library : linked) EXPECT_EQ(LinkOffence(library), "");
  for (const std::string& folder : facts.at("includes"))
    EXPECT_EQ(folder, std::string(SOLUNEX_SOURCE_DIR) + "/src");
}

TEST(LibraryLinks, ThePredictionsCodeCallsOnlyTheComputation) {
  const std::string listing = testing::RunCommand(
      "nm -C --undefined-only --format=posix '" + std::string(SOLUNEX_PREDICT_LIBRARY) +
      "' 2>/dev/null");
  // "name U" and blanks (posix format); member headers "lib.a[file.o]:" aside.
  static const std::regex kUndefined(R"(^(.*) U *$)");
  std::istringstream lines(listing);
  int ours = 0;
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, kUndefined)) continue;
    const std::string symbol = match[1].str();
    ours += symbol.find("solunex::") != std::string::npos;
    EXPECT_EQ(SymbolOffence(symbol), "");
  }
  EXPECT_GT(ours, 0) << "nm listed no call into our other libraries";
}

TEST(LibraryLinks, TheRulesCatchWrongLinksAndCalls) {
  for (const char* library : {"solunex_platform", "solunex_chart", "PkgConfig::SDL2", "PNG::PNG"})
    EXPECT_NE(LinkOffence(library), "") << library;
  EXPECT_EQ(LinkOffence("solunex_tides"), "");
  const struct {
    const char* symbol;
    bool offends;
  } cases[] = {
      {"solunex::platform::CurrentTimeZone()", true},
      {"solunex::predict::Draw(solunex::chart::ChartVisit const&)", true},
      {"solunex::ui::MouseSetRatio(int, int)", true},
      {"SDL_Init", true},
      {"png_create_write_struct", true},
      {"wrefresh", true},
      {"solunex::tides::PredictChartTide(solunex::core::Selection const&)", false},
      {"std::__throw_length_error(char const*)", false},
      {"sincos", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SymbolOffence(c.symbol) != "", c.offends) << c.symbol;
}

}  // namespace
}  // namespace solunex::layering
