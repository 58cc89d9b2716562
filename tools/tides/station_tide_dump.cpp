// What the cross-check of database stations compares: for one station (by NOAA id) the
// database's constituents (a subordinate station's: its reference's, and its offsets)
// and the tide engine's heights of every 6 minutes of a year in universal time, as JSON.
// The engine's turns (stand wobbles skipped, as for a database station) are listed by
// their sample. Heights are written to a float's full precision: rounded to 0.0001 ft, the two middle
// samples of a turn can come out equal and the turn is lost. Built with the benchmarks;
// see station_cross_check.mjs beside it.
//   station_tide_dump DATABASE.tcd NOAA-ID YEAR > station.json
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/chart_span.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "harmonics/station_database.h"
#include "harmonics/station_tide.h"
#include "tides/chart_tide.h"
#include "tides/subordinate_tide.h"

namespace {

using namespace solunex;

// Columns 81..320 of the chart of a day: its 24 hours from 00:00, the chart starting
// at 16:00 of the day before.
constexpr int kFirstDayColumn = 81;
constexpr int kLastDayColumn = 320;

// The id's reference record, else its subordinate one whose reference is known.
const harmonics::Station* FindStation(const harmonics::StationCatalogue& catalogue,
                                      const std::string& id) {
  const harmonics::Station* subordinate = nullptr;
  for (const harmonics::Station& station : catalogue.stations) {
    if (station.noaaId != id) continue;
    if (station.kind == harmonics::StationKind::kReference) return &station;
    if (station.offsets && station.offsets->reference >= 0) subordinate = &station;
  }
  return subordinate;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s DATABASE.tcd NOAA-ID YEAR\n", argv[0]);
    return 2;
  }
  const harmonics::LoadResult loaded = harmonics::LoadStationCatalogue(argv[1]);
  if (loaded.status != harmonics::LoadStatus::kLoaded) {
    std::fprintf(stderr, "%s\n", loaded.error.c_str());
    return 1;
  }
  const harmonics::Station* named = FindStation(loaded.catalogue, argv[2]);
  if (named == nullptr) {
    std::fprintf(stderr, "no height station %s\n", argv[2]);
    return 1;
  }
  const harmonics::Station* station =
      named->offsets ? &loaded.catalogue.stations[static_cast<std::size_t>(named->offsets->reference)]
                     : named;
  const int year = std::atoi(argv[3]);
  const harmonics::StationConstants constants = harmonics::ConstantsOfStation(*station);
  std::printf("{\"name\": \"%s\", \"id\": \"%s\", \"datum\": \"%s\", \"datumOffsetFeet\": %.4f,\n",
              named->name.c_str(), named->noaaId.c_str(), station->datum.c_str(),
              station->datumOffset);
  if (named->offsets) {
    const harmonics::SubordinateOffsets& o = *named->offsets;
    std::printf(" \"reference\": \"%s\", \"offsets\": {\"highMinutes\": %.2f, \"lowMinutes\": "
                "%.2f, \"highFactor\": %.4f, \"lowFactor\": %.4f, \"highAdd\": %.4f, "
                "\"lowAdd\": %.4f},\n",
                station->noaaId.c_str(), o.highTimeMinutes, o.lowTimeMinutes, o.highHeightFactor,
                o.lowHeightFactor, o.highHeightAdd, o.lowHeightAdd);
  }
  // The engine holds the mean level in tenths of a foot.
  std::printf(" \"engineMeanLevelFeet\": %.1f,\n", constants.constants.meanSeaLevel / 10.0);
  std::printf(" \"unusedAmplitudeFeet\": %.4f, \"usedAmplitudeFeet\": %.4f, \"unused\": [",
              constants.unusedAmplitude, constants.usedAmplitude);
  for (std::size_t i = 0; i < constants.unused.size(); ++i)
    std::printf("%s\"%s\"", i ? ", " : "", constants.unused[i].c_str());
  std::printf("],\n \"constituents\": [");
  for (std::size_t i = 0; i < station->constituents.size(); ++i) {
    const harmonics::StationConstituent& c = station->constituents[i];
    std::printf("%s\n  {\"name\": \"%s\", \"engineName\": \"%s\", \"speed\": %.7f, "
                "\"amplitude\": %.5f, \"phase\": %.3f}",
                i ? "," : "", c.name.c_str(), harmonics::EngineNameOf(c.name).c_str(), c.speed,
                c.amplitude, c.epoch);
  }
  std::printf("],\n \"year\": %d, \"stepMinutes\": 6, \"heights\": [", year);
  core::Selection selection;
  selection.year = static_cast<std::int16_t>(year);
  selection.timeZone = 0;
  selection.tideConstants = &constants.constants;
  selection.tideTimeOffset = 0;
  bool first = true;
  std::string turns;  // [sample, 1 for high] of the engine's turns within each day
  int dayIndex = 0;
  for (int month = 0; month < 12; ++month) {
    for (int day = 1; day <= core::MonthLength(year, month); ++day) {
      selection.month = static_cast<std::int16_t>(month);
      selection.day = static_cast<std::int16_t>(day);
      const tides::ChartTide tide =
          named->offsets ? tides::PredictSubordinateChartTide(
                               selection, harmonics::CorrectionsOf(*named->offsets))
                         : tides::PredictChartTide(selection, tides::TurnRule::kSkipStandWobbles);
      for (int k = kFirstDayColumn; k <= kLastDayColumn; ++k) {
        std::printf("%s%.9g", first ? "" : ",", tide.heights[static_cast<std::size_t>(k)]);
        first = false;
      }
      for (const tides::TideTurn& turn : tide.turns) {
        if (turn.column < kFirstDayColumn || turn.column > kLastDayColumn) continue;
        turns += (turns.empty() ? "[" : ",[") +
                 std::to_string(dayIndex * (kLastDayColumn - kFirstDayColumn + 1) + turn.column -
                                kFirstDayColumn) +
                 (turn.high ? ",1]" : ",0]");
      }
      ++dayIndex;
    }
  }
  std::printf("],\n \"turns\": [%s]}\n", turns.c_str());
  return 0;
}
