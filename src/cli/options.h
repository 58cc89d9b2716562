// The command line of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/calendar_command.h"
#include "cli/chart_command.h"
#include "cli/places_command.h"
#include "cli/report.h"
#include "platform/graphics/graphics.h"

namespace CLI {
class App;
class Option;
}

namespace solunex::cli {

struct Options {
  bool headless = false;
  bool window = false;  // the program in a desktop window
  std::string keysFile;
  std::optional<std::string> keysText;
  std::string screensDirectory;
  std::string pngFile;  // the last graphics screen as PNG at the end (headless)
  platform::graphics::ScreenMode screen = platform::graphics::ScreenMode::kVga;
  std::optional<std::int64_t> now;  // fixed clock, seconds since 1970 UTC
  // --year, kFirstPredictionYear..kLastPredictionYear; without it the clock's year decides
  // (DateRulesFromClock).
  std::optional<int> year;
  std::optional<ReportOptions> report;  // the report command instead of the screen
  std::optional<ChartOptions> chart;    // the chart command instead of the screen
  std::optional<CalendarOptions> calendar;  // the calendar command instead of the screen
  std::optional<PlacesOptions> places;      // the places command instead of the screen
};

struct ParseResult {
  Options options;
  bool exit = false;  // help, version or an error was printed: end with exitStatus
  int exitStatus = 0;
};

// Reads the command line. --help and --version print to standard output and end with
// status 0; a usage error (an unknown or repeated option, a value not in its strict form:
// decimal digits, YYYY-MM-DDTHH:MM[:SS] for --now) prints one line to standard error,
// its user text escaped and cut (output/message_text.h), and ends with status 2.
ParseResult ParseOptions(int argc, const char* const* argv);

// Adds --year to the program or to one of its commands, all writing the same year, and
// gives it; a year outside kFirstPredictionYear..kLastPredictionYear, or not in decimal
// digits alone, is a usage error.
CLI::Option* AddYearOption(CLI::App& app, std::optional<int>& year);

}  // namespace solunex::cli
