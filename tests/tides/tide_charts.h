// Helpers for the tide tests: a selection for one chart, the heights of its sweep and
// the lines of the fixture files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/location_database.h"
#include "core/selection.h"

namespace solunex::tides::testing {

constexpr int kChartColumns = 640;

inline core::Selection ChartSelection(const core::HarmonicConstants& constants, int month, int day,
                                      int timeDifference) {
  core::Selection selection;
  selection.tideConstants = &constants;
  selection.month = static_cast<std::int16_t>(month);
  selection.day = static_cast<std::int16_t>(day);
  selection.tideTimeOffset = static_cast<std::int16_t>(timeDifference);
  return selection;
}

// StartTide, then one NextTideHeight per chart column.
std::vector<float> SweepChart(const core::Selection& selection);

// The lines of a fixture file that are neither empty nor comments (#); none when the
// file cannot be read.
std::vector<std::string> DataLines(const std::string& path);

}  // namespace solunex::tides::testing
