// The calendar of years other than 1994: the year tables, the day walk and today's
// date at start-up, against the weekdays and month lengths of the Gregorian calendar.
#include <gtest/gtest.h>

#include <array>

#include "calendar/day_walk.h"
#include "calendar/today.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "platform/clock.h"
#include "support/program_state.h"

namespace solunex::calendar {
namespace {

// The tests write to the selection and the clock, which outlive a single test. Resetting on both
// sides keeps an earlier test's year out of this one and this one's out of later tests.
class YearCalendar : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetProgramState(); }
  void TearDown() override {
    platform::SetFixedNow(std::nullopt);
    testing::ResetProgramState();
  }
};

TEST_F(YearCalendar, FirstWeekdaysAndMonthLengths) {
  struct Case {
    int year;
    // Each entry follows from the one before and that month's length: 2024 starts on a Monday (1),
    // so February starts on (1 + 31) mod 7 = 4 and March on (4 + 29) mod 7 = 5.
    std::array<int, 12> firstWeekdays;  // 0 = Sunday
    std::array<int, 12> lengths;
  };
  const Case cases[] = {
      {1994,
       {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4},
       {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
      {2024,
       {1, 4, 5, 1, 3, 6, 1, 4, 0, 2, 5, 0},
       {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
      {2026,
       {4, 0, 0, 3, 5, 1, 3, 6, 2, 4, 0, 2},
       {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
  };
  for (const Case& c : cases) {
    for (int month = 0; month < 12; ++month) {
      EXPECT_EQ(core::FirstWeekdayOf(c.year, month), c.firstWeekdays[month])
          << c.year << "-" << month + 1;
      EXPECT_EQ(core::MonthLength(c.year, month), c.lengths[month]) << c.year << "-" << month + 1;
    }
  }
  EXPECT_EQ(core::LeapYear(2024), 1);
  EXPECT_EQ(core::LeapYear(2026), 0);
  // A century year is a leap year only when 400 divides it, which separates 2000 from 1900.
  EXPECT_EQ(core::LeapYear(2000), 1);
  EXPECT_EQ(core::LeapYear(1900), 0);
  // The count starts at 0 for 1 January, so 1 March is 31 + 29 = 60 here and 31 + 28 = 59 in a
  // common year.
  EXPECT_EQ(core::DayOfYear(2024, 2, 1), 60);  // 1 March after a 29 February
  EXPECT_EQ(core::DayOfYear(2026, 2, 1), 59);
}

TEST_F(YearCalendar, TheWalkGoesThroughTheTwentyNinthOfFebruaryInALeapYear) {
  using enum ui::DayMove;
  struct Case {
    int year;
    MonthDay from;
    ui::DayMove direction;
    MonthDay to;
  };
  // The same week down from 25 February lands a day apart: 32 - 29 = 3 March in 2024, 32 - 28 = 4
  // March in 2026.
  const Case cases[] = {
      {2024, {1, 28}, kRight, {1, 29}}, {2024, {1, 29}, kRight, {2, 1}},
      {2024, {2, 1}, kLeft, {1, 29}},   {2024, {1, 25}, kDown, {2, 3}},
      {2024, {2, 3}, kUp, {1, 25}},     {2026, {1, 28}, kRight, {2, 1}},
      {2026, {2, 1}, kLeft, {1, 28}},   {2026, {1, 25}, kDown, {2, 4}},
  };
  for (const Case& c : cases) {
    // WalkDay has no year argument, so the selection must hold the case's year before the call.
    core::TheSelection().year = static_cast<std::int16_t>(c.year);
    EXPECT_EQ(WalkDay(c.from, c.direction), c.to)
        << c.year << " from " << c.from.month << "/" << c.from.day << " direction " << static_cast<int>(c.direction);
  }
  // Right through the whole of 2024 takes 365 steps from 1 January to 31 December.
  core::TheSelection().year = 2024;
  MonthDay day{0, 1};
  int steps = 0;
  for (; !(day == MonthDay{11, 31}); ++steps) day = WalkDay(day, kRight);
  EXPECT_EQ(steps, 365);
}

TEST_F(YearCalendar, TodayIsTakenIntoTheSelectionsYear) {
  // The zone is set before any time is parsed, because the cases are local wall times. At 23:30 on
  // 31 December it is already 1 January in UTC, so the last case holds only if the local date is
  // used.
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  struct Case {
    const char* now;
    int year;
    int month;
    int day;
    int firstWeekday;
  };
  // The first weekday belongs to the month in the selection's year, not the clock's: 1 February is
  // a Thursday (4) in 2024 but a Sunday (0) in 2026.
  const Case cases[] = {
      {"2024-02-29T09:00", 2024, 1, 29, 4},  // stays in a leap year
      {"2024-02-29T09:00", 2026, 1, 28, 0},  // becomes the 28th in another
      {"2024-02-29T09:00", 1994, 1, 28, 2},
      {"1994-12-31T23:30", 2026, 11, 31, 2},
  };
  for (const Case& c : cases) {
    platform::SetFixedNow(platform::ParseLocalDateTime(c.now));
    // The year goes in before SetToday, which keeps it and takes only the month and day from the
    // clock.
    core::TheSelection().year = static_cast<std::int16_t>(c.year);
    SetToday();
    const core::Selection& s = core::TheSelection();
    EXPECT_EQ(s.year, c.year) << c.now;
    EXPECT_EQ(s.month, c.month) << c.now << " in " << c.year;
    EXPECT_EQ(s.day, c.day) << c.now << " in " << c.year;
    EXPECT_EQ(s.firstWeekday, c.firstWeekday) << c.now << " in " << c.year;
  }
}

}  // namespace
}  // namespace solunex::calendar
