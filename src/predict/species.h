// The seasonal species table: for each of 18 kinds of fish, how active it is through the
// year, as a piecewise-linear run of 8 breakpoints on the chart's 0..100 "Best" scale,
// and the ranking of one group's kinds for a day that the chart's legend shows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace solunex::predict {

// One breakpoint: from this day of the year (0..365) the value starts at value (0..100)
// and changes by slope per 4 days.
struct SeasonBreakpoint {
  std::int16_t day;
  std::uint8_t value;
  std::int8_t slope;
};

struct SpeciesSeason {
  const char* name;
  // Days non-decreasing; the first day is 0.
  std::array<SeasonBreakpoint, 8> breakpoints;
};

constexpr int kSpeciesCount = 18;
// Rows 0..7 are the inland group, rows 8..17 the coastal group.
extern const std::array<SpeciesSeason, kSpeciesCount> SpeciesSeasons;

enum class SpeciesGroup { kInland, kCoastal };

// The seasonal value of row (0..17) on day number D (2 or more): from the last breakpoint
// whose day is below D, value + (D - day) x slope / 4 in integer arithmetic truncating
// toward zero; 0 when that is negative, no upper limit.
int SpeciesValue(int row, int dayNumber);

struct RankedSpecies {
  const char* name;
  int value;
};

// The group's kinds (8 inland, 10 coastal) with their values on day number D, highest
// value first; equal values keep table order.
std::vector<RankedSpecies> RankSpecies(SpeciesGroup group, int dayNumber);

}  // namespace solunex::predict
