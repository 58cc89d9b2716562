// The local clock of a chart column of a prediction, as the report shows it.
#pragma once

#include <string>

#include "predict/prediction.h"

namespace solunex::output {

// "YYYY-MM-DD HH:MM".
std::string ColumnClock(const predict::Prediction& prediction, int column);  // column 0..639
// Hour + minute / 60, as the curve's sweep reads the column.
double ColumnHours(const predict::Prediction& prediction, int column);

}  // namespace solunex::output
