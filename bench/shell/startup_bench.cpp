// Start-up of the whole program to its first complete main menu, and the quit that
// follows, on the headless frontend (no terminal output involved).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/clock.h"
#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "platform/video.h"
#include "shell/shell.h"

namespace {

using namespace solunex;

void StartUpToMainMenuAndQuit(benchmark::State& state) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "solunex-bench-XXXXXX").string();
  const std::filesystem::path directory = ::mkdtemp(pattern.data());
  std::filesystem::current_path(directory);
  platform::SetFixedNow(platform::ParseLocalDateTime("1994-06-20T09:00"));
  const auto script = platform::ParseKeyScript("Esc").events;
  for (auto _ : state) {
    platform::ResetVideo();
    platform::ResetInput();
    platform::HeadlessFrontend frontend(script);
    platform::SetFrontend(&frontend);
    benchmark::DoNotOptimize(shell::RunShell());
    platform::SetFrontend(nullptr);
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}
BENCHMARK(StartUpToMainMenuAndQuit)->Unit(benchmark::kMicrosecond);

}  // namespace
