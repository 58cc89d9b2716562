// The document `solunex report` prints for one place and date: the chosen day in words,
// the four days of astronomy, a tide station's tide and the chart's prediction, as text
// or as JSON. Pure formatting over values; the command line decides what to predict.
#pragma once

#include <string>

#include "core/selection.h"
#include "predict/calendar.h"
#include "predict/place.h"
#include "predict/prediction.h"

namespace solunex::output {

struct ReportInput {
  const core::Selection& selection;     // the names, packed position and zone shown
  const predict::Place& place;          // the selection as a place
  const predict::Prediction& prediction;  // of the selection's date, its own plot mode
  const predict::CalendarDay& chosenDay;  // the date's calendar row
};

// The text report: place lines, the day in words (DaySummaryText), the days' table, a
// tide station's turns and heights, then the prediction (PredictionText).
std::string ReportText(const ReportInput& input);

// The same as a JSON document, indented by two, with a final line end: "place" ...
// "date", "summary" (DaySummaryJson), "days" (each event as text, hours, ISO time to the
// minute and offset), "tide" at a tide station, and "prediction".
std::string ReportJson(const ReportInput& input);

}  // namespace solunex::output
