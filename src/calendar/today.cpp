/*
 * Reads the platform's clock in the current zone and stores its month and day, but not its year,
 * in the shared selection.
 */
#include "calendar/today.h"

#include "core/selection.h"
#include "platform/clock.h"

namespace solunex::calendar {

core::CalendarDate LocalToday() {
  const platform::LocalTime now =
      platform::ToLocalTime(platform::NowSeconds(), platform::CurrentTimeZone());
  return {now.year, now.month, now.day};
}

void SetToday() {
  const core::CalendarDate today = LocalToday();
  core::Selection& selection = core::TheSelection();
  selection.month = static_cast<std::int16_t>(today.month);
  selection.day =
      static_cast<std::int16_t>(core::DayWithinMonth(selection.year, today.month, today.day));
  // Must follow the month's assignment, since it reads the month back from the selection.
  selection.firstWeekday =
      static_cast<std::int16_t>(core::FirstWeekdayOf(selection.year, selection.month));
}

}  // namespace solunex::calendar
