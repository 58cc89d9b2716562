/*
 * Turns the command line into a ParseResult, using CLI11. The options are declared first, bound to
 * variables that the parse fills in; what a single option's check cannot express is tested
 * afterwards inside the same try block, so those failures leave through the same handler as
 * CLI11's own. The report and chart settings are copied into the result just when their command
 * was given.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "printing/model_names.h"

namespace solunex::cli {
namespace {

constexpr int kUsageError = 2;
const char* const kVersion = "solunex 1.0 (Connecticut, release 'H')";

}  // namespace

void AddYearOption(CLI::App& app, int& year) {
  const std::string help = "year of the predictions, " +
                           std::to_string(core::kFirstPredictionYear) + " to " +
                           std::to_string(core::kLastPredictionYear) + " (default " +
                           std::to_string(core::kPredictionYear) + ")";
  // The callers bind the same variable in several places; CLI11 writes it just for an option that
  // was given, so a command without --year does not undo one given before it.
  app.add_option("--year", year, help)
      ->check(CLI::Range(core::kFirstPredictionYear, core::kLastPredictionYear));
}

ParseResult ParseOptions(int argc, const char* const* argv) {
  ParseResult result;
  Options& options = result.options;
  CLI::App app{"Fishing and wildlife-activity predictions for Connecticut.", "solunex"};
  app.set_version_flag("--version", kVersion);
  std::string now;

  auto* headless =
      app.add_flag("--headless", options.headless, "run without a screen, keys from a script");
  app.add_flag("--window", options.window, "run in a desktop window instead of the terminal")
      ->excludes(headless);
  app.add_option("--keys", options.keysFile, "key script file (headless)")
      ->check(CLI::ExistingFile)
      ->needs(headless);
  app.add_option("--keys-text", options.keysText, "key script text, e.g. \"Down Enter Esc\"")
      ->needs(headless);
  app.add_option("--screens", options.screensDirectory,
                 "directory for a record of the screen at every wait for a key")
      ->needs(headless);
  app.add_option("--png", options.pngFile, "write the last graphics screen to this PNG file")
      ->needs(headless);
  // IsMember with ignore_case rewrites the input to the listed spelling, so EGA arrives as ega and
  // the exact comparisons after the parse hold.
  std::string screen = "vga";
  app.add_option("--screen", screen,
                 "graphics mode the chart finds: vga (640 x 480), "
                 "ega (640 x 350) or cga (640 x 200)")
      ->transform(CLI::IsMember({"vga", "ega", "cga"}, CLI::ignore_case));
  // Kept as text and converted after the command line has been read, where a bad value can be
  // reported as a validation error.
  app.add_option("--now", now, "fixed local clock, e.g. 1994-06-20T09:00");
  AddYearOption(app, options.year);

  ReportOptions report;
  // This command has no fallthrough, so options of the program such as --now must stand before the
  // word report.
  CLI::App* reportCommand =
      app.add_subcommand("report", "print the prediction for a place and date, no screen");
  reportCommand
      ->add_option("--place", report.place,
                   "\"Hartford, Hartford F-H\" as the name search lists it, or letters \"A K O\"")
      ->required();
  reportCommand->add_option("--date", report.date, "MM-DD or YYYY-MM-DD of the year")->required();
  AddYearOption(*reportCommand, options.year);
  reportCommand->add_flag("--json", report.json, "JSON instead of text");

  ChartOptions chart;
  CLI::App* chartCommand =
      app.add_subcommand("chart",
                         "draw the chart for a place and date to a PNG file or as printer "
                         "output to a file, no screen");
  // --screen and --now may follow the command.
  chartCommand->fallthrough();
  chartCommand->add_option("--place", chart.place, "a place as for report")->required();
  chartCommand->add_option("--date", chart.date, "MM-DD or YYYY-MM-DD of the year")->required();
  AddYearOption(*chartCommand, options.year);
  // A --png after the word chart is this one, found before the program's own --png, which is tied
  // to --headless.
  chartCommand->add_option("--png", chart.pngFile, "the PNG file to write");
  CLI::Option* print = chartCommand->add_option(
      "--print", chart.printFile, "the file to write the printer output to, as 'P' sends it");
  chartCommand
      ->add_option("--model", chart.modelRow,
                   "printer model row 0-123 for --print (default: the profile's)")
      ->check(CLI::Range(0, printing::kPrinterModelCount - 1))
      ->needs(print);
  chartCommand
      ->add_option("--mode", chart.mode,
                   "plot mode: 3 tide, 2 coastal legend (tide stations), 0 inland legend, "
                   "1 no legend; the chart's own choice by default")
      ->check(CLI::Range(0, 3));

  try {
    app.parse(argc, argv);
    if (!now.empty()) {
      options.now = platform::ParseLocalDateTime(now);
      if (!options.now)
        throw CLI::ValidationError("--now", "expected YYYY-MM-DDTHH:MM, got '" + now + "'");
    }
    if (reportCommand->parsed()) options.report = report;
    if (chartCommand->parsed()) {
      // Neither option is marked as required, since either one will do, so the pair is tested
      // here.
      if (chart.pngFile.empty() && chart.printFile.empty())
        throw CLI::ValidationError("chart", "give --png FILE, --print FILE or both");
      options.chart = chart;
    }
    // IsMember has let through just three names, so whatever is neither cga nor ega is vga.
    options.screen = screen == "cga"   ? platform::graphics::ScreenMode::kCga
                     : screen == "ega" ? platform::graphics::ScreenMode::kEga
                                       : platform::graphics::ScreenMode::kVga;
  } catch (const CLI::CallForHelp& e) {
    // Help and version derive from ParseError in CLI11, so they need handlers ahead of the general
    // one; exit prints the text and gives the status.
    result.exit = true;
    result.exitStatus = app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    result.exit = true;
    result.exitStatus = app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "solunex: %s\n", e.what());
    result.exit = true;
    result.exitStatus = kUsageError;
  }
  return result;
}

}  // namespace solunex::cli
