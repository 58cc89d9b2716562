// One chart's tide: the set-up and the 640 column steps, for the larger southern table.
#include <benchmark/benchmark.h>

#include "core/location_database.h"
#include "core/selection.h"
#include "tides/tide_model.h"

namespace {

void ChartSweep(benchmark::State& state) {
  using namespace solunex;
  core::Selection selection;
  selection.tideConstants = &core::kSouthernHarmonics;
  selection.month = 7;
  selection.day = 9;
  for (auto _ : state) {
    tides::StartTide(selection);
    for (int column = 0; column < 640; ++column) benchmark::DoNotOptimize(tides::NextTideHeight());
  }
}
BENCHMARK(ChartSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
