// Setting the prediction date from the main menu, as a user does it with the keys and
// the mouse.
#include <gtest/gtest.h>

#include <string>

#include "e2e/headless_run.h"

namespace solunex::testing {
namespace {

// Rows and columns are text-screen cells counted from 0. The field pair is where the cursor must
// rest while the dialog waits for the day.
constexpr int kPlaceRow = 2;
constexpr int kPrinterRow = 19;
constexpr int kFieldRow = 12;
constexpr int kFieldColumn = 41;

// One run of the program: the clock it starts with, the keys it is fed, separated by spaces, and
// the text its status screen must end with. The name only labels failures.
struct DateStory {
  const char* name;
  const char* now;
  const char* keys;
  const char* banner;
};

// Each chosen day is followed by the year field's Enter, which keeps the year.
TEST(DateDialogStory, TheChosenDateIsWhatTheStatusScreenShows) {
  // Up and a mouse move of one row down each shift the day by a week, across month ends too: 3
  // March less 7 days is 24 February, as February 1994 has 28 days, and 30 January plus 7 is 6
  // February. Leaving with Esc or the right button drops the days walked so far. After 2150 is
  // refused, the year field takes 1999 in the same visit.
  const DateStory stories[] = {
      {"June 20 by month and typed day", "1994-01-10T09:00", "B Esc F 2 0 Enter Enter",
       "Predictions for Aqua Vista on June 20, 1994"},
      {"today's calendar walked back", "1994-03-03T09:00", "B Up Enter Enter",
       "Predictions for Aqua Vista on February 24, 1994"},
      {"the mouse walks and clicks", "1994-01-30T09:00", "B MouseMove 0 1 LeftUp Enter",
       "Predictions for Aqua Vista on February 6, 1994"},
      {"Esc twice keeps today", "1994-06-20T09:00", "B Down Down Esc Esc",
       "Predictions for Aqua Vista on June 20, 1994"},
      {"the mouse's right button leaves", "1994-06-20T09:00", "B Down RightUp RightUp",
       "Predictions for Aqua Vista on June 20, 1994"},
      {"today in today's year", "2026-06-20T09:00", "Esc",
       "Predictions for Aqua Vista on June 20, 2026"},
      {"another year typed", "2026-06-20T09:00", "B Enter 2 0 3 0 Enter",
       "Predictions for Aqua Vista on June 20, 2030"},
      {"a year out of range refused", "2026-06-20T09:00", "B Enter 2 1 5 0 Enter 1 9 9 9 Enter",
       "Predictions for Aqua Vista on June 20, 1999"},
      {"a clock past 2099 predicts for 1994", "2150-01-01T09:00", "Esc",
       "Predictions for Aqua Vista on January 1, 1994"},
      {"a clock before 1901 predicts for 1994", "1900-03-01T09:00", "Esc",
       "Predictions for Aqua Vista on March 1, 1994"},
  };
  for (const DateStory& story : stories) {
    // A new directory for each story, because a run writes its profile on the way out and the next
    // story must not start from it.
    ScratchDirectory scratch;
    const HeadlessRun run = RunHeadless(story.keys, story.now);
    ASSERT_FALSE(run.screens.empty()) << story.name;
    // The last wait is the main menu's, after the dialog closed.
    const platform::ScreenRecord& after = run.screens.back();
    EXPECT_NE(after.RowText(kPlaceRow).find(story.banner), std::string::npos)
        << story.name << ": " << after.RowText(kPlaceRow);
    // The printer line near the bottom shows that the status screen is back in full, not just its
    // banner row.
    EXPECT_NE(after.RowText(kPrinterRow).find("Printer output styled for"), std::string::npos)
        << story.name;
    EXPECT_FALSE(after.Contains("Month ?")) << story.name;
    EXPECT_FALSE(after.Contains("Enter the beginning day")) << story.name;
    EXPECT_EQ(run.outcome.exitStatus, 0) << story.name;
  }
}

TEST(DateDialogStory, ItemBOpensOnTodaysMonthInTheDayField) {
  ScratchDirectory scratch;
  const HeadlessRun run = RunHeadless("B Enter Enter", "1994-09-07T22:30");
  // The first screen is the main menu's wait, so the dialog's needs at least two.
  ASSERT_GE(run.screens.size(), 2u);
  const platform::ScreenRecord& dialog = run.screens[1];  // the wait after B
  EXPECT_TRUE(dialog.Contains("September"));
  EXPECT_TRUE(dialog.Contains(" Su Mo Tu We Th Fr Sa "));
  EXPECT_TRUE(dialog.Contains("Enter the beginning day:   7"));
  EXPECT_EQ(dialog.cursorRow, kFieldRow);
  EXPECT_EQ(dialog.cursorColumn, kFieldColumn);
  // September 1994 begins on a Thursday: the 7 is Wednesday of the second week.
  EXPECT_EQ(dialog.AttributeAt(15, 50 + 3 * 3), 0x4E);
  // Two Enters with no movement, one for the day and one for the year, keep today's date.
  EXPECT_NE(run.screens.back().RowText(kPlaceRow).find("on September 7, 1994"),
            std::string::npos);
}

}  // namespace
}  // namespace solunex::testing
