// The prediction part of `solunex report`: the smoothed activity curve of the chart,
// its best times, the periods its bumps mark, and the species ranking of its legend.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "predict/prediction.h"

namespace solunex::output {

// The report's curve is the one of the 640 x 480 chart: pixels above its baseline.
constexpr predict::ScreenClass kReportScreen = predict::ScreenClass::kVga;

using predict::Prediction;

// "prediction": plot mode, curve per swept column, best times, periods, species.
void AddPredictionJson(nlohmann::ordered_json& report, const Prediction& prediction);
std::string PredictionText(const Prediction& prediction);

}  // namespace solunex::output
