/*
 * Checks how a species' seasonal value is found for a day, the table of breakpoints behind it, and
 * the ranking made from those values. A value comes from one table row and a day number, and
 * RankSpecies gathers the values of one group for one day and sorts them. The table's own shape is
 * tested too, because the lookup depends on its order.
 */
#include "predict/species.h"

#include <gtest/gtest.h>

#include <string>

namespace solunex::predict {
namespace {

// Zero-based rows of SpeciesSeasons; reordering the table would make the cases below test other
// species.
constexpr int kCrappie = 1;
constexpr int kTrout = 5;
constexpr int kWalleye = 6;
constexpr int kCroaker = 12;

TEST(SpeciesValue, FromTheLastBreakpointBeforeTheDay) {
  const struct {
    int row, day, value;
  } cases[] = {
      {kWalleye, 152, 2},  {kWalleye, 200, 2},  {kWalleye, 300, 2},  // last of three at 151
      {kWalleye, 301, 2},  {kWalleye, 305, 3},                       // 2 + 5 / 4
      {kCrappie, 67, 107}, {kCrappie, 68, 110},                      // still from day 37
      {kCrappie, 69, 90},                                            // from day 68 on
      {kTrout, 182, 0},    {kTrout, 100, 49},                        // -41.25 truncates toward zero
      {kCroaker, 340, 1},  {kCroaker, 341, 0},                       // 95 - 96 is held at 0
      {kTrout, 366, 50},  // past every breakpoint: the last
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpeciesValue(c.row, c.day), c.value) << SpeciesSeasons[c.row].name << " " << c.day;
}

TEST(SpeciesSeasons, GroupsAndNames) {
  EXPECT_STREQ(SpeciesSeasons[0].name, "Catfish");
  EXPECT_STREQ(SpeciesSeasons[7].name, "White Bass");
  EXPECT_STREQ(SpeciesSeasons[8].name, "Speckled Trout");
  EXPECT_STREQ(SpeciesSeasons[17].name, "Tarpon");
  for (const SpeciesSeason& row : SpeciesSeasons) {
    // Day 0 at the front gives day 1 a breakpoint strictly before it.
    EXPECT_EQ(row.breakpoints.front().day, 0) << row.name;
    EXPECT_EQ(row.breakpoints.back().day, 365) << row.name;
    // Equal days are allowed: Walleye has three breakpoints at 151, and the last of them counts.
    for (std::size_t j = 1; j < row.breakpoints.size(); ++j)
      EXPECT_LE(row.breakpoints[j - 1].day, row.breakpoints[j].day) << row.name;
  }
}

TEST(RankSpecies, HighestFirstEqualValuesInTableOrder) {
  const std::vector<RankedSpecies> coastal = RankSpecies(SpeciesGroup::kCoastal, 2);
  const std::vector<std::pair<std::string, int>> expected = {
      {"Sheepshead", 85}, {"Flounder", 20}, {"Black Drum", 20}, {"Speckled Trout", 10},
      {"Redfish", 10},    {"Croaker", 0},   {"Pompano", 0},     {"Spanish Mackerel", 0},
      {"Sailfish", 0},    {"Tarpon", 0}};
  // Species worth 0 stay in the list, so all ten coastal rows come back.
  ASSERT_EQ(coastal.size(), expected.size());
  for (std::size_t i = 0; i < coastal.size(); ++i) {
    EXPECT_EQ(coastal[i].name, expected[i].first) << i;
    EXPECT_EQ(coastal[i].value, expected[i].second) << i;
  }
  const std::vector<RankedSpecies> inland = RankSpecies(SpeciesGroup::kInland, 69);
  // Stops the test here on a wrong size, since front() of an empty vector is undefined.
  ASSERT_EQ(inland.size(), 8u);
  EXPECT_STREQ(inland.front().name, "Crappie");
  EXPECT_EQ(inland.front().value, 90);
  for (std::size_t i = 1; i < inland.size(); ++i) EXPECT_GE(inland[i - 1].value, inland[i].value);
}

}  // namespace
}  // namespace solunex::predict
