/*
 * Runs a digit entry loop on a strip of window cells, and on top of it a prompt that repeats until
 * the number is in range. The digits string holds only what was typed; an initial value or a
 * calendar day is merely painted in the field. EditNumber turns keys into changes of that string
 * and settles the value on Enter, while AskInRange judges the value and manages the message on the
 * frame. An attached calendar supplies the day for Enter and the upper limit.
 */
#include "ui/number_field.h"

#include <algorithm>
#include <string>

#include "platform/frontend.h"
#include "platform/keys.h"
#include "ui/input.h"
#include "ui/window.h"

namespace solunex::ui {
namespace {

constexpr char kReentryMessage[] = " Out of Range, Rekey ";
constexpr int kReentryFrameStyle = 1;

// Empty digits mean that nothing typed is held, so the next digit blanks the field before it is
// painted.
struct NumberField {
  int window;
  int row;
  int column;
  int width;
  std::string digits;
};

void PutCursor(const NumberField& field, int offset) {
  WindowGoto(field.window, field.row, field.column + offset);
}

// Painting does not move the window's cursor, which is why the editing functions call PutCursor as
// well.
void Paint(const NumberField& field, int offset, const std::string& text) {
  WindowPaintAt(field.window, field.row, field.column + offset, text, kNumberFieldAttribute);
}

void Blank(const NumberField& field) {
  Paint(field, 0, std::string(static_cast<std::size_t>(field.width), ' '));
}

// The arrow's walk direction, or DayMove::kStay for any other extended key.
DayMove Direction(int scanCode) {
  switch (scanCode) {
    case platform::scan::kUp:
      return DayMove::kUp;
    case platform::scan::kRight:
      return DayMove::kRight;
    case platform::scan::kDown:
      return DayMove::kDown;
    case platform::scan::kLeft:
      return DayMove::kLeft;
    default:
      return DayMove::kStay;
  }
}

void TypeDigit(NumberField& field, char digit) {
  if (field.digits.empty()) Blank(field);
  // The width is at most 9, so the largest entry is 999999999, which std::stoi can still return as
  // a 32-bit int.
  if (static_cast<int>(field.digits.size()) >= field.width) {
    platform::WarningSound();
    return;
  }
  // The size before the push is the new digit's offset: after "12" the next digit goes to offset
  // 2.
  Paint(field, static_cast<int>(field.digits.size()), std::string(1, digit));
  field.digits.push_back(digit);
  PutCursor(field, static_cast<int>(field.digits.size()));
}

void Backspace(NumberField& field) {
  if (field.digits.empty()) return;
  field.digits.pop_back();
  const int offset = static_cast<int>(field.digits.size());
  PutCursor(field, offset);
  Paint(field, offset, " ");
}

}  // namespace

int EditNumber(int window, int row, int column, int width, int& value, int initial,
               const CalendarHook* calendar) {
  // The position is clamped into the text area, as the window's cursor would be.
  const int rows = WindowRows(window);
  const int columns = WindowColumns(window);
  // Zero rows means the window is not open. Leaving here also keeps std::clamp from getting an
  // upper bound of -1 below its lower bound of 0.
  if (rows == 0) return kNumberEscaped;
  NumberField field{window,
                    std::clamp(row, 0, rows - 1),
                    std::clamp(column, 0, columns - 1),
                    std::clamp(width, 1, kMaxNumberWidth),
                    {}};
  Blank(field);
  // Only the picture is cut to the width: 1234 in a field of 3 shows 123, but Enter alone still
  // stores 1234.
  Paint(field, 0, std::to_string(initial).substr(0, static_cast<std::size_t>(field.width)));
  PutCursor(field, 0);
  // Comes after the initial value is painted, because the calendar writes its highlighted day over
  // it.
  if (calendar != nullptr) calendar->moveDay(DayMove::kStay);

  while (true) {
    const int key = ReadKey(true);
    // Tested first because an extended key delivers a scan code, which must not be compared with
    // character codes.
    if (LastKeyExtended()) {
      if (calendar == nullptr) continue;
      const DayMove direction = Direction(key);
      if (direction == DayMove::kStay) continue;
      // The mover writes the new day over the field, so typed digits are gone.
      field.digits.clear();
      calendar->moveDay(direction);
    } else if (key == platform::key::kEscape) {
      return kNumberEscaped;
    } else if (key == platform::key::kEnter) {
      if (!field.digits.empty()) {
        value = std::stoi(field.digits);
      } else {
        // With no digits typed the field shows the highlighted day, or the initial value.
        value = calendar != nullptr ? calendar->highlightedDay() : initial;
      }
      return kNumberEntered;
    } else if (key == platform::key::kBackspace) {
      Backspace(field);
    } else if (key >= '0' && key <= '9') {
      TypeDigit(field, static_cast<char>(key));
    }
  }
}

namespace {

std::optional<int> AskInRange(int window, int row, int column, int width, int minimum, int maximum,
                              int initial, const CalendarHook* calendar) {
  bool reentryShowing = false;
  while (true) {
    int value = initial;
    const int result = EditNumber(window, row, column, width, value, initial, calendar);
    // The message stays up while the user types again. Redrawing the frame removes it, before the
    // result is looked at, so that Esc clears it too.
    if (reentryShowing) {
      WindowRestyle(window, kReentryFrameStyle);
      reentryShowing = false;
    }
    if (result == kNumberEscaped) return std::nullopt;
    // Read after the edit, since the arrows may have changed the month: 31 passes in January but
    // is refused in April.
    const int highest = calendar != nullptr ? calendar->monthLength() : maximum;
    if (value >= minimum && value <= highest) return value;
    WindowFooter(window, kReentryMessage);
    reentryShowing = true;
  }
}

}  // namespace

std::optional<int> AskNumber(int window, int row, int column, int width, int minimum, int maximum,
                             int initial) {
  if (minimum == maximum) return initial;
  return AskInRange(window, row, column, width, minimum, maximum, initial, nullptr);
}

std::optional<int> AskNumber(int window, int row, int column, int width, int initial,
                             const CalendarHook& calendar) {
  // The upper end is the calendar's month length at each entry, not this 0.
  return AskInRange(window, row, column, width, 1, 0, initial, &calendar);
}

}  // namespace solunex::ui
