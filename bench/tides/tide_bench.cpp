// One chart's tide: the set-up and the 640 column steps, for the larger southern table;
// the whole chart tide with its turns, of a station and of a subordinate station with
// the larger time corrections of a river's head of tide; and the node factors and
// equilibrium arguments of a year.
#include <benchmark/benchmark.h>

#include "core/location_database.h"
#include "core/selection.h"
#include "tides/chart_tide.h"
#include "tides/subordinate_tide.h"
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

solunex::core::Selection ChartSelection() {
  solunex::core::Selection selection;
  selection.tideConstants = &solunex::core::kSouthernHarmonics;
  selection.month = 7;
  selection.day = 9;
  return selection;
}

void StationChartTide(benchmark::State& state) {
  const solunex::core::Selection selection = ChartSelection();
  for (auto _ : state) benchmark::DoNotOptimize(solunex::tides::PredictChartTide(selection));
}
BENCHMARK(StationChartTide)->Unit(benchmark::kMicrosecond);

// Times +324 and +414 minutes, heights x 0.74 and x 0.58.
void SubordinateChartTide(benchmark::State& state) {
  const solunex::core::Selection selection = ChartSelection();
  const solunex::tides::TurnCorrections corrections{324.0f, 414.0f, 0.74f, 0.58f, 0.0f, 0.0f};
  for (auto _ : state)
    benchmark::DoNotOptimize(solunex::tides::PredictSubordinateChartTide(selection, corrections));
}
BENCHMARK(SubordinateChartTide)->Unit(benchmark::kMicrosecond);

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
