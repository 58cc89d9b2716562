// Helpers for the tide tests: a selection for one chart and the heights of its sweep.
#pragma once

#include <cstdint>
#include <vector>

#include "locations/database.h"
#include "shell/selection.h"

namespace solunex::tides::testing {

constexpr int kChartColumns = 640;

inline shell::Selection ChartSelection(const locations::HarmonicConstants& constants, int month,
                                       int day, int timeDifference) {
  shell::Selection selection;
  selection.tideConstants = &constants;
  selection.month = static_cast<std::int16_t>(month);
  selection.day = static_cast<std::int16_t>(day);
  selection.tideTimeOffset = static_cast<std::int16_t>(timeDifference);
  return selection;
}

// StartTide, then one NextTideHeight per chart column.
std::vector<float> SweepChart(const shell::Selection& selection);

}  // namespace solunex::tides::testing
