// Database stations' tides for charts of 2026 against a prediction from the same
// constituents by an independent predictor's astronomy and arguments, with node factors
// of the year's middle as ours (station_tide_2026.txt, made by
// tools/tides/station_reference_2026.mjs). The error budget: the mean level is held to
// tenths of a foot (a constant offset of at most 0.05 ft); about it, the cosine table and
// single precision give a few thousandths of a foot, and their node factors (the
// hydrographic organisation's formulas) differ from ours (the national ones) in the
// diurnal terms: OO1 by 11 %, J1 by 8 %, O1 by 0.7 % in 2026, which at Seattle, where
// those terms are large, amounts to 0.02 ft rms over the year and up to 0.04 ft within a
// chart. The high and low waters, by the rule for database stations (stand wobbles
// skipped; the reference's turns thinned by the same rule), refined by a parabola
// through the chart's columns: as many as the reference's, each within 2 minutes, but
// for Galveston's long stands, where a height difference of a few thousandths of a foot
// moves a turn by up to a quarter of an hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/chart_span.h"
#include "core/selection.h"
#include "harmonics/station_database.h"
#include "harmonics/station_tide.h"
#include "installed_database.h"
#include "tides/chart_tide.h"

namespace solunex::harmonics {
namespace {

constexpr int kYear = 2026;
constexpr double kColumnMinutes = 6.0;
constexpr double kLevelRounding = 0.05;  // feet
constexpr double kTurnMinutes = 2.0;

struct ReferenceTurn {
  bool high = false;
  double minutes = 0.0;  // after the chart start
  double feet = 0.0;
};

struct ReferenceChart {
  std::string station;  // NOAA id
  int month = 0;        // 1..12
  int day = 0;
  std::vector<double> heights;  // feet above the datum, columns 1 to 638
  std::vector<ReferenceTurn> turns;
};

std::vector<ReferenceChart> ReadReference(const std::string& path) {
  std::ifstream file(path);
  std::vector<ReferenceChart> charts;
  std::string station;
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    std::string keyword;
    fields >> keyword;
    if (keyword == "station") {
      fields >> station;
    } else if (keyword == "chart") {
      ReferenceChart chart;
      chart.station = station;
      int count = 0;
      fields >> chart.month >> chart.day >> count;
      std::getline(file, line);
      std::istringstream values(line);
      for (double h = 0.0; values >> h;) chart.heights.push_back(h);
      charts.push_back(chart);
    } else if (keyword == "high" || keyword == "low") {
      ReferenceTurn turn;
      turn.high = keyword == "high";
      fields >> turn.minutes >> turn.feet;
      if (!charts.empty()) charts.back().turns.push_back(turn);
    }
  }
  return charts;
}

// Feet rms about the mean difference and minutes of a turn's time, by station.
struct Budget {
  const char* station;
  double rms;
  double turnMinutes;
};
constexpr Budget kBudgets[] = {{"8665530", 0.01, kTurnMinutes},
                               {"8518750", 0.01, kTurnMinutes},
                               {"9447130", 0.045, kTurnMinutes},
                               {"8771450", 0.015, 15.0}};

Budget BudgetOf(const std::string& station) {
  for (const Budget& budget : kBudgets)
    if (station == budget.station) return budget;
  return {"", 0.0, 0.0};
}

// The reference's turns within the chart's turn columns, thinned as the engine's are:
// neighbours closer in height than tides::kLeastTurnChange go in pairs, closest first.
std::vector<ReferenceTurn> ThinnedTurns(const std::vector<ReferenceTurn>& turns) {
  std::vector<ReferenceTurn> kept;
  for (const ReferenceTurn& r : turns)
    if (r.minutes > tides::kFirstTurnColumn * kColumnMinutes &&
        r.minutes < (core::kLastSweptColumn - 1) * kColumnMinutes)
      kept.push_back(r);
  for (;;) {
    std::size_t pair = kept.size();
    double smallest = tides::kLeastTurnChange;
    for (std::size_t i = 0; i + 1 < kept.size(); ++i)
      if (std::fabs(kept[i + 1].feet - kept[i].feet) < smallest) {
        smallest = std::fabs(kept[i + 1].feet - kept[i].feet);
        pair = i;
      }
    if (pair == kept.size()) return kept;
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(pair),
               kept.begin() + static_cast<std::ptrdiff_t>(pair + 2));
  }
}

