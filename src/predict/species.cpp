/*
 * Holds the seasonal table and works out from it how active each kind is on a day. RankSpecies
 * picks the rows of one group, asks SpeciesValue for each and sorts the results. The group is
 * decided by row position alone, so the order of the table matters both for grouping and for ties.
 */
#include "predict/species.h"

#include <algorithm>
#include <cassert>

namespace solunex::predict {

// Breakpoints are day, value, slope per 4 days.
// clang-format off
const std::array<SpeciesSeason, kSpeciesCount> SpeciesSeasons = {{
    {"Catfish",
     {{{0, 2, 1}, {97, 25, 6}, {133, 80, -5}, {157, 50, 0},
       {168, 50, 5}, {210, 100, -4}, {312, 2, 0}, {365, 2, 0}}}},
    {"Crappie",
     {{{0, 10, 0}, {37, 10, 13}, {68, 90, -3}, {174, 20, 0},
       {221, 20, 4}, {248, 50, -5}, {278, 10, 0}, {365, 10, 0}}}},
    {"Largemouth Bass",
     {{{0, 10, 0}, {37, 10, 4}, {113, 90, -6}, {174, 5, 0},
       {248, 5, 3}, {300, 50, -4}, {350, 5, 0}, {365, 5, 0}}}},
    {"Striped Bass",
     {{{0, 80, -2}, {133, 25, 10}, {151, 70, 0}, {210, 70, 0},
       {265, 70, -6}, {290, 30, 6}, {332, 90, 0}, {365, 90, 0}}}},
    {"Sunfish",
     {{{0, 2, 0}, {84, 2, 8}, {133, 95, -6}, {181, 25, 0},
       {234, 25, 3}, {265, 50, -8}, {290, 2, 0}, {365, 2, 0}}}},
    {"Trout",
     {{{0, 50, 0}, {43, 50, 80}, {45, 90, -3}, {181, 0, 0},
       {299, 0, 90}, {304, 90, -2}, {332, 75, -3}, {365, 50, 0}}}},
    {"Walleye",
     {{{0, 30, 3}, {68, 80, -5}, {133, 5, -1}, {151, 2, 0},
       {151, 2, 0}, {151, 2, 0}, {300, 2, 1}, {365, 25, 0}}}},
    {"White Bass",
     {{{0, 20, 0}, {51, 20, 7}, {97, 95, -4}, {168, 25, 0},
       {234, 25, 2}, {265, 40, -6}, {290, 2, 0}, {365, 2, 0}}}},
    {"Speckled Trout",
     {{{0, 10, 0}, {105, 10, 7}, {151, 90, 0}, {185, 90, -6},
       {221, 40, 0}, {249, 40, 4}, {309, 95, -5}, {365, 20, 0}}}},
    {"Redfish",
     {{{0, 10, 0}, {20, 10, 7}, {71, 95, -6}, {126, 15, 0},
       {221, 15, 6}, {269, 90, 0}, {341, 90, -12}, {365, 20, 0}}}},
    {"Flounder",
     {{{0, 20, 0}, {144, 20, 5}, {175, 60, 0}, {211, 60, 0},
       {258, 60, 3}, {309, 100, -4}, {350, 60, 0}, {365, 60, 0}}}},
    {"Black Drum",
     {{{0, 20, 0}, {9, 20, 11}, {31, 80, 0}, {105, 80, -11},
       {126, 20, 0}, {279, 20, 6}, {325, 90, -7}, {365, 20, 0}}}},
    {"Croaker",
     {{{0, 0, 0}, {60, 0, 3}, {162, 80, -6}, {211, 10, 0},
       {258, 10, 10}, {293, 95, -8}, {341, 0, 0}, {365, 0, 0}}}},
    {"Pompano",
     {{{0, 0, 0}, {60, 0, 5}, {114, 70, -7}, {144, 20, 0},
       {227, 20, 7}, {258, 70, -5}, {312, 0, 0}, {365, 0, 0}}}},
    {"Sheepshead",
     {{{0, 85, 0}, {52, 85, -8}, {83, 20, 0}, {158, 20, 0},
       {227, 20, 0}, {279, 20, 9}, {309, 85, 0}, {365, 85, 0}}}},
    {"Spanish Mackerel",
     {{{0, 0, 0}, {60, 0, 5}, {114, 70, -7}, {144, 20, 0},
       {211, 20, 7}, {242, 70, -5}, {293, 0, 0}, {365, 0, 0}}}},
    {"Sailfish",
     {{{0, 0, 0}, {144, 0, 3}, {158, 10, 6}, {197, 70, -7},
       {237, 5, -1}, {258, 0, 0}, {300, 0, 0}, {365, 0, 0}}}},
    {"Tarpon",
     {{{0, 0, 0}, {105, 0, 4}, {158, 50, -8}, {190, 10, 0},
       {258, 10, 6}, {279, 40, -4}, {325, 0, 0}, {365, 0, 0}}}},
}};
// clang-format on

namespace {

// The two ranges must together cover the table, 8 + 10 = 18 rows. A row added or moved across the
// border changes group unless these numbers follow.
constexpr int kInlandFirstRow = 0;
constexpr int kInlandCount = 8;
constexpr int kCoastalFirstRow = 8;
constexpr int kCoastalCount = 10;

}  // namespace

// Day 100 for row 0 uses the breakpoint of day 97: 25 + 3 x 6 / 4 = 29. Multiplying before
// dividing matters, since 6 / 4 alone would already be cut to 1.
int SpeciesValue(int row, int dayNumber) {
  assert(row >= 0 && row < kSpeciesCount);
  assert(dayNumber >= 2);
  const auto& points = SpeciesSeasons[static_cast<std::size_t>(row)].breakpoints;
  // The search is strict, so a breakpoint's own day still belongs to the segment before it, and of
  // several breakpoints on one day the last applies. Days past 365 stay on the final breakpoint,
  // whose slope is 0 in every row.
  std::size_t j = 0;
  while (j + 1 < points.size() && points[j + 1].day < dayNumber) ++j;
  const SeasonBreakpoint& point = points[j];
  const int value = point.value + (dayNumber - point.day) * point.slope / 4;
  // A falling segment can run below zero before the next breakpoint: Trout on day 181 gives 90 -
  // 136 x 3 / 4 = -12, returned as 0.
  return value < 0 ? 0 : value;
}

std::vector<RankedSpecies> RankSpecies(SpeciesGroup group, int dayNumber) {
  const bool inland = group == SpeciesGroup::kInland;
  const int first = inland ? kInlandFirstRow : kCoastalFirstRow;
  const int count = inland ? kInlandCount : kCoastalCount;
  // The entries point at the names in the static table, so the result can be copied and kept
  // without owning any text.
  std::vector<RankedSpecies> ranked;
  for (int row = first; row < first + count; ++row)
    ranked.push_back(
        {SpeciesSeasons[static_cast<std::size_t>(row)].name, SpeciesValue(row, dayNumber)});
  // Stable: kinds of equal value keep their table order.
  std::stable_sort(
      ranked.begin(), ranked.end(),
      [](const RankedSpecies& a, const RankedSpecies& b) { return a.value > b.value; });
  return ranked;
}

}  // namespace solunex::predict
