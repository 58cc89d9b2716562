// Today's date as the prediction date.
#pragma once

namespace solunex::calendar {

// Sets the prediction month and day from today's local date (its year is ignored: the
// selection's year stays) and works out firstWeekday. 29 February stays in a leap year
// and becomes 28 February in any other.
void SetToday();

}  // namespace solunex::calendar
