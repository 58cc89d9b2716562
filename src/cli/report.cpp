#include "cli/report.h"

#include <cstdio>

#include "cli/place_lookup.h"
#include "cli/standard_output.h"
#include "core/selection.h"
#include "locations/place_of_selection.h"
#include "output/report_document.h"
#include "output/report_prediction.h"
#include "predict/calendar.h"
#include "predict/place.h"

namespace solunex::cli {
namespace {

constexpr int kUsageError = 2;

}  // namespace

std::string FormatReport(bool json) {
  const core::Selection& s = core::TheSelection();
  const predict::Place place = locations::PlaceOfSelection(s);
  const predict::Prediction prediction =
      predict::Predict(place, locations::DateOfSelection(s), predict::DefaultPlotMode(place),
                       output::kReportScreen);
  // The chosen day's calendar row; its plot mode is the report's for an inland place, so
  // the prediction serves both there.
  const predict::CalendarDay chosenDay = predict::CalendarDayOf(
      place, prediction.mode == predict::CalendarPlotMode(place)
                 ? prediction
                 : predict::Predict(place, prediction.date, predict::CalendarPlotMode(place),
                                    predict::kCalendarScreen));
  const output::ReportInput input{s, place, prediction, chosenDay};
  return json ? output::ReportJson(input) : output::ReportText(input);
}

int RunReport(const ReportOptions& options, const DateRules& dates) {
  std::string error;
  if (!SelectPlace(options.place, error) || !SelectDate(options.date, dates, error)) {
    std::fprintf(stderr, "solunex report: %s\n", error.c_str());
    return kUsageError;
  }
  return WriteOutput(FormatReport(options.json));
}

}  // namespace solunex::cli
