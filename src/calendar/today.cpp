/*
 * Copies today's local month and day into the shared selection, keeps its year, and derives the
 * first weekday from that year and month.
 */
#include "calendar/today.h"

#include "core/selection.h"
#include "core/year_tables.h"
#include "platform/clock.h"

namespace solunex::calendar {

void SetToday() {
  const platform::LocalTime today =
      platform::ToLocalTime(platform::NowSeconds(), platform::CurrentTimeZone());
  core::Selection& selection = core::TheSelection();
  selection.month = static_cast<std::int16_t>(today.month);
  selection.day = static_cast<std::int16_t>(today.day);
  // Looked up for the selection's year, since today's own year may have a longer February.
  const int length = core::MonthLength(selection.year, today.month);
  if (selection.day > length) selection.day = static_cast<std::int16_t>(length);
  selection.firstWeekday =
      static_cast<std::int16_t>(core::FirstWeekdayOf(selection.year, selection.month));
}

}  // namespace solunex::calendar
