// The chart-like picture of chart_like_picture.h written as PNG from a canvas in each
// screen mode; the label gives the file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "chart_like_picture.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "platform/png/png_writer.h"

namespace {

using namespace solunex::platform::graphics;

// The picture is drawn once, before the loop, so only the PNG writing is timed. Every iteration
// writes to the same path, leaving one file to measure and remove.
void WriteChartLikePng(benchmark::State& state) {
  const auto framebuffer = std::make_unique<Framebuffer>();
  // Benchmark arguments are plain integers, so the screen mode is cast to one at registration and
  // back here.
  Canvas canvas(*framebuffer, static_cast<ScreenMode>(state.range(0)));
  solunex::bench::DrawChartLikePicture(canvas);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "solunex-png-bench.png";
  std::string error;
  for (auto _ : state) {
    if (!solunex::platform::png::WritePng(*framebuffer, path, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  // MaxY is the last row's index, hence the + 1: 479 means 480 rows. The file size must be read
  // before the file is removed.
  state.SetLabel(std::to_string(canvas.MaxY() + 1) + " rows, " +
                 std::to_string(std::filesystem::file_size(path)) + " bytes");
  std::filesystem::remove(path);
}
BENCHMARK(WriteChartLikePng)
    ->Arg(static_cast<int>(ScreenMode::kVga))
    ->Arg(static_cast<int>(ScreenMode::kEga))
    ->Arg(static_cast<int>(ScreenMode::kCga))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
