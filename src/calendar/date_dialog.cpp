#include "calendar/date_dialog.h"

#include <cstdio>
#include <string>

#include "calendar/day_walk.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "ui/menu.h"
#include "ui/number_field.h"
#include "ui/screen.h"
#include "ui/status_hook.h"
#include "ui/window.h"

namespace solunex::calendar {
namespace {

constexpr int kMenuTop = 5;
constexpr int kMenuLeft = 8;
constexpr int kMenuStyle = 4;
constexpr char kMenuTitle[] = "\xB6 Month ? \xC7";

// The calendar window: rows 11-20, columns 48-71; its text area starts at 12, 49.
constexpr int kCalendarTop = 11;
constexpr int kCalendarLeft = 48;
constexpr int kCalendarBottom = 20;
constexpr int kCalendarRight = 71;
constexpr int kCalendarStyle = 1;
constexpr int kCalendarWidth = 22;
constexpr int kTitleRow = 0;
constexpr int kHeaderRow = 1;
constexpr int kFirstWeekRow = 2;
constexpr int kWeekRows = 6;
constexpr int kWeekdays = 7;
constexpr int kCellWidth = 3;
constexpr int kFirstCellColumn = 1;
constexpr char kWeekdayHeader[] = " Su Mo Tu We Th Fr Sa ";
constexpr int kDayAttribute = 0x70;        // black on grey
constexpr int kHighlightAttribute = 0x4E;  // yellow on red

// The day window: rows 11-13, columns 12-44, one text row.
constexpr int kDayTop = 11;
constexpr int kDayLeft = 12;
constexpr int kDayBottom = 13;
constexpr int kDayRight = 44;
constexpr int kDayStyle = 2;
constexpr char kDayPrompt[] = "Enter the beginning day: ";
constexpr int kPromptColumn = 2;
// The field is asked for at row 1; the window keeps it on its only text row.
constexpr int kFieldRow = 1;
constexpr int kFieldColumn = 28;
constexpr int kFieldWidth = 2;

// The year window below the day window and its shadow, in the same style; its field
// ends where the day field does.
constexpr int kYearTop = 15;
constexpr int kYearBottom = 17;
constexpr char kYearPrompt[] = "Enter the year: ";
constexpr int kYearFieldWidth = 4;
constexpr int kYearFieldColumn = kFieldColumn + kFieldWidth - kYearFieldWidth;

struct Dialog {
  int calendarWindow = -1;
  int dayWindow = -1;
  int calendarAttribute = kDayAttribute;
};

Dialog dialog;

core::Selection& Chosen() {
  return core::TheSelection();
}

int ChosenMonthLength() {
  return core::MonthLength(Chosen().year, Chosen().month);
}
int ChosenDay() {
  return Chosen().day;
}

std::string TwoDigits(int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", day);
  return text;
}

// The text-area position of a day's cell in the calendar window.
struct Cell {
  int row;
  int column;
};

Cell CellOf(int day) {
  const int index = Chosen().firstWeekday + day - 1;
  return {kFirstWeekRow + index / kWeekdays, kFirstCellColumn + kCellWidth * (index % kWeekdays)};
}

void PaintDay(int day, int attribute) {
  const Cell cell = CellOf(day);
  ui::WindowPaintAt(dialog.calendarWindow, cell.row, cell.column, TwoDigits(day), attribute);
}

// One week row: a blank, seven cells "%2d " or blank, ending in the last cell's blank.
std::string WeekRowText(int week, int firstWeekday, int length) {
  std::string text = " ";
  for (int weekday = 0; weekday < kWeekdays; ++weekday) {
    const int day = kWeekdays * week + weekday - firstWeekday + 1;
    text += day >= 1 && day <= length ? TwoDigits(day) + " " : std::string(kCellWidth, ' ');
  }
  return text;
}

// Written at the window's cursor, which the window clamps onto the field's row.
void ShowDayInField() {
  ui::WindowGoto(dialog.dayWindow, kFieldRow, kFieldColumn);
  ui::WriteString(TwoDigits(Chosen().day), ui::kNumberFieldAttribute);
  ui::WindowGoto(dialog.dayWindow, kFieldRow, kFieldColumn);
}

constexpr ui::CalendarHook kCalendar{MoveCalendarDay, ChosenDay, ChosenMonthLength};

// Opens the year window and asks for the year; false when the user left the field with
// Esc. A new year keeps the month and the day, 29 February becoming 28 in a common year.
bool AskYear() {
  const int window = ui::WindowOpenShadowed(kYearTop, kDayLeft, kYearBottom, kDayRight, kDayStyle);
  ui::WindowPrintAt(window, 0, kPromptColumn, kYearPrompt);
  core::Selection& chosen = Chosen();
  const std::optional<int> year =
      ui::AskNumber(window, kFieldRow, kYearFieldColumn, kYearFieldWidth,
                    core::kFirstPredictionYear, core::kLastPredictionYear, chosen.year);
  ui::WindowCloseShadowed(window);
  if (!year) return false;
  chosen.year = static_cast<std::int16_t>(*year);
  chosen.day = static_cast<std::int16_t>(core::DayWithinMonth(*year, chosen.month, chosen.day));
  chosen.firstWeekday = static_cast<std::int16_t>(core::FirstWeekdayOf(*year, chosen.month));
  return true;
}

// Opens the calendar and the day window over the month menu and asks for the day, then
// the year; Esc in the year field goes back to the day field. False when the user left
// the day field with Esc.
bool AskDayAndYear() {
  dialog.calendarAttribute = ui::SetTextAttribute(-1);
  dialog.calendarWindow = ui::WindowOpenShadowed(kCalendarTop, kCalendarLeft, kCalendarBottom,
                                                 kCalendarRight, kCalendarStyle);
  DrawCalendar();
  dialog.dayWindow = ui::WindowOpenShadowed(kDayTop, kDayLeft, kDayBottom, kDayRight, kDayStyle);
  ui::WindowPrintAt(dialog.dayWindow, 0, kPromptColumn, kDayPrompt);

  core::Selection& chosen = Chosen();
  if (chosen.day > ChosenMonthLength()) chosen.day = static_cast<std::int16_t>(ChosenMonthLength());
  std::optional<int> day;
  do {
    day = ui::AskNumber(dialog.dayWindow, kFieldRow, kFieldColumn, kFieldWidth, chosen.day,
                        kCalendar);
    if (day) chosen.day = static_cast<std::int16_t>(*day);
  } while (day && !AskYear());

  ui::WindowCloseShadowed(dialog.calendarWindow);
  ui::WindowCloseShadowed(dialog.dayWindow);
  dialog = Dialog{};
  return day.has_value();
}

}  // namespace

void DrawCalendar() {
  core::Selection& chosen = Chosen();
  chosen.firstWeekday = static_cast<std::int16_t>(core::FirstWeekdayOf(chosen.year, chosen.month));
  const int window = dialog.calendarWindow;
  const int attribute = dialog.calendarAttribute;
  ui::WindowPaintAt(
      window, kTitleRow, 0,
      ui::CentreText(core::MonthNames[static_cast<std::size_t>(chosen.month)], kCalendarWidth),
      attribute);
  ui::WindowPaintAt(window, kHeaderRow, 0, kWeekdayHeader, attribute);
  for (int week = 0; week < kWeekRows; ++week)
    ui::WindowPaintAt(window, kFirstWeekRow + week, 0,
                      WeekRowText(week, chosen.firstWeekday, ChosenMonthLength()), attribute);
}

void MoveCalendarDay(ui::DayMove direction) {
  core::Selection& chosen = Chosen();
  PaintDay(chosen.day, kDayAttribute);
  const MonthDay next = WalkDay({chosen.month, chosen.day}, direction);
  const bool monthChanged = next.month != chosen.month;
  chosen.month = static_cast<std::int16_t>(next.month);
  chosen.day = static_cast<std::int16_t>(next.day);
  if (monthChanged) DrawCalendar();
  PaintDay(chosen.day, kHighlightAttribute);
  ShowDayInField();
}

void SetDate() {
  core::Selection& chosen = Chosen();
  const core::Selection started = chosen;
  const int menu =
      ui::MenuCreate(kMenuTop, kMenuLeft, kMenuTitle, static_cast<int>(core::MonthNames.size()),
                     core::MonthNames.data(), kMenuStyle);
  // The first pass takes the current month at once, so the user starts in the day field.
  bool firstPass = true;
  while (true) {
    const int start = firstPass ? ui::kMenuAutomatic + chosen.month : chosen.month;
    firstPass = false;
    const int month = ui::MenuRun(menu, start);
    if (month < 0) {
      chosen.month = started.month;
      chosen.day = started.day;
      chosen.firstWeekday = started.firstWeekday;
      break;
    }
    chosen.month = static_cast<std::int16_t>(month);
    if (AskDayAndYear()) break;
  }
  ui::MenuClose(menu);
  ui::RedrawStatus();
}

}  // namespace solunex::calendar
