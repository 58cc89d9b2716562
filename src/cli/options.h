// The command line of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/chart_command.h"
#include "cli/report.h"
#include "core/year_tables.h"
#include "platform/graphics/graphics.h"

namespace CLI {
class App;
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
  int year = core::kPredictionYear;  // kFirstPredictionYear..kLastPredictionYear
  std::optional<ReportOptions> report;  // the report command instead of the screen
  std::optional<ChartOptions> chart;    // the chart command instead of the screen
};

struct ParseResult {
  Options options;
  bool exit = false;  // help, version or an error was printed: end with exitStatus
  int exitStatus = 0;
};

ParseResult ParseOptions(int argc, const char* const* argv);

// Adds --year to the program or to one of its commands, all writing the same year;
// a year outside kFirstPredictionYear..kLastPredictionYear is a usage error.
void AddYearOption(CLI::App& app, int& year);

}  // namespace solunex::cli
