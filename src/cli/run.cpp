#include "cli/run.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/date_argument.h"
#include "cli/place_completion.h"
#include "cli/standard_output.h"
#include "core/selection.h"
#include "output/message_text.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/headless_frontend.h"
#include "platform/key_script.h"
#include "platform/png/png_writer.h"
#include "shell/shell.h"

namespace solunex::cli {
namespace {

constexpr int kFailure = 1;
// A key script that cannot be read or parsed is bad input, as a bad option is.
constexpr int kBadKeyScript = 2;

// A failure of the headless run as one line; the files it names are escaped and cut.
int HeadlessFailure(const std::string& error, const Options& options) {
  const std::string_view files[] = {options.keysFile, options.screensDirectory, options.pngFile};
  std::fprintf(stderr, "solunex: %s\n", output::MessageWithUserTexts(error, files).c_str());
  return kFailure;
}

int RunHeadless(const Options& options) {
  const platform::KeyScript script = options.keysFile.empty()
                                         ? platform::ParseKeyScript(options.keysText.value_or(""))
                                         : platform::ReadKeyScriptFile(options.keysFile);
  // The script's error quotes the user's text itself (escaped and cut).
  if (!script.error.empty()) {
    std::fprintf(stderr, "solunex: %s\n", script.error.c_str());
    return kBadKeyScript;
  }
  platform::HeadlessFrontend frontend(script.events);
  if (!options.screensDirectory.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.screensDirectory, error);
    if (error) {
      return HeadlessFailure("cannot create " + options.screensDirectory + ": " + error.message(),
                             options);
    }
    frontend.WriteRecordsTo(options.screensDirectory);
  }
  platform::SetFrontend(&frontend);
  const shell::ShellOutcome outcome = shell::RunShell();
  platform::SetFrontend(nullptr);
  if (!frontend.WriteError().empty()) return HeadlessFailure(frontend.WriteError(), options);
  if (!options.pngFile.empty()) {
    std::string error = "--png " + options.pngFile + ": no graphics screen was shown";
    if (!frontend.LastPicture() ||
        !platform::png::WritePng(*frontend.LastPicture(), options.pngFile, error))
      return HeadlessFailure(error, options);
  }
  return Finish(outcome);
}

// The zone's warning (TZ named no zone), on standard error; nothing when there is none.
void WarnOfZone() {
  if (!platform::ZoneWarning().empty())
    std::fprintf(stderr, "solunex: %s\n", platform::ZoneWarning().c_str());
}

// Whether the run needs a part the program lacks, and so is handed off whole.
bool HandedOff(const Options& options, const ProgramParts& parts) {
  const bool command = options.report || options.chart || options.calendar || options.places;
  if (!command && !options.window && !options.headless) return parts.terminal == nullptr;
  return options.calendar && options.calendar->format == CalendarFormat::kIcs &&
         parts.ics.write == nullptr;
}

}  // namespace

int Finish(const shell::ShellOutcome& outcome) {
  const int written = WriteOutput(outcome.message);
  WarnOfZone();  // again at exit, where the screen no longer covers it
  if (!outcome.error.empty()) std::fprintf(stderr, "solunex: %s\n", outcome.error.c_str());
  return outcome.exitStatus != 0 ? outcome.exitStatus : written;
}

int Run(const Options& options, const ProgramParts& parts, const char* const* argv) {
  // The program a run is handed to warns itself, as the window program does.
  if (HandedOff(options, parts)) return parts.handOff(argv);
  // Before any screen starts.
  if (!(options.window && parts.window == &StartWindowProgram)) WarnOfZone();
  if (options.now) platform::SetFixedNow(options.now);
  platform::graphics::SetDetectedMode(options.screen);
  // The year is decided here, once the clock is set: the computation never reads it.
  const DateRules dates = DateRulesFromClock(options.year);
  core::TheSelection().year = static_cast<std::int16_t>(dates.year);
  if (options.report) return RunReport(*options.report, dates);
  if (options.chart) return RunChartCommand(*options.chart, dates);
  if (options.calendar) return RunCalendarCommand(*options.calendar, dates, parts.ics);
  if (options.places && options.places->complete)
    return RunPlaceCompletion(*options.places->complete);
  if (options.places) return RunPlacesCommand(*options.places);
  if (options.window) return parts.window(argv);
  return options.headless ? RunHeadless(options) : parts.terminal();
}

int Main(int argc, const char* const* argv, const ProgramParts& parts) {
  if (argc > 1 && std::string_view(argv[1]) == "serve") return StartServeProgram(argv);
  const ParseResult parsed = ParseOptions(argc, argv);
  if (parsed.exit) return parsed.exitStatus;
  return Run(parsed.options, parts, argv);
}

}  // namespace solunex::cli
