/*
 * Moves a month and day through one calendar year by plain arithmetic on the value passed in;
 * nothing is stored, and the selection is read only for the year that decides February's length.
 */
#include "calendar/day_walk.h"

#include "core/selection.h"
#include "core/year_tables.h"
#include "ui/number_field.h"

namespace solunex::calendar {
namespace {

constexpr int kJanuary = 0;
constexpr int kDecember = 11;
constexpr int kWeek = 7;

int LengthOf(int month) {
  return core::MonthLength(core::TheSelection().year, month);
}

}  // namespace

MonthDay WalkDay(MonthDay from, ui::DayMove direction) {
  const int length = LengthOf(from.month);
  switch (direction) {
    case ui::DayMove::kUp:
      if (from.day > kWeek) return {from.month, from.day - kWeek};
      if (from.month == kJanuary) return {kJanuary, 1};
      // No month is as short as a week, so one month back suffices: 3 March in a common year gives
      // 28 + 3 - 7 = 24 February.
      return {from.month - 1, LengthOf(from.month - 1) + from.day - kWeek};
    case ui::DayMove::kRight:
      if (from.day < length) return {from.month, from.day + 1};
      if (from.month == kDecember) return {kDecember, LengthOf(kDecember)};
      return {from.month + 1, 1};
    case ui::DayMove::kDown:
      if (from.day + kWeek <= length) return {from.month, from.day + kWeek};
      if (from.month == kDecember) return {kDecember, LengthOf(kDecember)};
      // The days left over after this month's end: 28 January gives 28 + 7 - 31 = 4 February.
      return {from.month + 1, from.day + kWeek - length};
    case ui::DayMove::kLeft:
      if (from.day > 1) return {from.month, from.day - 1};
      if (from.month == kJanuary) return {kJanuary, 1};
      return {from.month - 1, LengthOf(from.month - 1)};
    case ui::DayMove::kStay:
      break;
  }
  return from;
}

}  // namespace solunex::calendar
