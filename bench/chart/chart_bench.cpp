// A whole chart (the prediction: four days of astronomy, the tide, the sweep and the
// smoothing; then its drawing into the framebuffer), the drawing of a ready prediction
// alone, and one cursor move, on a canvas of the bench's own.
#include <benchmark/benchmark.h>

#include <memory>

#include "chart/chart.h"
#include "chart/chart_context.h"
#include "chart/chart_drawing.h"
#include "chart/chart_keys.h"
#include "core/selection.h"
#include "locations/place_of_selection.h"
#include "locations/resolve.h"
#include "platform/clock.h"
#include "platform/graphics/canvas.h"
#include "predict/prediction.h"

namespace {

using namespace solunex;

// Bridgeport, Southern Shores (a tide station), or Hartford (inland), on 20 June 1994.
predict::Place SelectPlace(bool coastal) {
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  core::Selection& s = core::TheSelection();
  s.month = 5;
  s.day = 20;
  s.regionIndex = coastal ? 3 : 0;
  s.areaIndex = coastal ? 1 : 10;
  s.placeIndex = coastal ? 12 : 14;
  locations::ResolveSelection();
  return locations::PlaceOfSelection(s);
}

predict::CivilDate Date() {
  return locations::DateOfSelection(core::TheSelection());
}

std::string Label(const predict::Place& place, predict::PlotMode mode) {
  return place.name + ", mode " + std::to_string(static_cast<int>(mode));
}

// A picture of the VGA screen's size and a canvas open over it.
struct Sheet {
  Sheet() : canvas(picture, platform::graphics::ScreenMode::kVga) {}
  platform::graphics::Framebuffer picture;
  platform::graphics::Canvas canvas;
};

void WholeChart(benchmark::State& state) {
  const predict::Place place = SelectPlace(state.range(0) != 0);
  const predict::PlotMode mode = predict::DefaultPlotMode(place);
  const auto sheet = std::make_unique<Sheet>();
  for (auto _ : state)
    chart::RenderChart(sheet->canvas,
                       predict::Predict(place, Date(), mode, predict::ScreenClass::kVga));
  state.SetLabel(Label(place, mode));
}
BENCHMARK(WholeChart)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void DrawingAlone(benchmark::State& state) {
  const predict::Place place = SelectPlace(state.range(0) != 0);
  const predict::PlotMode mode = predict::DefaultPlotMode(place);
  const predict::Prediction prediction =
      predict::Predict(place, Date(), mode, predict::ScreenClass::kVga);
  const auto sheet = std::make_unique<Sheet>();
  for (auto _ : state) chart::RenderChart(sheet->canvas, prediction);
  state.SetLabel(Label(place, mode));
}
BENCHMARK(DrawingAlone)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void CursorMove(benchmark::State& state) {
  const predict::Place place = SelectPlace(false);
  const predict::Prediction prediction = predict::Predict(
      place, Date(), predict::PlotMode::kInlandLegend, predict::ScreenClass::kVga);
  const auto sheet = std::make_unique<Sheet>();
  chart::NoPacing pacer;
  chart::ChartContext context(sheet->canvas, pacer);
  chart::DrawChartPicture(context, prediction, true);
  int step = -1;
  for (auto _ : state) {
    // Two cursor lines and the readout, back and forth between 637 and 636.
    chart::MoveCursor(context, step);
    step = -step;
  }
}
BENCHMARK(CursorMove)->Unit(benchmark::kMicrosecond);

}  // namespace
