#include "calendar/date_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/selection.h"
#include "core/year_tables.h"
#include "locations/resolve.h"
#include "platform/frontend.h"
#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "platform/video.h"
#include "shell/colours.h"
#include "shell/status.h"
#include "support/kept_records.h"
#include "support/program_state.h"
#include "ui/input.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/status_hook.h"
#include "ui/window.h"

namespace solunex::calendar {
namespace {

// Where the dialog draws: the calendar's text area from row 12, column 49 (week rows
// 14-19, day cells from column 50), the day field at row 12, columns 41-42, the day
// window's frame on rows 11 and 13 from column 12, the month items from row 6.
constexpr int kCalendarTextRow = 12;
constexpr int kCalendarTextColumn = 49;
constexpr int kCalendarWidth = 22;
constexpr int kFieldRow = 12;
constexpr int kFieldColumn = 41;
constexpr int kDayWindowTop = 11;
constexpr int kDayWindowBottom = 13;
constexpr int kDayWindowLeft = 12;
constexpr int kFirstMonthRow = 6;
// The year window below the day window: rows 15-17 from column 12, its 4-digit field at
// row 16, columns 39-42, ending where the day field does.
constexpr int kYearWindowTop = 15;
constexpr int kYearWindowBottom = 17;
constexpr int kYearFieldRow = 16;
constexpr int kYearFieldColumn = 39;
constexpr int kHighlight = 0x4E;
constexpr int kPlain = 0x70;

class DateDialog : public ::testing::Test {
 protected:
  // The reset comes first so that the colours, the status painter and the resolved location set up
  // after it stay in force. Tests that run the dialog more than once call this again to start
  // afresh.
  void SetUp() override {
    testing::ResetProgramState();
    shell::MainMenuColours();
    ui::SetStatusPainter(&shell::ShowStatus);  // as the shell wires it at start-up
    locations::ResolveSelection();
  }
  void TearDown() override { testing::ResetProgramState(); }

  static void SetSelectionDate(int month, int day) {
    core::TheSelection().month = static_cast<std::int16_t>(month);
    core::TheSelection().day = static_cast<std::int16_t>(day);
    // This is the prediction year's weekday even when a test has selected another year, so a
    // correct grid for 2024 or 2026 shows that the dialog works out the weekday from the
    // selection's year.
    core::TheSelection().firstWeekday =
        static_cast<std::int16_t>(core::FirstWeekdayOf(core::kPredictionYear, month));
  }

  // Runs the dialog from a date on a key script; the screens recorded at each key wait.
  const std::deque<platform::ScreenRecord>& Run(int month, int day, const std::string& keys) {
    SetSelectionDate(month, day);
    const platform::KeyScript script = platform::ParseKeyScript(keys);
    EXPECT_EQ(script.error, "");
    frontend_ = std::make_unique<platform::HeadlessFrontend>(script.events);
    frontend_->KeepLast(testing::kKeptRecords);
    platform::SetFrontend(frontend_.get());
    ui::MouseInit(0x55);
    SetDate();
    EXPECT_TRUE(frontend_->ScriptFinished()) << keys;
    EXPECT_EQ(ui::OpenWindowCount(), 0) << keys;
    return frontend_->Records();
  }

  static std::string Bytes(const platform::ScreenRecord& screen, int row, int column, int length) {
    std::string text;
    for (int i = column; i < column + length; ++i)
      text += static_cast<char>(screen.CharacterAt(row, i));
    return text;
  }
  // The calendar's text rows: title, weekday header and the six week rows.
  static std::vector<std::string> CalendarRows(const platform::ScreenRecord& screen) {
    std::vector<std::string> rows;
    for (int row = kCalendarTextRow; row < kCalendarTextRow + 8; ++row)
      rows.push_back(Bytes(screen, row, kCalendarTextColumn, kCalendarWidth));
    return rows;
  }
  static std::string Field(const platform::ScreenRecord& screen) {
    return Bytes(screen, kFieldRow, kFieldColumn, 2);
  }
  static std::string YearField(const platform::ScreenRecord& screen) {
    return Bytes(screen, kYearFieldRow, kYearFieldColumn, 4);
  }
  // The screen cell of a day's number, found by reading the calendar grid.
  static std::pair<int, int> CellOf(const platform::ScreenRecord& screen, int day) {
    char number[4];
    std::snprintf(number, sizeof number, "%2d", day);
    for (int row = 14; row <= 19; ++row)
      for (int column = 50; column <= 68; column += 3)
        if (Bytes(screen, row, column, 2) == number) return {row, column};
    return {-1, -1};
  }
  // The days drawn highlighted on a screen.
  static std::vector<int> HighlightedDays(const platform::ScreenRecord& screen) {
    std::vector<int> days;
    for (int row = 14; row <= 19; ++row)
      for (int column = 50; column <= 68; column += 3)
        if (screen.AttributeAt(row, column) == kHighlight)
          days.push_back(std::stoi(Bytes(screen, row, column, 2)));
    return days;
  }

