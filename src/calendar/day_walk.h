// One step of the calendar's highlighted day through the prediction year (the
// selection's year), across month boundaries; the walk stops at 1 January and
// 31 December.
#pragma once

namespace solunex::calendar {

struct MonthDay {
  int month;  // 0 = January
  int day;    // 1 .. the month's length
  bool operator==(const MonthDay&) const = default;
};

// Directions: 0 stays, 1 up a week, 2 right a day, 3 down a week, 4 left a day.
MonthDay WalkDay(MonthDay from, int direction);

}  // namespace solunex::calendar
