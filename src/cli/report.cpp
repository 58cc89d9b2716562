#include "cli/report.h"

#include <cstdio>

#include "cli/standard_output.h"
#include "core/selection.h"
#include "locations/place_of_selection.h"
#include "output/report_document.h"
#include "output/report_prediction.h"
#include "predict/calendar.h"

namespace solunex::cli {
namespace {

constexpr int kUsageError = 2;

}  // namespace

std::string FormatReport(const ChosenPlace& chosen, bool json) {
  const predict::Place& place = chosen.place;
  const predict::Prediction prediction =
      predict::Predict(place, locations::DateOfSelection(core::TheSelection()),
                       predict::DefaultPlotMode(place), output::kReportScreen);
  // The chosen day's calendar row; its plot mode is the report's for an inland place, so
  // the prediction serves both there.
  const predict::CalendarDay chosenDay = predict::CalendarDayOf(
      place, prediction.mode == predict::CalendarPlotMode(place)
                 ? prediction
                 : predict::Predict(place, prediction.date, predict::CalendarPlotMode(place),
                                    predict::kCalendarScreen));
  const double zoneHours = chosen.tableZoneHours.value_or(
      -place.zone->StandardOffsetSeconds(prediction.chartStart) / 3600.0);
  const output::ReportInput input{place,      chosen.state, zoneHours, chosen.notice,
                                  prediction, chosenDay,
                                  chosen.tideStation ? &*chosen.tideStation : nullptr};
  return json ? output::ReportJson(input) : output::ReportText(input);
}

std::string FormatReport(bool json) {
  return FormatReport(ChosenPlaceOfSelection(), json);
}

int RunReport(const ReportOptions& options, const DateRules& dates) {
  std::string error;
  ChosenPlace chosen;
  if (!ChoosePlace(options.place, options.freePlace, chosen, error) ||
      !SelectDate(options.date, dates, error)) {
    std::fprintf(stderr, "solunex report: %s\n", error.c_str());
    return kUsageError;
  }
  return WriteOutput(FormatReport(chosen, options.json));
}

}  // namespace solunex::cli
