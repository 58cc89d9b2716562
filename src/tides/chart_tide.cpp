/*
 * Steps the tide model once per swept column to fill a chart's heights, then picks the high and
 * low waters out of them. Depending on the rule, pairs of turns too close in height are removed
 * afterwards.
 */
#include "tides/chart_tide.h"

#include <cmath>
#include <cstddef>

#include "tides/tide_model.h"

namespace solunex::tides {
namespace {

// The index of the neighbouring pair (i, i + 1) with the smallest height difference
// below kLeastTurnChange, or -1.
int SmallestWobble(const std::vector<TideTurn>& turns) {
  // The strict comparison below keeps a pair exactly kLeastTurnChange apart, and among equal
  // differences the first pair wins.
  int found = -1;
  float smallest = kLeastTurnChange;
  for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
    const float change = std::fabs(turns[i + 1].height - turns[i].height);
    if (change < smallest) {
      smallest = change;
      found = static_cast<int>(i);
    }
  }
  return found;
}

}  // namespace

std::vector<TideTurn> TurnsOfHeights(const std::array<float, core::kChartColumns>& heights,
                                     TurnRule rule) {
  std::vector<TideTurn> turns;
  // k is the newest of three columns, so a turn is recorded at k - 1; the first pass, k = 21,
  // compares columns 19, 20 and 21.
  for (int k = kFirstTurnColumn + 1; k <= core::kLastSweptColumn; ++k) {
    const float before = heights[static_cast<std::size_t>(k - 2)];
    const float middle = heights[static_cast<std::size_t>(k - 1)];
    const float after = heights[static_cast<std::size_t>(k)];
    if ((middle > before && middle > after) || (middle < before && middle < after))
      turns.push_back({k - 1, middle > before, middle});
  }
  if (rule == TurnRule::kEveryTurn) return turns;
  // Taking out two neighbours of an alternating list leaves it alternating.
  for (int i = SmallestWobble(turns); i >= 0; i = SmallestWobble(turns))
    turns.erase(turns.begin() + i, turns.begin() + i + 2);
  return turns;
}

ChartTide PredictChartTide(const core::Selection& selection, TurnRule rule) {
  ChartTide tide;
  TideState state = StartTide(selection);
  // Each call advances state by one step, so the columns must be filled in ascending order without
  // gaps.
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k)
    tide.heights[static_cast<std::size_t>(k)] = NextTideHeight(state);
  tide.turns = TurnsOfHeights(tide.heights, rule);
  return tide;
}

}  // namespace solunex::tides
