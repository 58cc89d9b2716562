// Special places and the name search as a user lives with them: a place added by
// miles is picked, kept in the profile and there again in the next run; a found place
// is kept likewise; deleting a place never leaves the status naming another.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/headless_run.h"
#include "locations/profile_place.h"

namespace solunex::testing {
namespace {

// The lines of the profile where the runs keep it (the working directory's, else the
// configuration folder's).
std::vector<std::string> ProfileLines() {
  std::ifstream profile(locations::ProfilePath(), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(profile, line);) lines.push_back(line);
  return lines;
}

bool AnyShows(const HeadlessRun& run, std::string_view text) {
  for (const platform::ScreenRecord& screen : run.screens)
    if (screen.Contains(text)) return true;
  return false;
}

TEST(SpecialPlacesStory, APlaceAddedByMilesIsPickedAndKeptForTheNextRun) {
  ScratchDirectory scratch;
  // E: the editor; A to add "Pond", 10 miles north and 5 west of Aqua Vista (41 deg 27'
  // N, 73 deg 27' W); no more; quit the editor. A: the picker, Left to the areas, V
  // for 'Special' Places (after region 0's 21 areas), A for Pond.
  const HeadlessRun first =
      RunHeadless("E A \"Pond\" Enter y \"10\" Enter n \"5\" Enter w n q  A Left V A");
  ASSERT_FALSE(first.screens.empty());
  const platform::ScreenRecord& picked = first.screens.back();
  EXPECT_TRUE(picked.Contains("Predictions for Pond on June 20, 1994"));
  EXPECT_TRUE(picked.Contains("'Special' Places, Connecticut"));
  EXPECT_TRUE(picked.Contains("Located 41°36' N, 73°33' W; Time Zone 5"));

  const std::vector<std::string> saved = ProfileLines();
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].substr(0, 5), "A V A");
  EXPECT_EQ(saved[2], "Pond                 41,36  73,33  5\r");

  // The next run starts on Pond, and the picker opens on it among the special places.
  const HeadlessRun second = RunHeadless("A");
  ASSERT_FALSE(second.screens.empty());
  EXPECT_TRUE(second.screens.front().Contains("Predictions for Pond on June 20, 1994"));
  ASSERT_GE(second.screens.size(), 2u);
  const platform::ScreenRecord& picker = second.screens[1];
  EXPECT_TRUE(picker.Contains("ENT keeps ESC exits"));
  EXPECT_TRUE(picker.Contains("A. Pond"));
  EXPECT_EQ(picker.AttributeAt(1, 22), 0x4E);  // Pond highlighted
  EXPECT_EQ(ProfileLines(), saved);
}

TEST(SpecialPlacesStory, AFoundStationIsKeptForTheNextRun) {
  ScratchDirectory scratch;
  // D: the search; hartford; Up wraps to the last hit, the tide station.
  const HeadlessRun first = RunHeadless("D \"hartford\" Enter Up Enter");
  ASSERT_FALSE(first.screens.empty());
  EXPECT_TRUE(AnyShows(first, "═ ENT keeps ESC exits ═"));
  EXPECT_TRUE(first.screens.back().Contains("Predictions for Hartford on June 20, 1994"));
  EXPECT_TRUE(first.screens.back().Contains("Northern Shores, Connecticut"));

  const HeadlessRun second = RunHeadless("Esc");
  ASSERT_FALSE(second.screens.empty());
  EXPECT_TRUE(second.screens.front().Contains("Northern Shores, Connecticut"));
  EXPECT_EQ(ProfileLines()[0].substr(0, 5), "D A T");  // station 19 of coastal area 0
}

TEST(SpecialPlacesStory, DeletingAnEarlierPlaceKeepsTheSelectedOne) {
  ScratchDirectory scratch;
  {
    std::ofstream profile("userpro.fil", std::ios::binary);
    profile << "A V B  46 LPT1        LAT    LON  TimeZone \r\n"
            << "........NAME........ ##,## ###,## ##\r\n"
            << "Cove                 41,20  72,10  5\r\n"
            << "Ledge                41,40  72,50  6\r\n";
  }
  // E, D, A: Cove goes; no other; quit the editor. Then the picker, left at once,
  // which redraws the status from the selection.
  const HeadlessRun run = RunHeadless("E D A n q A Esc");
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(run.screens.front().Contains("Predictions for Ledge on"));
  const platform::ScreenRecord& after = run.screens.back();
  EXPECT_TRUE(after.Contains("Predictions for Ledge on"));
  EXPECT_TRUE(after.Contains("Located 41°40' N, 72°50' W; Time Zone 6"));
  const std::vector<std::string> saved = ProfileLines();
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].substr(0, 5), "A V A");
  EXPECT_EQ(saved[2], "Ledge                41,40  72,50  6\r");
}

}  // namespace
}  // namespace solunex::testing
