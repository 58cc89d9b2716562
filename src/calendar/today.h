// Today's date by the clock, and as the prediction date.
#pragma once

#include "core/year_tables.h"

namespace solunex::calendar {

// Today's local date by the platform's clock (a fixed clock when one is set) in the
// current zone.
core::CalendarDate LocalToday();

// Sets the prediction month and day from today's local date in the selection's year (the
// run decides the year, from today's or from --year) and works out firstWeekday. 29
// February stays in a leap year and becomes 28 February in any other.
void SetToday();

}  // namespace solunex::calendar
