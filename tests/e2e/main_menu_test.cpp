// The main menu as a user meets it: start-up, highlight rule, information window, quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/headless_run.h"

namespace solunex::testing {
namespace {

constexpr int kMenuFirstItemRow = 8;  // frame on row 7, items from row 8
constexpr int kHighlight = 0x4E;

// Which main menu item (0-7) is drawn highlighted on a screen, or -1.
int HighlightedItem(const platform::ScreenRecord& screen) {
  for (int item = 0; item < 8; ++item)
    if (screen.AttributeAt(kMenuFirstItemRow + item, 20) == kHighlight) return item;
  return -1;
}

TEST(MainMenu, StartsOnTheChartItemAndEscEndsTheRun) {
  ScratchDirectory scratch;
  const HeadlessRun run = RunHeadless("Esc");
  ASSERT_GE(run.screens.size(), 1u);
  const platform::ScreenRecord& first = run.screens.front();
  EXPECT_NE(first.RowText(7).find("╣ Solunex Predictions ╠"), std::string::npos);
  EXPECT_NE(first.RowText(8).find(" A. Pick a location for predictions"), std::string::npos);
  EXPECT_NE(first.RowText(15).find(" H. ♦ Quit/Exit/End/Abort/Stop/Escape ♦"), std::string::npos);
  EXPECT_EQ(HighlightedItem(first), 2);
  // The frame and title in yellow on brown, items in black on grey, desktop in 1Eh.
  EXPECT_EQ(first.AttributeAt(7, 18), 0x6E);
  EXPECT_EQ(first.AttributeAt(9, 25), 0x70);
  EXPECT_EQ(first.AttributeAt(0, 0), 0x1E);
  EXPECT_EQ(first.CharacterAt(0, 0), 201);  // double-line desktop frame
  // The shadow to the right of and below the menu.
  EXPECT_EQ(first.AttributeAt(8, 60), 0x07);
  EXPECT_EQ(first.AttributeAt(17, 30), 0x07);
  EXPECT_EQ(run.outcome.exitStatus, 0);
  EXPECT_EQ(run.outcome.message, "");
  // Written where none was: in the configuration folder, the working directory left alone.
  EXPECT_TRUE(std::filesystem::exists(scratch.ConfigProfile()));
  EXPECT_FALSE(std::filesystem::exists("userpro.fil"));
  // The screen found at start-up is back, cursor shown.
  EXPECT_EQ(run.finalScreen.RowText(7).find("Solunex"), std::string::npos);
  EXPECT_TRUE(run.finalScreen.cursorVisible);
}

TEST(MainMenu, HighlightFollowsTheLastChoice) {
  ScratchDirectory scratch;
  // Information (G) twice, then quit by the H item.
  const HeadlessRun run = RunHeadless("G Space g Enter H");
  ASSERT_GE(run.screens.size(), 5u);
  EXPECT_TRUE(run.screens[1].Contains("Welcome to Solunex Prediction"));
  EXPECT_TRUE(run.screens[1].Contains("<<< Strike a key when ready to proceed >>>"));
  EXPECT_EQ(HighlightedItem(run.screens[2]), 6);  // information is highlighted again
  EXPECT_FALSE(run.screens[2].Contains("Welcome to Solunex Prediction"));
  EXPECT_EQ(HighlightedItem(run.screens[4]), 6);
  EXPECT_EQ(run.outcome.exitStatus, 0);
}

TEST(MainMenu, AnyKeyOrButtonClosesTheInformationWindow) {
  ScratchDirectory scratch;
  const HeadlessRun run = RunHeadless("G Esc G LeftUp G RightUp G F1 H");
  ASSERT_GE(run.screens.size(), 9u);
  for (int shown : {1, 3, 5, 7}) EXPECT_TRUE(run.screens[shown].Contains("Welcome to Solunex"));
  for (int closed : {2, 4, 6, 8}) {
    EXPECT_FALSE(run.screens[closed].Contains("Welcome to Solunex")) << closed;
    EXPECT_EQ(HighlightedItem(run.screens[closed]), 6) << closed;
  }
  EXPECT_EQ(run.outcome.exitStatus, 0);
}

TEST(MainMenu, ArrowsWrapAndMouseDrivesTheMenu) {
  ScratchDirectory scratch;
  const HeadlessRun run = RunHeadless("Down Down Down Down Down Down MouseMove 0 -1 "
                                      "MouseMove 0 1 LeftUp RightUp Esc");
  ASSERT_GE(run.screens.size(), 9u);
  EXPECT_EQ(HighlightedItem(run.screens[6]), 0);  // 2 + 6 wraps past H to A
  EXPECT_EQ(HighlightedItem(run.screens[7]), 7);  // mouse up one cell: back to H
  EXPECT_EQ(HighlightedItem(run.screens[8]), 0);  // mouse down one cell
  EXPECT_EQ(run.outcome.exitStatus, 0);
}

TEST(MainMenu, StatusShowsTodayInTodaysYear) {
  ScratchDirectory scratch;
  const HeadlessRun run = RunHeadless("Esc", "2026-03-14T10:00");
  ASSERT_GE(run.screens.size(), 1u);
  EXPECT_TRUE(run.screens.front().Contains("on March 14, 2026"));
  EXPECT_TRUE(run.screens.front().Contains("Connecticut"));
  EXPECT_TRUE(run.screens.front().Contains("Printer output styled for Epson MX-80 » LPT1"));
}

TEST(MainMenu, TwentyNinthOfFebruaryStaysInItsLeapYear) {
  ScratchDirectory scratch;
  const HeadlessRun run = RunHeadless("Esc", "2028-02-29T10:00");
  ASSERT_GE(run.screens.size(), 1u);
  EXPECT_TRUE(run.screens.front().Contains("on February 29, 2028"));
}

TEST(MainMenu, ADirectoryUnderTheProfilesNameGivesTheDefaultsAndANotice) {
  ScratchDirectory scratch;
  std::filesystem::create_directory("userpro.fil");
  const HeadlessRun run = RunHeadless("Esc");
  EXPECT_EQ(run.outcome.exitStatus, 0);
  EXPECT_EQ(run.outcome.message,
            "userpro.fil is not a regular file: the defaults were used and nothing was saved.\n");
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(run.screens.front().Contains("Predictions for Aqua Vista on June 20, 1994"));
  EXPECT_TRUE(std::filesystem::is_empty("userpro.fil"));
}

TEST(MainMenu, BreakEndsAsQuitAndKeepsTheProfile) {
  ScratchDirectory scratch;
  const std::string profile =
      "D A C  46 COM2        LAT    LON  TimeZone \r\n"
      "........NAME........ ##,## ###,## ##\r\n"
      "Home                 41,23  72,05  5\r\n";
  { std::ofstream("userpro.fil", std::ios::binary) << profile; }
  const HeadlessRun run = RunHeadless("Break");
  EXPECT_EQ(run.outcome.exitStatus, 0);
  ASSERT_GE(run.screens.size(), 1u);
  EXPECT_TRUE(run.screens[0].Contains("Predictions for Noank, Mystic River entry on June 20"));
  EXPECT_TRUE(run.screens[0].Contains("Printer output styled for Epson MX-80 » COM2"));
  std::ifstream in("userpro.fil", std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, profile);
}

}  // namespace
}  // namespace solunex::testing
