/*
 * Pins down the main menu's highlight table, its start-up entry and the texts of its items.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <cstring>

namespace solunex::shell {
namespace {

TEST(NextHighlight, FollowsTheTable) {
  const int expected[][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 2}, {4, 0}, {5, 2}, {6, 6}};
  for (const auto& row : expected) EXPECT_EQ(NextHighlight(row[0]), row[1]) << row[0];
  EXPECT_EQ(NextHighlight(kStartUpLastChosen), kShowChart);
}

TEST(MainMenuTexts, LongestItemIs35Characters) {
  std::size_t longest = 0;
  for (const char* item : MainMenuItems) longest = std::max(longest, std::strlen(item));
  EXPECT_EQ(longest, 35u);
  // The text begins with the control character 4, which strlen counts like any other character.
  EXPECT_EQ(MainMenuItems[kQuit][0], '\x04');
}

}  // namespace
}  // namespace solunex::shell
