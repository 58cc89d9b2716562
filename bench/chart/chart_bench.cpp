// A whole chart (the prediction: four days of astronomy, the tide, the sweep and the
// smoothing; then its drawing into the framebuffer), the drawing of a ready prediction
// alone, the prediction alone as the report makes it, and one cursor move.
#include <benchmark/benchmark.h>

#include "chart/chart.h"
#include "chart/chart_drawing.h"
#include "chart/chart_keys.h"
#include "core/selection.h"
#include "locations/place_of_selection.h"
#include "locations/resolve.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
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

void WholeChart(benchmark::State& state) {
  const predict::Place place = SelectPlace(state.range(0) != 0);
  const predict::PlotMode mode = predict::DefaultPlotMode(place);
  for (auto _ : state)
    chart::RenderChart(predict::Predict(place, Date(), mode, chart::DetectedScreenClass()));
  state.SetLabel(Label(place, mode));
}
BENCHMARK(WholeChart)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void DrawingAlone(benchmark::State& state) {
  const predict::Place place = SelectPlace(state.range(0) != 0);
  const predict::PlotMode mode = predict::DefaultPlotMode(place);
  const predict::Prediction prediction =
      predict::Predict(place, Date(), mode, chart::DetectedScreenClass());
  for (auto _ : state) chart::RenderChart(prediction);
  state.SetLabel(Label(place, mode));
}
BENCHMARK(DrawingAlone)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void PredictionWithoutScreen(benchmark::State& state) {
  const predict::Place place = SelectPlace(true);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        predict::Predict(place, Date(), predict::PlotMode::kTide, predict::ScreenClass::kVga));
}
BENCHMARK(PredictionWithoutScreen)->Unit(benchmark::kMicrosecond);

void CursorMove(benchmark::State& state) {
  const predict::Place place = SelectPlace(false);
  const predict::Prediction prediction = predict::Predict(
      place, Date(), predict::PlotMode::kInlandLegend, chart::DetectedScreenClass());
  platform::graphics::OpenGraphics();
  chart::StartVisit();
  chart::DrawChartPicture(prediction, true);
  int step = -1;
  for (auto _ : state) {
    // Two cursor lines and the readout, back and forth between 637 and 636.
    chart::MoveCursor(step);
    step = -step;
  }
  platform::graphics::CloseGraphics();
}
BENCHMARK(CursorMove)->Unit(benchmark::kMicrosecond);

}  // namespace
