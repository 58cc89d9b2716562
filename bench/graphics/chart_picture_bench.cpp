// The chart-like picture of chart_like_picture.h drawn into the framebuffer.
#include <benchmark/benchmark.h>

#include "chart_like_picture.h"
#include "platform/frontend.h"
#include "platform/graphics/graphics.h"

namespace {

using namespace solunex::platform::graphics;
using solunex::bench::DrawChartLikePicture;

void ChartLikePicture(benchmark::State& state) {
  solunex::platform::SetFrontend(nullptr);
  if (OpenGraphics() != GraphicsStatus::kOk) {
    state.SkipWithError("cannot open the graphics screen");
    return;
  }
  for (auto _ : state) {
    DrawChartLikePicture();
    benchmark::DoNotOptimize(GetPixel(320, 240));
  }
  CloseGraphics();
}
BENCHMARK(ChartLikePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
