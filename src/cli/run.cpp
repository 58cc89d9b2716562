#include "cli/run.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/selection.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/headless_frontend.h"
#include "platform/key_script.h"
#include "platform/png/png_writer.h"
#include "platform/terminal/terminal_frontend.h"
#include "shell/shell.h"

namespace solunex::cli {
namespace {

constexpr int kFailure = 1;
// A key script that cannot be read or parsed is bad input, as a bad option is.
constexpr int kBadKeyScript = 2;

int RunHeadless(const Options& options) {
  const platform::KeyScript script = options.keysFile.empty()
                                         ? platform::ParseKeyScript(options.keysText.value_or(""))
                                         : platform::ReadKeyScriptFile(options.keysFile);
  if (!script.error.empty()) {
    std::fprintf(stderr, "solunex: %s\n", script.error.c_str());
    return kBadKeyScript;
  }
  platform::HeadlessFrontend frontend(script.events);
  if (!options.screensDirectory.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.screensDirectory, error);
    if (error) {
      std::fprintf(stderr, "solunex: cannot create %s: %s\n", options.screensDirectory.c_str(),
                   error.message().c_str());
      return kFailure;
    }
    frontend.WriteRecordsTo(options.screensDirectory);
  }
  platform::SetFrontend(&frontend);
  const shell::ShellOutcome outcome = shell::RunShell();
  platform::SetFrontend(nullptr);
  if (!frontend.WriteError().empty()) {
    std::fprintf(stderr, "solunex: %s\n", frontend.WriteError().c_str());
    return kFailure;
  }
  if (!options.pngFile.empty()) {
    std::string error = "--png " + options.pngFile + ": no graphics screen was shown";
    if (!frontend.LastPicture() ||
        !platform::png::WritePng(*frontend.LastPicture(), options.pngFile, error)) {
      std::fprintf(stderr, "solunex: %s\n", error.c_str());
      return kFailure;
    }
  }
  return Finish(outcome);
}

int RunInTerminal() {
  return RunOnScreen<platform::terminal::TerminalFrontend>(kFailure);
}

}  // namespace

int Finish(const shell::ShellOutcome& outcome) {
  std::fputs(outcome.message.c_str(), stdout);
  std::fflush(stdout);
  return outcome.exitStatus;
}

int Run(const Options& options, WindowRunner runInWindow, const char* const* argv) {
  if (options.now) platform::SetFixedNow(options.now);
  platform::graphics::SetDetectedMode(options.screen);
  core::TheSelection().year = static_cast<std::int16_t>(options.year);
  if (options.report) return RunReport(*options.report);
  if (options.chart) return RunChartCommand(*options.chart);
  if (options.window) return runInWindow(argv);
  return options.headless ? RunHeadless(options) : RunInTerminal();
}

int Main(int argc, const char* const* argv, WindowRunner runInWindow) {
  const ParseResult parsed = ParseOptions(argc, argv);
  if (parsed.exit) return parsed.exitStatus;
  return Run(parsed.options, runInWindow, argv);
}

}  // namespace solunex::cli
