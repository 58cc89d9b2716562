// A whole chart drawn into the framebuffer (the four days of astronomy, the tide, the
// sweep with its display steps, the axis, the smoothing and the curve), the sweep and
// smoothing alone as the report makes them, and one cursor move.
#include <benchmark/benchmark.h>

#include "chart/chart.h"
#include "chart/chart_drawing.h"
#include "chart/chart_keys.h"
#include "chart/chart_visit.h"
#include "chart/prediction.h"
#include "core/location_database.h"
#include "core/selection.h"
#include "locations/resolve.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"

namespace {

using namespace solunex;

// Bridgeport, Southern Shores (a tide station), or Hartford (inland), on 20 June 1994.
void SelectPlace(bool coastal) {
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  core::Selection& s = core::TheSelection();
  s.month = 5;
  s.day = 20;
  s.regionIndex = coastal ? 3 : 0;
  s.areaIndex = coastal ? 1 : 10;
  s.placeIndex = coastal ? 12 : 14;
  locations::ResolveSelection();
}

void WholeChart(benchmark::State& state) {
  const bool coastal = state.range(0) != 0;
  SelectPlace(coastal);
  const chart::PlotMode mode = coastal ? chart::PlotMode::kTide : chart::PlotMode::kInlandLegend;
  for (auto _ : state) chart::RenderChart(mode);
  state.SetLabel(std::string(core::TheSelection().placeName) + ", mode " +
                 std::to_string(static_cast<int>(mode)));
}
BENCHMARK(WholeChart)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void PredictionWithoutScreen(benchmark::State& state) {
  SelectPlace(true);
  chart::RenderChart(chart::PlotMode::kTide);  // the astronomy, once
  const chart::CurveDays days = chart::TheChartVisit().days;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        chart::PredictChart(core::TheSelection(), chart::PlotMode::kTide, days, 479));
}
BENCHMARK(PredictionWithoutScreen)->Unit(benchmark::kMicrosecond);

void CursorMove(benchmark::State& state) {
  SelectPlace(false);
  chart::RenderChart(chart::PlotMode::kInlandLegend);
  platform::graphics::OpenGraphics();
  chart::StartVisit();
  chart::DrawChartPicture(true);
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
