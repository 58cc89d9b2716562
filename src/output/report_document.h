// The document `solunex report` prints for one place and date: the chosen day in words,
// the four days of astronomy, a tide station's tide and the chart's prediction, as text
// or as JSON. Pure formatting over values; the command line decides what to predict.
#pragma once

#include <string>

#include "predict/calendar.h"
#include "predict/place.h"
#include "predict/prediction.h"
#include "output/tide_station_note.h"

namespace solunex::output {

struct ReportInput {
  const predict::Place& place;  // the names and position shown
  const char* state;            // the state whose tables hold the place; null for none
  double zoneHours;             // the standard time shown, hours west of Greenwich
  const std::string& notice;    // one line on the place, or empty
  const predict::Prediction& prediction;  // of the place and date, its own plot mode
  const predict::CalendarDay& chosenDay;  // the date's calendar row
  const TideStationNote* tideStation = nullptr;  // a published station's tide, or none
};

// The text report: place lines (the name, its area and state where it has them; the
// position to the minute with its hemispheres and the zone; the notice; the tide station's
// line, TideStationLine), the day in
// words (DaySummaryText), the days' table, a tide station's turns and heights, then the
// prediction (PredictionText).
std::string ReportText(const ReportInput& input);

// The same as a JSON document, indented by two, with a final line end: "place", "area",
// "state" (null for none), the packed "latitude" and "longitude" (degrees x 100 +
// minutes, north and west positive), "latitudeDegrees" and "longitudeDegrees" (east
// positive), "timeZone" (a whole number of hours when whole), "notice" when there is
// one, "publishedStation" for a published station's tide (TideStationJson), "date", "summary" (DaySummaryJson), "days" (each event as text, hours, ISO time
// to the minute and offset), "tide" at a tide station, and "prediction".
std::string ReportJson(const ReportInput& input);

}  // namespace solunex::output
