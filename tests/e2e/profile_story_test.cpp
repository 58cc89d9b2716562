// The profile as a user lives with it: a place picked in one run is there in the next;
// a damaged profile gives the defaults.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/headless_run.h"

namespace solunex::testing {
namespace {

TEST(ProfileStory, PickedCoastalStationIsKeptForTheNextRun) {
  ScratchDirectory scratch;
  // Pick: back to the region menu, Coastal Area, Northern Shores, Noank; then quit.
  const HeadlessRun first = RunHeadless("A Left Left D A C Esc");
  ASSERT_FALSE(first.screens.empty());
  EXPECT_TRUE(first.screens.back().Contains("Predictions for Noank, Mystic River entry"));
  EXPECT_TRUE(first.screens.back().Contains("Northern Shores, Connecticut"));
  EXPECT_TRUE(first.screens.back().Contains("Located 41°19' N, 71°59' W; Time Zone 5"));

  const HeadlessRun second = RunHeadless("Esc");
  ASSERT_FALSE(second.screens.empty());
  EXPECT_TRUE(second.screens.front().Contains("Predictions for Noank, Mystic River entry"));
  const std::string line = ProfileFirstLine();
  EXPECT_EQ(line.substr(0, 5), "D A C");
}

TEST(ProfileStory, DamagedProfileGivesTheDefaults) {
  ScratchDirectory scratch;
  {
    std::ofstream damaged("userpro.fil", std::ios::binary);
    damaged << "\xff\xfe garbage ~~~ 99999 ../../etc/passwd\n" << std::string(5000, '\0') << "\n";
  }
  const HeadlessRun run = RunHeadless("Esc");
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(run.screens.front().Contains("Predictions for Aqua Vista on June 20, 1994"));
  EXPECT_TRUE(run.screens.front().Contains("Printer output styled for Epson MX-80 » LPT1"));
  const std::string line = ProfileFirstLine();
  EXPECT_EQ(line, "A A A  46 LPT1        LAT    LON  TimeZone \r");
}

}  // namespace
}  // namespace solunex::testing
