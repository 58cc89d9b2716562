// The chart-like picture of chart_like_picture.h written as PNG, in each screen mode;
// the label gives the file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "chart_like_picture.h"
#include "platform/frontend.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics.h"
#include "platform/png/png_writer.h"

namespace {

using namespace solunex::platform::graphics;

void WriteChartLikePng(benchmark::State& state) {
  solunex::platform::SetFrontend(nullptr);
  SetDetectedMode(static_cast<ScreenMode>(state.range(0)));
  if (OpenGraphics() != GraphicsStatus::kOk) {
    state.SkipWithError("cannot open the graphics screen");
    return;
  }
  solunex::bench::DrawChartLikePicture();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "solunex-png-bench.png";
  std::string error;
  for (auto _ : state) {
    if (!solunex::platform::png::WritePng(TheFramebuffer(), path, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.SetLabel(std::to_string(MaxY() + 1) + " rows, " +
                 std::to_string(std::filesystem::file_size(path)) + " bytes");
  std::filesystem::remove(path);
  CloseGraphics();
  SetDetectedMode(ScreenMode::kVga);
}
BENCHMARK(WriteChartLikePng)
    ->Arg(static_cast<int>(ScreenMode::kVga))
    ->Arg(static_cast<int>(ScreenMode::kEga))
    ->Arg(static_cast<int>(ScreenMode::kCga))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
