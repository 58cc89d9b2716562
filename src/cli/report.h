// `solunex report`: the prediction for one place and date without the screen.
#pragma once

#include <string>

namespace solunex::cli {

struct ReportOptions {
  std::string place;
  std::string date;  // MM-DD of the selection's year
  bool json = false;
};

// Prints the report for the selection's year to standard output; 0, 2 with a one-line
// error for an unknown place or a bad date, 1 when the report could not be written
// (WriteOutput).
int RunReport(const ReportOptions& options);

// The report as text or JSON for a place and date already checked (tests use this).
std::string FormatReport(bool json);

}  // namespace solunex::cli
