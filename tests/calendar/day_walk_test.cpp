/*
 * Checks WalkDay, which moves a date by a day or a week and holds it inside the year. Months count
 * from 0 and days from 1. A table pins chosen steps, then two sweeps turn dates into a day of the
 * year through kCumulativeDays and compare them with plain arithmetic. WalkDay takes its year from
 * the shared selection, which these tests leave as it is; their expected values hold for a year of
 * 365 days.
 */
#include "calendar/day_walk.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/year_tables.h"

namespace solunex::calendar {
namespace {

constexpr ui::DayMove kUp = ui::DayMove::kUp;
constexpr ui::DayMove kRight = ui::DayMove::kRight;
constexpr ui::DayMove kDown = ui::DayMove::kDown;
constexpr ui::DayMove kLeft = ui::DayMove::kLeft;

struct WalkCase {
  MonthDay from;
  ui::DayMove direction;
  MonthDay to;
};

TEST(DayWalk, StepsAcrossMonthsAndStopsAtTheEndsOfTheYear) {
  // Down from 30 January gives 30 + 7 = 37, less January's 31 days: 6 February.
  const WalkCase cases[] = {
      {{0, 30}, kDown, {1, 6}},                                 // into February
      {{2, 3}, kUp, {1, 24}},                                   // back into February
      {{0, 31}, kRight, {1, 1}},    {{2, 1}, kLeft, {1, 28}},   // February has 28 days in 1994
      {{1, 28}, kDown, {2, 7}},     {{3, 30}, kRight, {4, 1}},  // a 30-day month ends on 30
      {{4, 1}, kLeft, {3, 30}},     {{5, 8}, kUp, {5, 1}},      // within the month
      {{5, 7}, kUp, {4, 31}},       {{5, 23}, kDown, {5, 30}},
      {{0, 1}, kUp, {0, 1}},  // the walk stops at 1 January
      {{0, 1}, kLeft, {0, 1}},      {{0, 5}, kUp, {0, 1}},
      {{11, 31}, kRight, {11, 31}},  // and at 31 December
      {{11, 31}, kDown, {11, 31}},  {{11, 26}, kDown, {11, 31}},
      {{11, 24}, kDown, {11, 31}},  {{6, 15}, ui::DayMove::kStay, {6, 15}},
  };
  for (const WalkCase& c : cases)
    EXPECT_EQ(WalkDay(c.from, c.direction), c.to) << "from " << c.from.month << "/" << c.from.day
                                                  << " direction " << static_cast<int>(c.direction);
}

TEST(DayWalk, RightVisitsEveryDayOfTheYearInTurnAndLeftWalksBack) {
  MonthDay day{0, 1};
  for (int dayOfYear = 1; dayOfYear < 365; ++dayOfYear) {
    const MonthDay next = WalkDay(day, kRight);
    EXPECT_EQ(core::kCumulativeDays[next.month] + next.day, dayOfYear + 1);
    // The way back is exact because next is never 1 January, where a left step would stay put.
    EXPECT_EQ(WalkDay(next, kLeft), day);
    day = next;
  }
  EXPECT_EQ(day, (MonthDay{11, 31}));
}

TEST(DayWalk, AWeekIsSevenDaysWhereverTheWalkCrossesAMonth) {
  for (int month = 0; month < 12; ++month) {
    for (int day = 1; day <= core::MonthLength(core::kPredictionYear, month); ++day) {
      const int dayOfYear = core::kCumulativeDays[month] + day;
      const MonthDay down = WalkDay({month, day}, kDown);
      const MonthDay up = WalkDay({month, day}, kUp);
      // The clamp covers the last week: 28 December is day 362, and 369 becomes 365.
      EXPECT_EQ(core::kCumulativeDays[down.month] + down.day, std::min(dayOfYear + 7, 365));
      EXPECT_EQ(core::kCumulativeDays[up.month] + up.day, std::max(dayOfYear - 7, 1));
    }
  }
}

}  // namespace
}  // namespace solunex::calendar
