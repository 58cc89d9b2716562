// Helpers for the tide tests: a selection for one chart and the heights of its sweep.
#pragma once

#include <cstdint>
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

}  // namespace solunex::tides::testing
