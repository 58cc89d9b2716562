// The chart printout of a whole 640 x 480 screen (8 inches wide, turned, 1-inch margins)
// for row 46 (bands of 8 dots) and row 56 (1200 raster rows): into memory, the screen
// dump alone, and into a print file through the port layer. The screen has a colour of
// its own at every pixel, so no run of equal pixels spares any work.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "printing/model_table.h"
#include "printing/print_chart.h"
#include "printing/screen_dump.h"

namespace {

using namespace solunex;

const platform::graphics::Framebuffer& NoiseScreen() {
  static const auto screen = [] {
    auto s = std::make_unique<platform::graphics::Framebuffer>();
    std::uint32_t state = 12345;
    for (std::uint8_t& pixel : s->pixels) {
      state = state * 1103515245u + 12345u;
      pixel = static_cast<std::uint8_t>((state >> 16) & 15);
    }
    return s;
  }();
  return *screen;
}

void ChartToMemory(benchmark::State& state) {
  const int row = static_cast<int>(state.range(0));
  std::vector<std::uint8_t> bytes;
  printing::OutputSink sink{[](std::string_view) { return true; },
                            [&bytes](const std::uint8_t* data, std::size_t count) {
                              bytes.insert(bytes.end(), data, data + count);
                              return count;
                            },
                            [](bool) { return true; }};
  for (auto _ : state) {
    bytes.clear();
    printing::LoadDriver(printing::GetPrinterModel(row).driverId, "memory");
    printing::SetDisplayMode(printing::kVgaMode);
    printing::SetOptions({true, true, true});
    printing::SetPaletteMap({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1});
    benchmark::DoNotOptimize(
        printing::PrintRegion(NoiseScreen(), sink, 0, 0, 639, 479, {800, 0, 100, 100}));
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ChartToMemory)->Arg(46)->Arg(56)->Unit(benchmark::kMillisecond);

void ChartToFile(benchmark::State& state) {
  const int row = static_cast<int>(state.range(0));
  std::string folder = (std::filesystem::temp_directory_path() / "solunex-bench-XXXXXX").string();
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(::mkdtemp(folder.data()));
  std::string failure;
  for (auto _ : state) {
    if (!printing::PrintChartTo(NoiseScreen(), row, "F0315.DAT", failure)) {
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("F0315.DAT"));
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}
BENCHMARK(ChartToFile)->Arg(46)->Arg(56)->Unit(benchmark::kMillisecond);

}  // namespace