const Station* ReferenceStation(const StationCatalogue& catalogue, const std::string& id) {
  for (const Station& station : catalogue.stations)
    if (station.noaaId == id && station.kind == StationKind::kReference) return &station;
  return nullptr;
}

// The turn's time in minutes after the chart start, refined by the parabola through its
// column and the two beside it.
double RefinedMinutes(const tides::ChartTide& tide, const tides::TideTurn& turn) {
  const auto at = [&tide](int column) {
    return static_cast<double>(tide.heights[static_cast<std::size_t>(column)]);
  };
  const double a = at(turn.column - 1);
  const double b = at(turn.column);
  const double c = at(turn.column + 1);
  return (turn.column - 1 + (a - c) / (2.0 * (a - 2.0 * b + c))) * kColumnMinutes;
}

TEST_F(InstalledDatabase, StationTidesAgreeWithAnIndependentPrediction) {
  const std::vector<ReferenceChart> charts = ReadReference("harmonics/station_tide_2026.txt");
  ASSERT_EQ(charts.size(), 12u) << "harmonics/station_tide_2026.txt not read";
  const LoadResult loaded = LoadStationCatalogue(path_);
  ASSERT_EQ(loaded.status, LoadStatus::kLoaded) << loaded.error;

  for (const ReferenceChart& reference : charts) {
    const std::string chart =
        reference.station + " " + std::to_string(reference.month) + "/" + std::to_string(reference.day);
    const Station* station = ReferenceStation(loaded.catalogue, reference.station);
    ASSERT_NE(station, nullptr) << chart;
    ASSERT_EQ(reference.heights.size(), 638u) << chart;
    const StationConstants constants = ConstantsOfStation(*station);
    core::Selection selection;
    selection.year = kYear;
    selection.month = static_cast<std::int16_t>(reference.month - 1);
    selection.day = static_cast<std::int16_t>(reference.day);
    selection.timeZone = 0;
    selection.tideConstants = &constants.constants;
    selection.tideTimeOffset = UniversalTimeOffset(0);
    const tides::ChartTide tide =
        tides::PredictChartTide(selection, tides::TurnRule::kSkipStandWobbles);
    const std::vector<ReferenceTurn> referenceTurns = ThinnedTurns(reference.turns);

    std::vector<double> differences;
    for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k)
      differences.push_back(tide.heights[static_cast<std::size_t>(k)] -
                            reference.heights[static_cast<std::size_t>(k - 1)]);
    double mean = 0.0;
    for (double d : differences) mean += d;
    mean /= static_cast<double>(differences.size());
    double squares = 0.0;
    for (double d : differences) squares += (d - mean) * (d - mean);
    const double rms = std::sqrt(squares / static_cast<double>(differences.size()));

    double worstMinutes = 0.0;
    for (const tides::TideTurn& turn : tide.turns) {
      const double at = RefinedMinutes(tide, turn);
      double nearest = 1e9;
      for (const ReferenceTurn& r : referenceTurns)
        if (r.high == turn.high) nearest = std::min(nearest, std::fabs(r.minutes - at));
      worstMinutes = std::max(worstMinutes, nearest);
    }
    std::printf("%s: mean %+.3f ft, rms about it %.4f ft, turns %zu (%zu theirs), %.2f min at most\n",
                chart.c_str(), mean, rms, tide.turns.size(), referenceTurns.size(), worstMinutes);

    EXPECT_LE(std::fabs(mean), kLevelRounding + 0.005) << chart;
    const Budget budget = BudgetOf(reference.station);
    EXPECT_LE(rms, budget.rms) << chart;
    EXPECT_EQ(tide.turns.size(), referenceTurns.size()) << chart;
    EXPECT_LE(worstMinutes, budget.turnMinutes) << chart;
  }
}

}  // namespace
}  // namespace solunex::harmonics