  std::unique_ptr<platform::HeadlessFrontend> frontend_;
};

TEST_F(DateDialog, OpensOnTheCurrentMonthsCalendarWithTheDayFieldActive) {
  const auto& screens = Run(0, 15, "Enter Enter");
  ASSERT_EQ(screens.size(), 2u);  // the day field and the year field asked for a key each
  const platform::ScreenRecord& open = screens[0];
  // January 1994 begins on a Saturday: the 1 in the last cell of the first week row,
  // 31 in the second cell of the sixth.
  const std::vector<std::string> january = {
      "       January        ", " Su Mo Tu We Th Fr Sa ", "                    1 ",
      "  2  3  4  5  6  7  8 ", "  9 10 11 12 13 14 15 ", " 16 17 18 19 20 21 22 ",
      " 23 24 25 26 27 28 29 ", " 30 31                ",
  };
  EXPECT_EQ(CalendarRows(open), january);
  EXPECT_EQ(HighlightedDays(open), std::vector<int>{15});
  EXPECT_EQ(open.AttributeAt(16, 70), kPlain);  // the cell's trailing blank stays plain
  EXPECT_EQ(open.AttributeAt(14, 68), kPlain);

  EXPECT_NE(open.RowText(kFieldRow).find("│  Enter the beginning day:  15 │"), std::string::npos);
  EXPECT_EQ(open.AttributeAt(kFieldRow, kFieldColumn), 0x6F);
  EXPECT_EQ(open.cursorRow, kFieldRow);
  EXPECT_EQ(open.cursorColumn, kFieldColumn);
  EXPECT_TRUE(open.cursorVisible);

  // The month menu behind, January taken; the frames and shadows of both windows.
  EXPECT_NE(open.RowText(5).find("╓────╢ Month ? ╟─────╖"), std::string::npos);
  EXPECT_EQ(open.AttributeAt(kFirstMonthRow, 10), kHighlight);
  EXPECT_EQ(open.CharacterAt(11, 48), 218);  // calendar: single lines
  EXPECT_EQ(open.CharacterAt(20, 71), 217);
  EXPECT_EQ(open.CharacterAt(kDayWindowTop, kDayWindowLeft), 213);  // day window: style 2
  EXPECT_EQ(open.CharacterAt(kDayWindowBottom, 44), 190);
  EXPECT_EQ(open.AttributeAt(12, 72), 0x07);
  EXPECT_EQ(open.AttributeAt(21, 50), 0x07);
  EXPECT_EQ(open.AttributeAt(12, 45), 0x07);
  EXPECT_EQ(open.AttributeAt(14, 14), 0x07);
}

TEST_F(DateDialog, WalkingIntoTheNextMonthRedrawsTheCalendar) {
  const auto& screens = Run(0, 30, "Down Enter Enter");
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(CellOf(screens[0], 30), std::make_pair(19, 50));
  const platform::ScreenRecord& february = screens[1];
  const std::vector<std::string> rows = {
      "       February       ", " Su Mo Tu We Th Fr Sa ", "        1  2  3  4  5 ",
      "  6  7  8  9 10 11 12 ", " 13 14 15 16 17 18 19 ", " 20 21 22 23 24 25 26 ",
      " 27 28                ", "                      ",
  };
  EXPECT_EQ(CalendarRows(february), rows);
  EXPECT_EQ(HighlightedDays(february), std::vector<int>{6});
  EXPECT_EQ(february.AttributeAt(19, 50), kPlain);  // where January's 30 was
  EXPECT_EQ(Field(february), " 6");
  EXPECT_EQ(february.cursorColumn, kFieldColumn);
  EXPECT_EQ(core::TheSelection().month, 1);
  EXPECT_EQ(core::TheSelection().day, 6);
  EXPECT_EQ(core::TheSelection().firstWeekday, 2);
}

TEST_F(DateDialog, EveryStepMovesTheHighlightAndTheField) {
  const auto& screens = Run(5, 10, "Right Down Left Up Up Enter Enter");
  const int expected[] = {10, 11, 18, 17, 10, 3};
  ASSERT_EQ(screens.size(), std::size(expected) + 1);  // and the year field's wait
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(HighlightedDays(screens[i]), std::vector<int>{expected[i]}) << i;
    char field[4];
    std::snprintf(field, sizeof field, "%2d", expected[i]);
    EXPECT_EQ(Field(screens[i]), field) << i;
  }
}

struct DateCase {
  const char* name;
  int month;
  int day;
  const char* keys;
  int chosenMonth;
  int chosenDay;
};

// Each accepted day is followed by the year field's Enter, which keeps the year.
TEST_F(DateDialog, KeysAndMouseSetTheMonthAndDay) {
  const DateCase cases[] = {
      {"down into February", 0, 30, "Down Enter Enter", 1, 6},
      {"up into February", 2, 3, "Up Enter Enter", 1, 24},
      {"right into February", 0, 31, "Right Enter Enter", 1, 1},
      {"left into May", 5, 1, "Left Enter Enter", 4, 31},
      {"stops at 1 January", 0, 3, "Up Left Left Left Enter Enter", 0, 1},
      {"stops at 31 December", 11, 30, "Right Right Down Enter Enter", 11, 31},
      {"typed digits", 5, 10, "2 0 Enter Enter", 5, 20},
      {"typed after walking", 5, 10, "Down Down 4 Enter Enter", 5, 4},
      {"walked after typing", 5, 10, "4 Down Enter Enter", 5, 17},
      {"Enter at once", 6, 4, "Enter Enter", 6, 4},
      {"another month", 5, 15, "Esc L 2 5 Enter Enter", 11, 25},
      {"month by the arrows", 5, 15, "Esc Up Up Enter Enter Enter", 3, 15},
      {"31 offered as 30", 0, 31, "Esc D Enter Enter", 3, 30},
      {"31 offered as 28", 0, 31, "Esc b Enter Enter", 1, 28},
      {"day Esc keeps the walk", 0, 30, "Down Esc Enter Enter Enter", 1, 6},
      {"month Esc puts back", 0, 30, "Down Esc Esc", 0, 30},
      {"month Esc after a month", 4, 31, "Esc D Esc Esc", 4, 31},
      {"refused, then a day", 5, 10, "3 1 Enter 0 Enter 2 9 Enter Enter", 5, 29},
      {"mouse walk and click", 0, 30, "MouseMove 0 1 MouseMove 1 0 LeftUp Enter", 1, 7},
      {"mouse buttons leave", 0, 30, "MouseMove 0 1 RightUp RightUp", 0, 30},
  };
  for (const DateCase& c : cases) {
    SetUp();
    Run(c.month, c.day, c.keys);
    const core::Selection& chosen = core::TheSelection();
    EXPECT_EQ(chosen.month, c.chosenMonth) << c.name;
    EXPECT_EQ(chosen.day, c.chosenDay) << c.name;
    EXPECT_EQ(chosen.firstWeekday, core::FirstWeekdayOf(core::kPredictionYear, c.chosenMonth))
        << c.name;
    TearDown();
  }
}

// The calendars of another year: February 2024 has a 29th, and the walk goes through
// it; March 2026 begins on a Sunday.
TEST_F(DateDialog, DrawsAndWalksTheCalendarOfTheSelectionsYear) {
  core::TheSelection().year = 2024;
  const auto& leap = Run(1, 28, "Right Right Enter Enter");
  ASSERT_EQ(leap.size(), 4u);
  const std::vector<std::string> february2024 = {
      "       February       ", " Su Mo Tu We Th Fr Sa ", "              1  2  3 ",
      "  4  5  6  7  8  9 10 ", " 11 12 13 14 15 16 17 ", " 18 19 20 21 22 23 24 ",
      " 25 26 27 28 29       ", "                      ",
  };
  EXPECT_EQ(CalendarRows(leap[0]), february2024);
  EXPECT_EQ(HighlightedDays(leap[1]), std::vector<int>{29});
  EXPECT_EQ(Field(leap[1]), "29");
  const std::vector<std::string> march2024 = {
      "        March         ", " Su Mo Tu We Th Fr Sa ", "                 1  2 ",
      "  3  4  5  6  7  8  9 ", " 10 11 12 13 14 15 16 ", " 17 18 19 20 21 22 23 ",
      " 24 25 26 27 28 29 30 ", " 31                   ",
  };
  EXPECT_EQ(CalendarRows(leap[2]), march2024);
  EXPECT_EQ(core::TheSelection().month, 2);
  EXPECT_EQ(core::TheSelection().day, 1);
  EXPECT_EQ(core::TheSelection().firstWeekday, 5);

  SetUp();
  core::TheSelection().year = 2026;
  const auto& common = Run(1, 28, "Right Enter Enter");
  ASSERT_EQ(common.size(), 3u);
  const std::vector<std::string> march2026 = {
      "        March         ", " Su Mo Tu We Th Fr Sa ", "  1  2  3  4  5  6  7 ",
      "  8  9 10 11 12 13 14 ", " 15 16 17 18 19 20 21 ", " 22 23 24 25 26 27 28 ",
      " 29 30 31             ", "                      ",
  };
  EXPECT_EQ(CalendarRows(common[1]), march2026);
  EXPECT_EQ(HighlightedDays(common[1]), std::vector<int>{1});
  EXPECT_EQ(core::TheSelection().firstWeekday, 0);
}

TEST_F(DateDialog, EscInTheDayFieldReturnsToTheMonthMenuOnTheWalkedMonth) {
  const auto& screens = Run(0, 30, "Down Esc Esc");
  ASSERT_EQ(screens.size(), 3u);
  // The third screen was recorded while the menu waited for the second Esc, so the day window and
  // calendar must be gone by then.
  const platform::ScreenRecord& menu = screens[2];
  EXPECT_FALSE(menu.Contains("Enter the beginning day"));
  EXPECT_FALSE(menu.Contains("Su Mo Tu"));
  EXPECT_EQ(menu.AttributeAt(kFirstMonthRow + 1, 10), kHighlight);  // February
  EXPECT_EQ(menu.AttributeAt(kFirstMonthRow, 10), kPlain);
}

TEST_F(DateDialog, ATooLargeDayIsRefusedUnderTheDayWindow) {
  // June has 30 days: 31 is refused; the frame turns to single lines once the next
  // entry is in, and 0 brings the message back on it.
  const auto& screens = Run(5, 10, "3 1 Enter 0 Enter 1 2 Enter Enter");
  ASSERT_EQ(screens.size(), 9u);
  EXPECT_FALSE(screens[2].Contains("Out of Range"));
  const platform::ScreenRecord& refused = screens[3];
  EXPECT_NE(refused.RowText(kDayWindowBottom).find("╘═════ Out of Range, Rekey ══"),
            std::string::npos)
      << refused.RowText(kDayWindowBottom);
  EXPECT_EQ(Field(refused), "10");
  EXPECT_EQ(refused.CharacterAt(kDayWindowTop, kDayWindowLeft), 213);
  const platform::ScreenRecord& again = screens[5];
  EXPECT_TRUE(again.Contains("Out of Range, Rekey"));
  EXPECT_EQ(again.CharacterAt(kDayWindowTop, kDayWindowLeft), 218);
  EXPECT_EQ(core::TheSelection().day, 12);
}

TEST_F(DateDialog, AThirdDigitSoundsTheWarningAndKeepsTwo) {
  Run(5, 10, "1 5 2 Enter Enter");
  EXPECT_EQ(core::TheSelection().day, 15);
  EXPECT_EQ(frontend_->Beeps(), 1);
}

TEST_F(DateDialog, TheYearFieldFollowsTheDaysInTheDayWindowsStyle) {
  const auto& screens = Run(0, 15, "Enter 2 0 2 6 Enter");
  ASSERT_EQ(screens.size(), 6u);
  const platform::ScreenRecord& asked = screens[1];  // the year field's first wait
  EXPECT_NE(asked.RowText(kYearFieldRow).find("│  Enter the year:         1994 │"),
            std::string::npos)
      << asked.RowText(kYearFieldRow);
  EXPECT_EQ(asked.CharacterAt(kYearWindowTop, kDayWindowLeft), 213);  // style 2, as the day's
  EXPECT_EQ(asked.CharacterAt(kYearWindowBottom, 44), 190);
  EXPECT_EQ(asked.AttributeAt(kYearFieldRow, 45), 0x07);  // its shadow
  EXPECT_EQ(asked.AttributeAt(kYearFieldRow, kYearFieldColumn), 0x6F);
  EXPECT_EQ(asked.cursorRow, kYearFieldRow);
  EXPECT_EQ(asked.cursorColumn, kYearFieldColumn);
  // The day window and the calendar stay open behind it.
  EXPECT_TRUE(asked.Contains("Enter the beginning day:  15"));
  EXPECT_EQ(HighlightedDays(asked), std::vector<int>{15});
  EXPECT_EQ(YearField(screens[5]), "2026");
  const core::Selection& chosen = core::TheSelection();
  EXPECT_EQ(chosen.year, 2026);
  EXPECT_EQ(chosen.month, 0);
  EXPECT_EQ(chosen.day, 15);
  EXPECT_EQ(chosen.firstWeekday, 4);  // 1 January 2026 is a Thursday
  EXPECT_NE(platform::CaptureScreen().RowText(2).find(" on January 15, 2026 "), std::string::npos);
}

TEST_F(DateDialog, AYearOutside1901To2099IsRefusedUnderTheYearWindow) {
  const auto& screens = Run(5, 10, "Enter 1 9 0 0 Enter 2 1 0 0 Enter 2 0 9 9 Enter");
  const auto refusal = [](const platform::ScreenRecord& screen) {
    return screen.RowText(kYearWindowBottom).find("Out of Range, Rekey") != std::string::npos;
  };
  int refused = 0;
  for (const platform::ScreenRecord& screen : screens) refused += refusal(screen);
  EXPECT_GE(refused, 2);
  EXPECT_FALSE(screens[5].Contains("Out of Range"));  // 1900 typed, not yet entered
  EXPECT_EQ(YearField(screens[5]), "1900");
  EXPECT_TRUE(refusal(screens[6]));
  EXPECT_EQ(YearField(screens[6]), "1994");  // asked again from the year it holds
  EXPECT_EQ(core::TheSelection().year, 2099);

  SetUp();
  Run(5, 10, "Enter 1 9 0 1 Enter");
  EXPECT_EQ(core::TheSelection().year, 1901);
}

TEST_F(DateDialog, EscInTheYearFieldGoesBackToTheDayFieldAndKeepsTheYear) {
  const auto& screens = Run(5, 10, "Enter 2 0 2 6 Esc Down Enter Enter");
  ASSERT_EQ(screens.size(), 9u);
  const platform::ScreenRecord& back = screens[6];  // the day field again
  EXPECT_FALSE(back.Contains("Enter the year"));
  EXPECT_TRUE(back.Contains("Enter the beginning day:  10"));
  EXPECT_EQ(HighlightedDays(screens[7]), std::vector<int>{17});  // the calendar still walks
  EXPECT_EQ(core::TheSelection().year, 1994);
  EXPECT_EQ(core::TheSelection().day, 17);

  // Esc in the month menu after it: the month and day as they were, the year too.
  SetUp();
  Run(5, 10, "Down Enter 2 0 2 6 Esc Esc Esc");
  EXPECT_EQ(core::TheSelection().year, 1994);
  EXPECT_EQ(core::TheSelection().month, 5);
  EXPECT_EQ(core::TheSelection().day, 10);
}

TEST_F(DateDialog, TheTwentyNinthOfFebruaryInACommonYearBecomesTheTwentyEighth) {
  core::TheSelection().year = 2024;
  Run(1, 29, "Enter 2 0 2 5 Enter");
  EXPECT_EQ(core::TheSelection().year, 2025);
  EXPECT_EQ(core::TheSelection().day, 28);
  EXPECT_EQ(core::TheSelection().firstWeekday, core::FirstWeekdayOf(2025, 1));
}

TEST_F(DateDialog, EndsWithTheStatusScreenShowingTheChosenDate) {
  const auto& screens = Run(5, 10, "Esc A 3 Enter Enter");
  EXPECT_FALSE(screens.back().Contains("January 3, 1994"));
  const platform::ScreenRecord after = platform::CaptureScreen();
  EXPECT_NE(after.RowText(2).find(" on January 3, 1994 "), std::string::npos) << after.RowText(2);
  EXPECT_FALSE(after.Contains("Month ?"));
  EXPECT_FALSE(after.Contains("Su Mo Tu"));
}

}  // namespace
}  // namespace solunex::calendar
