// One chart's tide: the set-up and the 640 column steps, for the larger southern table;
// and the node factors and equilibrium arguments of a year.
#include <benchmark/benchmark.h>

#include "core/location_database.h"
#include "core/selection.h"
#include "tides/tide_model.h"
#include "tides/year_arguments.h"

namespace {

void ChartSweep(benchmark::State& state) {
  using namespace solunex;
  core::Selection selection;
  selection.tideConstants = &core::kSouthernHarmonics;
  selection.month = 7;
  selection.day = 9;
  for (auto _ : state) {
    tides::TideState tide = tides::StartTide(selection);
    for (int column = 0; column < 640; ++column)
      benchmark::DoNotOptimize(tides::NextTideHeight(tide));
  }
}
BENCHMARK(ChartSweep)->Unit(benchmark::kMicrosecond);

// What a change of year costs the tide model: the arguments in the table's units.
void YearArguments(benchmark::State& state) {
  using namespace solunex;
  int year = core::kFirstPredictionYear;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tides::PredictionArguments(year));
    year = year == core::kLastPredictionYear ? core::kFirstPredictionYear : year + 1;
  }
}
BENCHMARK(YearArguments)->Unit(benchmark::kMicrosecond);

}  // namespace
