// Today's date as the prediction date.
#pragma once

namespace solunex::calendar {

// Sets the prediction month and day from today's local date (the year is ignored) and
// works out firstWeekday. 29 February, which the prediction year lacks, becomes 28
// February.
void SetToday();

}  // namespace solunex::calendar
