// `solunex report`: the prediction for one place and date without the screen.
#pragma once

#include <string>

#include "cli/chosen_place.h"
#include "cli/date_argument.h"

namespace solunex::cli {

struct ReportOptions {
  std::string place;          // a built-in place (SelectPlace); empty for a free place
  FreePlaceOptions freePlace;  // a free place instead of --place
  std::string date;  // as --date names it (DateOfArgument)
  bool json = false;
};

// Prints the report for the place and the date read under the rules to standard output;
// 0, 2 with a one-line error for an unknown place, a bad free place or a bad date, 1 when
// the report could not be written (WriteOutput).
int RunReport(const ReportOptions& options, const DateRules& dates);

// The report as text or JSON of the place on the selection's date, already checked.
std::string FormatReport(const ChosenPlace& chosen, bool json);

// The same for the selection's built-in place (ChosenPlaceOfSelection); tests use this.
std::string FormatReport(bool json);

}  // namespace solunex::cli
