// `solunex chart`: one chart drawn to a PNG file without a screen.
#pragma once

#include <optional>
#include <string>

#include "cli/chosen_place.h"
#include "cli/date_argument.h"

namespace solunex::cli {

struct ChartOptions {
  std::string place;           // a built-in place (SelectPlace); empty for a free place
  FreePlaceOptions freePlace;  // a free place instead of --place
  std::string date;  // as --date names it (DateOfArgument)
  std::string pngFile;    // empty: no PNG
  std::string printFile;  // empty: no printer output
  std::optional<int> modelRow;  // 0..123 for the printer output; the profile's when missing
  std::optional<int> mode;      // 0..3; the chart's own choice when missing
};

// Draws the chart of the place and the date read under the rules in the detected
// graphics mode and writes it as PNG, as the printer output of a model row ('P' in the
// chart would send the same bytes), or both; a free place's notice (outside the state)
// goes to standard error. 0; 2 with a one-line error for an unknown place, a bad free
// place, a bad date or a tide mode (2, 3) asked for a place that is no tide station; 1
// when the chart or a file cannot be made.
int RunChartCommand(const ChartOptions& options, const DateRules& dates);

}  // namespace solunex::cli
