// The report of a place on a date, predicted and formatted in one step: what
// `solunex report` prints and what the web's prediction document holds.
#pragma once

#include <optional>
#include <string>

#include "output/tide_station_note.h"
#include "predict/place.h"
#include "predict/prediction.h"

namespace solunex::output {

enum class ReportForm { kText, kJson };

// What the report tells of the place besides the place itself.
struct PlaceFacts {
  const char* state = nullptr;  // the state whose tables hold the place; null for none
  // The tables' standard time, hours west; none: the place's zone's at the chart's start.
  std::optional<double> tableZoneHours;
  std::string notice;  // one line on the place, or empty
  const TideStationNote* tideStation = nullptr;  // a published station's tide, or none
};

// The report (ReportText or ReportJson) of the place on the date: the prediction in the
// place's own plot mode on the report's screen, and the date's calendar row (from the
// same prediction when the calendar's plot mode is the same). Pure: safe from many
// threads at once.
std::string ReportOfDate(const predict::Place& place, predict::CivilDate date,
                         const PlaceFacts& facts, ReportForm form);

}  // namespace solunex::output
