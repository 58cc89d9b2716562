// The tide of one chart: the height of every swept column and the high and low waters
// among them. The chart and the report both take the tide from here, so they cannot
// disagree.
#pragma once

#include <array>
#include <vector>

#include "core/chart_span.h"
#include "core/selection.h"

namespace solunex::tides {

// A high or low water: the middle of three successive columns whose height is above
// (high) or below (low) both neighbours.
struct TideTurn {
  int column;    // the middle column, 21..637
  bool high;     // true for high water
  float height;  // feet above the chart datum at the reference station
};

// Turns are looked for only once the column of the newest height exceeds this.
constexpr int kFirstTurnColumn = 20;

struct ChartTide {
  // Feet above the chart datum at the reference station, by column: entries
  // kFirstSweptColumn..kLastSweptColumn hold heights, entries 0 and 639 are 0.
  std::array<float, core::kChartColumns> heights{};
  std::vector<TideTurn> turns;  // in column order
};

// The high and low waters of the swept heights, by the rule of TideTurn, for columns
// after kFirstTurnColumn.
std::vector<TideTurn> TurnsOfHeights(const std::array<float, core::kChartColumns>& heights);

// StartTide for the selection (a coastal place: its tide constants must be set), then
// the swept columns' heights in order, one NextTideHeight each. Keeps nothing.
ChartTide PredictChartTide(const core::Selection& selection);

}  // namespace solunex::tides
