#include "output/report_of_date.h"

#include "output/report_document.h"
#include "output/report_prediction.h"
#include "predict/calendar.h"

namespace solunex::output {

std::string ReportOfDate(const predict::Place& place, predict::CivilDate date,
                         const PlaceFacts& facts, ReportForm form) {
  const predict::Prediction prediction =
      predict::Predict(place, date, predict::DefaultPlotMode(place), kReportScreen);
  // The chosen day's calendar row; its plot mode is the report's for an inland place, so
  // the prediction serves both there.
  const predict::CalendarDay chosenDay = predict::CalendarDayOf(
      place, prediction.mode == predict::CalendarPlotMode(place)
                 ? prediction
                 : predict::Predict(place, prediction.date, predict::CalendarPlotMode(place),
                                    predict::kCalendarScreen));
  const double zoneHours = facts.tableZoneHours.value_or(
      -place.zone->StandardOffsetSeconds(prediction.chartStart) / 3600.0);
  const ReportInput input{place,      facts.state, zoneHours,        facts.notice,
                          prediction, chosenDay,   facts.tideStation};
  return form == ReportForm::kJson ? ReportJson(input) : ReportText(input);
}

}  // namespace solunex::output
