#include "cli/run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/selection.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/headless_frontend.h"
#include "platform/key_script.h"
#include "platform/png/png_writer.h"
#include "platform/terminal/terminal_frontend.h"
#include "platform/window/window_frontend.h"
#include "shell/shell.h"

namespace solunex::cli {
namespace {

constexpr int kFailure = 1;
constexpr int kNoDisplay = 2;

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

int Finish(const shell::ShellOutcome& outcome) {
  std::fputs(outcome.message.c_str(), stdout);
  std::fflush(stdout);
  return outcome.exitStatus;
}

int RunHeadless(const Options& options) {
  std::string text = options.keysText.value_or("");
  if (!options.keysFile.empty() && !ReadFile(options.keysFile, text)) {
    std::fprintf(stderr, "solunex: cannot read key script %s\n", options.keysFile.c_str());
    return kFailure;
  }
  const platform::KeyScript script = platform::ParseKeyScript(text);
  if (!script.error.empty()) {
    std::fprintf(stderr, "solunex: %s\n", script.error.c_str());
    return kFailure;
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

// Runs the program on a frontend that takes over a screen (Start) and gives it back
// (Stop) before the outcome's message is written; startFailure is the exit status when
// it cannot start.
template <typename ScreenFrontend>
int RunOnScreen(int startFailure) {
  ScreenFrontend frontend;
  std::string error;
  if (!frontend.Start(error)) {
    std::fprintf(stderr, "solunex: %s\n", error.c_str());
    return startFailure;
  }
  platform::SetFrontend(&frontend);
  const shell::ShellOutcome outcome = shell::RunShell();
  platform::SetFrontend(nullptr);
  frontend.Stop();
  return Finish(outcome);
}

int RunInTerminal() {
  return RunOnScreen<platform::terminal::TerminalFrontend>(kFailure);
}

int RunInWindow() {
  return RunOnScreen<platform::window::WindowFrontend>(kNoDisplay);
}

}  // namespace

int Run(const Options& options) {
  if (options.now) platform::SetFixedNow(options.now);
  platform::graphics::SetDetectedMode(options.screen);
  core::TheSelection().year = static_cast<std::int16_t>(options.year);
  if (options.report) return RunReport(*options.report);
  if (options.chart) return RunChartCommand(*options.chart);
  if (options.window) return RunInWindow();
  return options.headless ? RunHeadless(options) : RunInTerminal();
}

int Main(int argc, const char* const* argv) {
  const ParseResult parsed = ParseOptions(argc, argv);
  if (parsed.exit) return parsed.exitStatus;
  return Run(parsed.options);
}

}  // namespace solunex::cli
