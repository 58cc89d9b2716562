// Numeric input fields: a one-line field of digits inside an open window, and the
// range-limited prompt built on it, which asks again with " Out of Range, Rekey " on
// the window's bottom frame until the number is acceptable or the user leaves.
//
// A field can have a calendar attached: the arrow keys then walk a highlighted day,
// which the calendar itself copies into the field, and Enter without typed digits
// takes that day. The calendar lives above this layer, so it attaches through hooks.
#pragma once

#include <optional>

namespace solunex::ui {

// Bright white on brown, the field's own colours whatever the window's.
constexpr int kNumberFieldAttribute = 0x6F;

// Widest field: nine digits always fit an int.
constexpr int kMaxNumberWidth = 9;

// Results of EditNumber.
constexpr int kNumberEntered = 0;
constexpr int kNumberEscaped = 27;

// Walk directions passed to the calendar's day mover.
enum class DayMove { kStay = 0, kUp = 1, kRight = 2, kDown = 3, kLeft = 4 };

struct CalendarHook {
  // Moves the highlighted day (kStay only highlights it), redraws the calendar as
  // needed and writes the day into the field, leaving the cursor at the field's start.
  void (*moveDay)(DayMove direction);
  // The day highlighted now.
  int (*highlightedDay)();
  // The length of the month the highlighted day is in.
  int (*monthLength)();
};

// Edits a number of at most width digits (1..kMaxNumberWidth) at a text row and column
// of an open window (clamped into its text area), showing the initial value first; the
// first digit typed replaces it. Enter stores the typed number, or with no digits typed
// the highlighted day when a calendar is attached, else the initial value, and returns
// kNumberEntered. Esc returns kNumberEscaped and leaves value untouched, as does a
// window that is not open.
int EditNumber(int window, int row, int column, int width, int& value, int initial,
               const CalendarHook* calendar = nullptr);

// Asks until a number from minimum to maximum is entered and returns it; nullopt when
// the user pressed Esc. Any int, 127 included, is an ordinary value. When minimum
// equals maximum the initial value is returned at once, with nothing shown.
std::optional<int> AskNumber(int window, int row, int column, int width, int minimum, int maximum,
                             int initial);

// As above for a day of the month with the calendar attached: from 1 to the length of
// the highlighted day's month, which the arrows may change while the field is open.
std::optional<int> AskNumber(int window, int row, int column, int width, int initial,
                             const CalendarHook& calendar);

}  // namespace solunex::ui
