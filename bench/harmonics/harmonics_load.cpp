// Reading the installed harmonics database as a station lookup does: the index of every
// station (no constituents), kept between runs or read afresh, and the complete records
// of two chosen stations.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harmonics/station_database.h"

namespace {

using namespace solunex::harmonics;

void LoadIndexRepeatedly(benchmark::State& state) {
  const std::string path = DefaultDatabasePath();
  if (path.empty()) return state.SkipWithError("no harmonics database installed");
  for (auto _ : state) {
    const LoadResult loaded = LoadStationIndex(path);
    if (loaded.status != LoadStatus::kLoaded) return state.SkipWithError(loaded.error.c_str());
    benchmark::DoNotOptimize(loaded.catalogue.stations.data());
  }
}

// From the index kept in the user's cache folder (written by the first iteration).
void StationIndex(benchmark::State& state) { LoadIndexRepeatedly(state); }
BENCHMARK(StationIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// With no cache folder: the library's reading of every record, in the reader children,
// as on the first run after the database is installed or changed.
void StationIndexUnkept(benchmark::State& state) {
  const char* home = std::getenv("HOME");
  const std::string saved = home == nullptr ? "" : home;
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const std::string savedCache = cache == nullptr ? "" : cache;
  unsetenv("HOME");
  unsetenv("XDG_CACHE_HOME");
  LoadIndexRepeatedly(state);
  if (!saved.empty()) setenv("HOME", saved.c_str(), 1);
  if (!savedCache.empty()) setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
}
BENCHMARK(StationIndexUnkept)->Unit(benchmark::kMillisecond)->UseRealTime();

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
