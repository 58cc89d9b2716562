/*
 * Renders one finished prediction twice over, as a JSON object for the report or as plain text.
 * Both forms read the same curve, the peaks found in it, the bumps sorted by centre and the ranked
 * species. Column numbers become clock times through the global selection, so that must still
 * describe the day the prediction was made for.
 */
#include "cli/report_prediction.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "chart/curve_peaks.h"
#include "cli/column_clock.h"
#include "core/selection.h"

namespace solunex::cli {
namespace {

// The switch has no default, so a compiler can warn when a new factor lacks a name; a value
// outside the list gives an empty name.
const char* FactorName(chart::Factor factor) {
  switch (factor) {
    case chart::Factor::kMoonrise:
      return "moonrise";
    case chart::Factor::kMoonset:
      return "moonset";
    case chart::Factor::kMoonOverhead:
      return "moon overhead";
    case chart::Factor::kMoonUnderfoot:
      return "moon underfoot";
    case chart::Factor::kSunrise:
      return "sunrise";
    case chart::Factor::kSunset:
      return "sunset";
  }
  return "";
}

// The bumps by centre column (the sweep adds them as the periods end).
std::vector<chart::Bump> Periods(const Prediction& prediction) {
  // Sorting a copy leaves the chart's own bump order alone; the stable sort keeps bumps with equal
  // centres in the order they were added.
  std::vector<chart::Bump> periods = prediction.chart.bumps;
  std::stable_sort(periods.begin(), periods.end(),
                   [](const chart::Bump& a, const chart::Bump& b) { return a.centre < b.centre; });
  return periods;
}

// The column is the index itself, with no shift by one. It is not range-checked, so callers keep
// to columns the curve holds.
float CurveAt(const Prediction& prediction, int column) {
  return prediction.chart.curve[static_cast<std::size_t>(column)];
}

const char* GroupName(chart::PlotMode mode) {
  return chart::SpeciesGroupOf(mode) == chart::SpeciesGroup::kCoastal ? "coastal" : "inland";
}

}  // namespace

void AddPredictionJson(nlohmann::ordered_json& report, const Prediction& prediction) {
  const core::Selection& s = core::TheSelection();
  // This reference points into report, whose ordered object stores its members in a vector; adding
  // another key to report while it is in use could leave it dangling.
  nlohmann::ordered_json& json = report["prediction"];
  json["plotMode"] = static_cast<int>(prediction.mode);
  json["unit"] = "pixels above the curve baseline of the 640 x 480 chart";
  json["columns"] = nlohmann::ordered_json::array();
  // Gives 638 entries, for columns 1 to 638; columns 0 and 639 are left out because the sweep
  // never visits them.
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k)
    json["columns"].push_back({{"column", k},
                               {"clock", ColumnClock(s, k)},
                               {"hours", ColumnHours(s, k)},
                               {"value", CurveAt(prediction, k)}});
  // Made an array up front, so a curve without peaks gives [] and the key is still there.
  json["bestTimes"] = nlohmann::ordered_json::array();
  for (const chart::CurvePeak& peak : chart::CurvePeaks(prediction.chart.curve))
    json["bestTimes"].push_back({{"column", peak.column},
                                 {"clock", ColumnClock(s, peak.column)},
                                 {"hours", ColumnHours(s, peak.column)},
                                 {"value", peak.value}});
  json["periods"] = nlohmann::ordered_json::array();
  for (const chart::Bump& bump : Periods(prediction))
    json["periods"].push_back({{"factor", FactorName(bump.factor)},
                               {"centreColumn", bump.centre},
                               {"clock", ColumnClock(s, bump.centre)},
                               {"hours", ColumnHours(s, bump.centre)},
                               {"firstColumn", bump.first},
                               {"lastColumn", bump.last},
                               {"from", ColumnClock(s, bump.first)},
                               {"to", ColumnClock(s, bump.last)},
                               {"amount", bump.amount}});
  // Taken after the other keys of json are in place, since adding a key to json later could move
  // the storage this reference points to.
  nlohmann::ordered_json& species = json["species"];
  species["group"] = GroupName(prediction.mode);
  species["dayNumber"] = prediction.chart.legendDay;
  species["ranking"] = nlohmann::ordered_json::array();
  for (const chart::RankedSpecies& kind : prediction.chart.species)
    species["ranking"].push_back({{"name", kind.name}, {"value", kind.value}});
}

std::string PredictionText(const Prediction& prediction) {
  const core::Selection& s = core::TheSelection();
  // One buffer serves for each formatted piece, so a piece must be appended to text before the
  // next is written; snprintf cuts off what does not fit.
  char line[160];
  std::snprintf(line, sizeof line,
                "\nActivity prediction (plot mode %d; pixels above the curve baseline of the "
                "640 x 480 chart)\n",
                static_cast<int>(prediction.mode));
  std::string text = line;
  text += "\nBest times, highest first:\n";
  // Nothing is sorted here: the "highest first" of the heading rests on the order in which
  // CurvePeaks returns the peaks.
  for (const chart::CurvePeak& peak : chart::CurvePeaks(prediction.chart.curve)) {
    std::snprintf(line, sizeof line, "  %s  %6.1f\n", ColumnClock(s, peak.column).c_str(),
                  peak.value);
    text += line;
  }
  text += "\nPeriods (centre, from, to):\n";
  for (const chart::Bump& bump : Periods(prediction)) {
    // The name field is 14 wide to fit "moon underfoot", the longest factor name. The temporary
    // clock strings live until the call ends, so their c_str() pointers stay valid.
    std::snprintf(line, sizeof line, "  %-14s %s  %s  %s\n", FactorName(bump.factor),
                  ColumnClock(s, bump.centre).c_str(), ColumnClock(s, bump.first).c_str(),
                  ColumnClock(s, bump.last).c_str());
    text += line;
  }
  std::snprintf(line, sizeof line, "\nSpecies (%s legend, day number %d):\n",
                GroupName(prediction.mode), prediction.chart.legendDay);
  text += line;
  for (const chart::RankedSpecies& kind : prediction.chart.species) {
    std::snprintf(line, sizeof line, "  %-17s %3d\n", kind.name, kind.value);
    text += line;
  }
  text += "\nActivity every 6 minutes, one hour a line:\n";
  // With 10 columns an hour, lines start at columns 1, 11, 21 and so on up to 631, which makes 64
  // lines.
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; k += core::kColumnsPerHour) {
    text += "  " + ColumnClock(s, k);
    // The second bound cuts the last line short: it starts at 631 and holds 8 values, up to column
    // 638.
    for (int j = k; j < k + core::kColumnsPerHour && j <= core::kLastSweptColumn; ++j) {
      std::snprintf(line, sizeof line, " %6.1f", CurveAt(prediction, j));
      text += line;
    }
    text += "\n";
  }
  return text;
}

}  // namespace solunex::cli
