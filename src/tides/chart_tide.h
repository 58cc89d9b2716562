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
// (high) or below (low) both neighbours; with TurnRule::kSkipStandWobbles, not one that
// rises or falls less than kLeastTurnChange from a neighbouring turn.
struct TideTurn {
  int column;    // the middle column, 21..637
  bool high;     // true for high water
  float height;  // feet above the chart datum at the reference station
};

// Turns are looked for only once the column of the newest height exceeds this.
constexpr int kFirstTurnColumn = 20;

// Feet. The cosine table steps each constituent's phase by up to 1.5 of its 8192 parts
// of a turn, so where the tide stands nearly still its heights wobble by up to about
// 0.0012 ft per foot of amplitude summed; a flat stand of a small-range tide (such as a
// Gulf station's double low water) would otherwise show dozens of spurious turns.
constexpr float kLeastTurnChange = 0.01f;

// Which turns count. The built-in places keep every turn (their charts stay as they
// were); a database station's tide may be of a small range that stands still for hours.
enum class TurnRule {
  kEveryTurn,         // every middle of three columns above or below both neighbours
  kSkipStandWobbles,  // less the pairs of neighbouring turns within kLeastTurnChange
};

struct ChartTide {
  // Feet above the chart datum at the reference station, by column: entries
  // kFirstSweptColumn..kLastSweptColumn hold heights, entries 0 and 639 are 0.
  std::array<float, core::kChartColumns> heights{};
  std::vector<TideTurn> turns;  // in column order
};

// The high and low waters of the swept heights, by the rule of TideTurn, for columns
// after kFirstTurnColumn. With kSkipStandWobbles, of two neighbouring turns less than
// kLeastTurnChange apart in height (a wobble on a stand) both go, the smallest such
// difference first; the turn kept on either side is then the stand's highest (lowest).
std::vector<TideTurn> TurnsOfHeights(const std::array<float, core::kChartColumns>& heights,
                                     TurnRule rule = TurnRule::kEveryTurn);

// StartTide for the selection (a coastal place: its tide constants must be set), then
// the swept columns' heights in order, one NextTideHeight each, and their turns by the
// rule. Keeps nothing.
ChartTide PredictChartTide(const core::Selection& selection,
                           TurnRule rule = TurnRule::kEveryTurn);

}  // namespace solunex::tides
