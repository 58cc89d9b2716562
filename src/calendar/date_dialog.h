// The date dialog: the month menu, the month's calendar, the day field and the year
// field, with which the user sets the prediction date of the shared selection.
#pragma once

#include "ui/number_field.h"

namespace solunex::calendar {

// Runs the dialog and redraws the status screen at the end. It opens on the current
// month with the day field active; Enter there goes on to the year field
// (kFirstPredictionYear..kLastPredictionYear, the selection's year first), whose Enter
// ends the dialog. Esc in the year field goes back to the day field, Esc in the day field
// back to the month menu, and Esc there puts back the month and day the dialog started
// with (the year changes only as the dialog ends).
void SetDate();

// Works out firstWeekday for the selection's month and draws the calendar's title,
// weekday header and week rows into the dialog's calendar window.
void DrawCalendar();

// Moves the highlighted day one step (0 only highlights it; 1 up, 2 right, 3 down,
// 4 left), redrawing the calendar when the month changes, and copies the day into the
// day field.
void MoveCalendarDay(ui::DayMove direction);

}  // namespace solunex::calendar
