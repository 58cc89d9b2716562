// The chart-like picture of chart_like_picture.h drawn on the screen through the free
// functions, and on a canvas of its own.
#include <benchmark/benchmark.h>

#include <memory>

#include "chart_like_picture.h"
#include "platform/frontend.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace {

using namespace solunex::platform::graphics;
using solunex::bench::DrawChartLikePicture;

// The screen is opened once before the timed loop and closed after it, so neither is measured. A
// failed open returns early, without reaching CloseGraphics.
void ChartLikePicture(benchmark::State& state) {
  solunex::platform::SetFrontend(nullptr);
  if (OpenGraphics() != GraphicsStatus::kOk) {
    state.SkipWithError("cannot open the graphics screen");
    return;
  }
  solunex::bench::ScreenFunctions screen;
  for (auto _ : state) {
    // Each pass starts by clearing the screen, so exclusive-or lines never meet those of the pass
    // before.
    DrawChartLikePicture(screen);
    benchmark::DoNotOptimize(GetPixel(320, 240));
  }
  CloseGraphics();
}
BENCHMARK(ChartLikePicture)->Unit(benchmark::kMicrosecond);

void ChartLikePictureOnACanvas(benchmark::State& state) {
  // Declared before the canvas that draws into it, so it is destroyed after the canvas.
  const auto framebuffer = std::make_unique<Framebuffer>();
  Canvas canvas(*framebuffer, ScreenMode::kVga);
  for (auto _ : state) {
    DrawChartLikePicture(canvas);
    benchmark::DoNotOptimize(canvas.GetPixel(320, 240));
  }
}
BENCHMARK(ChartLikePictureOnACanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
