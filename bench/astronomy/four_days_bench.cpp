// The chart's astronomy: one ComputeFourDays call for Hartford, a different day of 1994
// on every iteration; and the two series it spends most of its time in, the Moon's
// position and the nutation, at a different instant each time.
#include <benchmark/benchmark.h>

#include "astronomy/coordinates.h"
#include "astronomy/four_days.h"
#include "astronomy/moon.h"
#include "core/year_tables.h"
#include "platform/clock.h"

namespace solunex::astronomy {
namespace {

void BM_ComputeFourDaysHartford(benchmark::State& state) {
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  core::Selection selection;
  selection.latitude = 4146;
  selection.longitude = 7241;
  selection.timeZone = 5;
  int dayOfYear = 0;
  for (auto _ : state) {
    int month = 0;
    int day = 0;
    int year = 0;
    core::CivilFromDays(core::DaysFromCivil(1994, 0, 1) + dayOfYear, year, month, day);
    selection.month = static_cast<std::int16_t>(month);
    selection.day = static_cast<std::int16_t>(day);
    // 16:00 Eastern standard time of the day before, as the chart passes it.
    const std::int64_t instant = (core::DaysFromCivil(1994, month, day) - 1) * 86400 + 21 * 3600;
    benchmark::DoNotOptimize(ComputeFourDays(selection, instant, &platform::DaylightInForce));
    dayOfYear = (dayOfYear + 1) % 365;
  }
}
BENCHMARK(BM_ComputeFourDaysHartford)->Unit(benchmark::kMicrosecond);

// Instants a little under an hour apart through 1994.
constexpr double kFirstInstant = 34333.5;
constexpr double kInstantStep = 0.0371;

void BM_MoonPosition(benchmark::State& state) {
  double d = kFirstInstant;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonPosition(d));
    d += kInstantStep;
  }
}
BENCHMARK(BM_MoonPosition)->Unit(benchmark::kNanosecond);

void BM_Nutation(benchmark::State& state) {
  double d = kFirstInstant;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Nutation(d));
    d += kInstantStep;
  }
}
BENCHMARK(BM_Nutation)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace solunex::astronomy
