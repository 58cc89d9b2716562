// Reading the installed harmonics database as a station lookup does: the index of every
// station (no constituents), and the complete records of two chosen stations.
#include <benchmark/benchmark.h>

#include "harmonics/station_database.h"

namespace {

using namespace solunex::harmonics;

void StationIndex(benchmark::State& state) {
  const std::string path = DefaultDatabasePath();
  if (path.empty()) return state.SkipWithError("no harmonics database installed");
  for (auto _ : state) {
    const LoadResult loaded = LoadStationIndex(path);
    if (loaded.status != LoadStatus::kLoaded) return state.SkipWithError(loaded.error.c_str());
    benchmark::DoNotOptimize(loaded.catalogue.stations.data());
  }
}
BENCHMARK(StationIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// A subordinate station and its reference, as a lookup of the subordinate loads them.
void TwoStations(benchmark::State& state) {
  const std::string path = DefaultDatabasePath();
  const LoadResult index = LoadStationIndex(path);
  if (index.status != LoadStatus::kLoaded) return state.SkipWithError("no harmonics database");
  std::vector<int> chosen;
  for (std::size_t i = 0; i < index.catalogue.stations.size() && chosen.empty(); ++i) {
    const Station& station = index.catalogue.stations[i];
    if (station.offsets && station.offsets->reference >= 0)
      chosen = {static_cast<int>(i), station.offsets->reference};
  }
  for (auto _ : state) {
    const StationsResult loaded = LoadStations(path, chosen);
    if (loaded.status != LoadStatus::kLoaded) return state.SkipWithError(loaded.error.c_str());
    benchmark::DoNotOptimize(loaded.stations.data());
  }
}
BENCHMARK(TwoStations)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
