// The local clock of a chart column for the selection in force, as the report shows it.
#pragma once

#include <string>

#include "core/selection.h"

namespace solunex::cli {

// "YYYY-MM-DD HH:MM".
std::string ColumnClock(const core::Selection& s, int column);
// Hour + minute / 60, as the curve's sweep reads the column.
double ColumnHours(const core::Selection& s, int column);

}  // namespace solunex::cli
