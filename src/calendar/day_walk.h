// One step of the calendar's highlighted day through the prediction year (the
// selection's year), across month boundaries; the walk stops at 1 January and
// 31 December.
#pragma once

#include "ui/number_field.h"

namespace solunex::calendar {

struct MonthDay {
  int month;  // 0 = January
  int day;    // 1 .. the month's length
  bool operator==(const MonthDay&) const = default;
};

// Up and down move a week, right and left a day; kStay stays.
MonthDay WalkDay(MonthDay from, ui::DayMove direction);

}  // namespace solunex::calendar
