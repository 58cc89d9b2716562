/*
 * Renders a finished prediction twice, as JSON members and as plain text, without predicting or
 * sorting anything itself. Both forms take best times, periods and species in the order given, and
 * the curve from the first swept column to the last; JSON puts the curve first, the text puts it
 * at the end. Clock readings go through ColumnClock, so a column reads alike in both. The two
 * entry points share no state beyond the prediction passed in.
 */
#include "output/report_prediction.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "output/column_clock.h"

namespace solunex::output {
namespace {

// A value outside the cases gives an empty string, not null, so both the %s in PredictionText and
// the JSON string stay valid. The longest name, "moon underfoot", has 14 characters, exactly the
// width PredictionText pads to.
const char* FactorName(predict::Factor factor) {
  switch (factor) {
    case predict::Factor::kMoonrise:
      return "moonrise";
    case predict::Factor::kMoonset:
      return "moonset";
    case predict::Factor::kMoonOverhead:
      return "moon overhead";
    case predict::Factor::kMoonUnderfoot:
      return "moon underfoot";
    case predict::Factor::kSunrise:
      return "sunrise";
    case predict::Factor::kSunset:
      return "sunset";
  }
  return "";
}

float CurveAt(const Prediction& prediction, int column) {
  return prediction.curve[static_cast<std::size_t>(column)];
}

const char* GroupName(predict::PlotMode mode) {
  return predict::SpeciesGroupOf(mode) == predict::SpeciesGroup::kCoastal ? "coastal" : "inland";
}

}  // namespace

void AddPredictionJson(nlohmann::ordered_json& report, const Prediction& prediction) {
  const Prediction& s = prediction;
  // ordered_json keeps its members in a vector in the order they are added, so this reference
  // holds only while report itself gains no further member.
  nlohmann::ordered_json& json = report["prediction"];
  json["plotMode"] = static_cast<int>(prediction.mode);
  json["unit"] = "pixels above the curve baseline of the 640 x 480 chart";
  json["columns"] = nlohmann::ordered_json::array();
  // The float widens to double on its way in, so 12.3f prints as 12.300000190734863 here and as
  // 12.3 in the text.
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k)
    json["columns"].push_back({{"column", k},
                               {"clock", ColumnClock(s, k)},
                               {"hours", ColumnHours(s, k)},
                               {"value", CurveAt(prediction, k)}});
  // Set to an array first, so that a prediction without peaks prints [] and not null.
  json["bestTimes"] = nlohmann::ordered_json::array();
  for (const predict::CurvePeak& peak : prediction.bestTimes)
    json["bestTimes"].push_back({{"column", peak.column},
                                 {"clock", ColumnClock(s, peak.column)},
                                 {"hours", ColumnHours(s, peak.column)},
                                 {"value", peak.value}});
  json["periods"] = nlohmann::ordered_json::array();
  for (const predict::Bump& bump : prediction.periods)
    json["periods"].push_back({{"factor", FactorName(bump.factor)},
                               {"centreColumn", bump.centre},
                               {"clock", ColumnClock(s, bump.centre)},
                               {"hours", ColumnHours(s, bump.centre)},
                               {"firstColumn", bump.first},
                               {"lastColumn", bump.last},
                               {"from", ColumnClock(s, bump.first)},
                               {"to", ColumnClock(s, bump.last)},
                               {"amount", bump.amount}});
  // No member may be added to json while species is in use: the vector could move and leave the
  // reference dangling.
  nlohmann::ordered_json& species = json["species"];
  species["group"] = GroupName(prediction.mode);
  species["dayNumber"] = prediction.legendDay;
  species["ranking"] = nlohmann::ordered_json::array();
  for (const predict::RankedSpecies& kind : prediction.species)
    species["ranking"].push_back({{"name", kind.name}, {"value", kind.value}});
}

std::string PredictionText(const Prediction& prediction) {
  const Prediction& s = prediction;
  char line[160];
  std::snprintf(line, sizeof line,
                "\nActivity prediction (plot mode %d; pixels above the curve baseline of the "
                "640 x 480 chart)\n",
                static_cast<int>(prediction.mode));
  std::string text = line;
  text += "\nBest times, highest first:\n";
  // The heading's "highest first" rests on the order bestTimes already has.
  for (const predict::CurvePeak& peak : prediction.bestTimes) {
    std::snprintf(line, sizeof line, "  %s  %6.1f\n", ColumnClock(s, peak.column).c_str(),
                  peak.value);
    text += line;
  }
  text += "\nPeriods (centre, from, to):\n";
  for (const predict::Bump& bump : prediction.periods) {
    std::snprintf(line, sizeof line, "  %-14s %s  %s  %s\n", FactorName(bump.factor),
                  ColumnClock(s, bump.centre).c_str(), ColumnClock(s, bump.first).c_str(),
                  ColumnClock(s, bump.last).c_str());
    text += line;
  }
  std::snprintf(line, sizeof line, "\nSpecies (%s legend, day number %d):\n",
                GroupName(prediction.mode), prediction.legendDay);
  text += line;
  for (const predict::RankedSpecies& kind : prediction.species) {
    std::snprintf(line, sizeof line, "  %-17s %3d\n", kind.name, kind.value);
    text += line;
  }
  text += "\nActivity every 6 minutes, one hour a line:\n";
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; k += core::kColumnsPerHour) {
    text += "  " + ColumnClock(s, k);
    // At 6 minutes a column an hour takes ten columns, so k steps from line to line and j fills
    // one. The second bound ends a short last line: starting three columns before the last swept
    // one, it prints four values and reads nothing beyond the sweep.
    for (int j = k; j < k + core::kColumnsPerHour && j <= core::kLastSweptColumn; ++j) {
      std::snprintf(line, sizeof line, " %6.1f", CurveAt(prediction, j));
      text += line;
    }
    text += "\n";
  }
  return text;
}

}  // namespace solunex::output
