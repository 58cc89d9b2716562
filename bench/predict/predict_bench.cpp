// The prediction without a screen: one date, and a year of consecutive dates as one run
// (PredictDays, sharing the days neighbouring windows have in common) and as 365
// separate calls, both keeping the year's predictions; and a year of calendar rows.
#include <benchmark/benchmark.h>

#include "predict/calendar.h"
#include "predict/prediction.h"
#include "sample_places.h"

namespace {

using namespace solunex::predict;

Place PlaceOf(const benchmark::State& state) {
  return state.range(0) != 0 ? testing::Bridgeport() : testing::Hartford();
}

void OneDate(benchmark::State& state) {
  const Place place = PlaceOf(state);
  const PlotMode mode = DefaultPlotMode(place);
  for (auto _ : state)
    benchmark::DoNotOptimize(Predict(place, {1994, 5, 20}, mode, ScreenClass::kVga));
  state.SetLabel(place.name);
}
BENCHMARK(OneDate)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

constexpr int kYear = 365;

void YearAsOneRun(benchmark::State& state) {
  const Place place = PlaceOf(state);
  const PlotMode mode = DefaultPlotMode(place);
  for (auto _ : state)
    benchmark::DoNotOptimize(PredictDays(place, {2026, 0, 1}, kYear, mode, ScreenClass::kVga));
  state.SetLabel(place.name);
}
BENCHMARK(YearAsOneRun)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void YearAsSeparateCalls(benchmark::State& state) {
  const Place place = PlaceOf(state);
  const PlotMode mode = DefaultPlotMode(place);
  for (auto _ : state) {
    std::vector<Prediction> year;
    year.reserve(kYear);
    CivilDate date{2026, 0, 1};
    for (int i = 0; i < kYear; ++i, date = solunex::core::NextDay(date))
      year.push_back(Predict(place, date, mode, ScreenClass::kVga));
    benchmark::DoNotOptimize(year);
  }
  state.SetLabel(place.name);
}
BENCHMARK(YearAsSeparateCalls)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

// A year of calendar rows (every column: events, twilight, periods, phase, tides, best
// times and rating) from one run.
void CalendarYear(benchmark::State& state) {
  const Place place = PlaceOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(CalendarDays(place, {2026, 0, 1}, kYear));
  state.SetLabel(place.name);
}
BENCHMARK(CalendarYear)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
