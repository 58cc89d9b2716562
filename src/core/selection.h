// The one record of shared state: the place and date the predictions are for. Every
// writer of the three indices runs the resolve step, which fills the derived fields.
// The record owns nothing: its texts and tide constants point into the location
// tables or the special place table, which live for the whole run.
#pragma once

#include <cstdint>

#include "core/location_database.h"
#include "core/year_tables.h"

namespace solunex::core {

struct Selection {
  std::int16_t regionIndex = 0;  // the region count stands for the coastal region
  std::int16_t areaIndex = 0;    // the area count selects the special places
  std::int16_t placeIndex = 0;
  std::int16_t year = kPredictionYear;  // kFirstPredictionYear..kLastPredictionYear
  std::int16_t month = 0;               // 0 = January
  std::int16_t day = 1;
  std::int16_t firstWeekday = 6;  // weekday of day 1 of month, 0 = Sunday
  const char* placeName = "";
  const char* areaName = "";
  std::int16_t latitude = 0;   // packed degrees-minutes, north
  std::int16_t longitude = 0;  // packed degrees-minutes, west
  std::int16_t timeZone = 5;   // hours west of Greenwich
  const HarmonicConstants* tideConstants = nullptr;
  std::int16_t tideTimeOffset = 0;  // signed hours x 100 + minutes
  std::int16_t tideHeightPercent = 100;
};

// The program's one instance.
inline Selection& TheSelection() {
  static Selection selection;
  return selection;
}

}  // namespace solunex::core
