/*
 * Turns the report options into a chosen place and a selected date, formats the prediction as text
 * or JSON and writes it out. The date travels through the shared core selection, so it must be
 * selected before the report is formatted.
 */
#include "cli/report.h"

#include <cstdio>

#include "cli/standard_output.h"
#include "core/selection.h"
#include "locations/place_of_selection.h"
#include "output/report_of_date.h"

namespace solunex::cli {
namespace {

constexpr int kUsageError = 2;

}  // namespace

std::string FormatReport(const ChosenPlace& chosen, bool json) {
  return output::ReportOfDate(
      chosen.place, locations::DateOfSelection(core::TheSelection()),
      {chosen.state, chosen.tableZoneHours, chosen.notice,
       chosen.tideStation ? &*chosen.tideStation : nullptr},
      json ? output::ReportForm::kJson : output::ReportForm::kText);
}

std::string FormatReport(bool json) {
  return FormatReport(ChosenPlaceOfSelection(), json);
}

int RunReport(const ReportOptions& options, const DateRules& dates) {
  std::string error;
  ChosenPlace chosen;
  // The || stops at the first failure, so error holds one reason and a refused place leaves the
  // date unread.
  if (!ChoosePlace(options.place, options.freePlace, chosen, error) ||
      !SelectDate(options.date, dates, error)) {
    std::fprintf(stderr, "solunex report: %s\n", error.c_str());
    return kUsageError;
  }
  return WriteOutput(FormatReport(chosen, options.json));
}

}  // namespace solunex::cli
