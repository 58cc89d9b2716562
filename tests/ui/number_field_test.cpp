#include "ui/number_field.h"

#include <deque>
#include <vector>

#include "ui_fixture.h"

namespace solunex::ui {
namespace {

// A framed window rows 5-7, columns 10-40: one text row at screen row 6 from column 11.
constexpr int kTop = 5;
constexpr int kBottom = 7;
constexpr int kLeft = 10;
constexpr int kRight = 40;
constexpr int kFieldColumn = 20;  // screen column 31
constexpr int kScreenRow = 6;
constexpr int kScreenColumn = kLeft + 1 + kFieldColumn;

class NumberFieldTest : public UiTest {
 protected:
  int OpenWindow() {
    SetAttributes(0x70, 0x6E);
    return WindowOpen(kTop, kLeft, kBottom, kRight, 2);
  }
  const std::deque<platform::ScreenRecord>& Screens() const { return frontend_->Records(); }
  // The code-page-437 bytes of part of a row of a recorded screen.
  static std::string Bytes(const platform::ScreenRecord& screen, int row, int column, int length) {
    std::string text;
    for (int i = column; i < column + length; ++i)
      text += static_cast<char>(screen.CharacterAt(row, i));
    return text;
  }
  static std::string FieldText(const platform::ScreenRecord& screen, int width) {
    return Bytes(screen, kScreenRow, kScreenColumn, width);
  }
};

struct AskCase {
  std::string_view keys;
  int width;
  int minimum;
  int maximum;
  int initial;
  std::optional<int> result;
  int beeps;
};

TEST_F(NumberFieldTest, AskNumberTakesTypedDigitsWithinTheRange) {
  const AskCase cases[] = {
      {"Enter", 2, 1, 31, 17, 17, 0},            // Enter at once keeps the initial value
      {"1 5 2 Enter", 2, 1, 31, 17, 15, 1},      // a digit beyond the width is refused
      {"1 2 7 Enter", 3, 0, 999, 10, 127, 0},    // 127 is an ordinary number
      {"Esc", 3, 0, 999, 127, std::nullopt, 0},  // Esc is told apart from every value
      {"5 Backspace 7 Enter", 2, 1, 31, 17, 7, 0},
      {"Backspace Backspace 9 Enter", 2, 1, 31, 17, 9, 0},   // nothing typed to take back
      {"4 Backspace Backspace Enter", 2, 1, 31, 17, 17, 0},  // all taken back: the initial
      {"Up Left x . 8 Enter", 2, 1, 31, 17, 8, 0},           // arrows and letters do nothing
      {"0 Enter 3 2 Enter 9 Enter", 2, 1, 31, 17, 9, 0},     // asked again until in range
      {"0 Enter", 3, 0, 999, 10, 0, 0},                      // the range's ends are accepted
      {"9 9 9 Enter", 3, 0, 999, 10, 999, 0},
      {"1 2 3 4 5 6 7 8 9 1 Enter", 9, 0, 999999999, 0, 123456789, 1},
      {"LeftUp", 2, 1, 31, 17, 17, 0},  // the mouse's buttons: Enter and Esc
      {"3 RightUp", 2, 1, 31, 17, std::nullopt, 0},
  };
  for (const AskCase& c : cases) {
    UseKeys(c.keys);
    MouseInit(0x55);
    const int window = OpenWindow();
    EXPECT_EQ(AskNumber(window, 0, kFieldColumn, c.width, c.minimum, c.maximum, c.initial),
              c.result)
        << c.keys;
    EXPECT_EQ(frontend_->Beeps(), c.beeps) << c.keys;
    EXPECT_TRUE(frontend_->ScriptFinished()) << c.keys;
    WindowClose(window);
  }
}

TEST_F(NumberFieldTest, AFixedRangeReturnsTheInitialValueWithoutAsking) {
  UseKeys("7 Enter");
  const int window = OpenWindow();
  const platform::ScreenRecord before = Screen();
  EXPECT_EQ(AskNumber(window, 0, kFieldColumn, 2, 5, 5, 42), 42);
  EXPECT_TRUE(Screens().empty());  // no key was asked for
  EXPECT_EQ(Screen().cells, before.cells);
}

TEST_F(NumberFieldTest, FieldShowsTheInitialValueUntilTheFirstDigit) {
  UseKeys("Backspace 4 2 Backspace Enter");
  const int window = OpenWindow();
  int value = -1;
  EXPECT_EQ(EditNumber(window, 0, kFieldColumn, 3, value, 57), kNumberEntered);
  EXPECT_EQ(value, 4);
  ASSERT_EQ(Screens().size(), 5u);
  const char* const shown[] = {"57 ", "57 ", "4  ", "42 ", "4  "};
  const int cursor[] = {0, 0, 1, 2, 1};
  for (std::size_t i = 0; i < Screens().size(); ++i) {
    EXPECT_EQ(FieldText(Screens()[i], 3), shown[i]) << i;
    EXPECT_EQ(Screens()[i].cursorRow, kScreenRow) << i;
    EXPECT_EQ(Screens()[i].cursorColumn, kScreenColumn + cursor[i]) << i;
  }
  // The field in bright white on brown, the window's text around it untouched.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(AttributeAt(kScreenRow, kScreenColumn + i), 0x6F);
  EXPECT_EQ(AttributeAt(kScreenRow, kScreenColumn - 1), 0x70);
  EXPECT_EQ(AttributeAt(kScreenRow, kScreenColumn + 3), 0x70);
}

TEST_F(NumberFieldTest, EscLeavesTheValueUntouched) {
  UseKeys("8 Esc");
  const int window = OpenWindow();
  int value = -1;
  EXPECT_EQ(EditNumber(window, 0, kFieldColumn, 2, value, 3), kNumberEscaped);
  EXPECT_EQ(value, -1);
}

TEST_F(NumberFieldTest, FieldRowIsKeptInsideTheWindow) {
  // Asked for row 1 of a one-row window, the field stands on row 0.
  UseKeys("Enter");
  const int window = OpenWindow();
  int value = 0;
  EditNumber(window, 1, kFieldColumn, 2, value, 12);
  ASSERT_EQ(Screens().size(), 1u);
  EXPECT_EQ(FieldText(Screens()[0], 2), "12");
  EXPECT_EQ(value, 12);
}

TEST_F(NumberFieldTest, OutOfRangeAsksAgainUnderTheWindowUntilTheNextEntry) {
  UseKeys("3 1 Enter 2 Enter");
  const int window = OpenWindow();
  EXPECT_EQ(AskNumber(window, 0, kFieldColumn, 2, 1, 30, 15), 2);
  ASSERT_EQ(Screens().size(), 5u);
  const std::string message = " Out of Range, Rekey ";
  // Centred on the bottom frame row: column left + (L - length + 3) / 2, L = 28.
  const int messageColumn = kLeft + (28 - static_cast<int>(message.size()) + 3) / 2;
  EXPECT_EQ(Screens()[2].RowText(kBottom).find("Out of Range"), std::string::npos);
  const platform::ScreenRecord& again = Screens()[3];  // waiting for the 2
  EXPECT_EQ(Bytes(again, kBottom, messageColumn, static_cast<int>(message.size())), message);
  EXPECT_EQ(again.AttributeAt(kBottom, messageColumn), 0x6E);
  EXPECT_EQ(FieldText(again, 2), "15");            // the initial value again
  EXPECT_EQ(again.CharacterAt(kTop, kLeft), 213);  // still the double-line frame
  // After the next entry the frame is redrawn in single lines, the message gone.
  EXPECT_EQ(Screen().RowText(kBottom).find("Out of Range"), std::string::npos);
  EXPECT_EQ(Screen().CharacterAt(kTop, kLeft), 218);
  EXPECT_EQ(Screen().CharacterAt(kBottom, kRight), 217);
}

// A calendar stand-in: a day in a month of a settable length, with every move logged.
struct FakeCalendar {
  static inline std::vector<int> moves;  // the moves by their values
  static inline int day = 10;
  static inline int length = 30;
  static void Move(DayMove direction) {
    moves.push_back(static_cast<int>(direction));
    if (direction == DayMove::kDown) day += 7;
    if (direction == DayMove::kUp) day -= 7;
    if (direction == DayMove::kRight) ++day;
    if (direction == DayMove::kLeft) --day;
    if (day > length) {  // into a shorter next month
      day -= length;
      length = 28;
    }
  }
  static int Day() { return day; }
  static int Length() { return length; }
  static void Reset(int startDay, int monthLength) {
    moves.clear();
    day = startDay;
    length = monthLength;
  }
};

constexpr CalendarHook kFake{FakeCalendar::Move, FakeCalendar::Day, FakeCalendar::Length};

struct CalendarCase {
  std::string_view keys;
  std::optional<int> result;
  std::vector<int> moves;
};

TEST_F(NumberFieldTest, CalendarArrowsWalkTheDayAndEnterTakesIt) {
  const CalendarCase cases[] = {
      {"Enter", 10, {0}},
      {"Up Right Down Left Enter", 10, {0, 1, 2, 3, 4}},
      {"Down Down Enter", 24, {0, 3, 3}},
      {"Down 5 Enter", 5, {0, 3}},  // typed digits win over the walked day
      {"Home F1 Enter", 10, {0}},   // other extended keys move nothing
      {"MouseMove 0 1 LeftUp", 17, {0, 3}},
      {"MouseMove -1 0 RightUp", std::nullopt, {0, 4}},
  };
  for (const CalendarCase& c : cases) {
    FakeCalendar::Reset(10, 31);
    UseKeys(c.keys);
    MouseInit(0x55);
    const int window = OpenWindow();
    EXPECT_EQ(AskNumber(window, 0, kFieldColumn, 2, 10, kFake), c.result) << c.keys;
    EXPECT_EQ(FakeCalendar::moves, c.moves) << c.keys;
    WindowClose(window);
  }
}

TEST_F(NumberFieldTest, CalendarRangeFollowsTheMonthTheArrowsReached) {
  // From 27 of a 30-day month Down reaches 4 of a 28-day month, so 29 is refused,
  // though it was a day of the month the field opened on.
  FakeCalendar::Reset(27, 30);
  UseKeys("Down 2 9 Enter 1 Enter");
  const int window = OpenWindow();
  EXPECT_EQ(AskNumber(window, 0, kFieldColumn, 2, 27, kFake), 1);
  EXPECT_TRUE(frontend_->ScriptFinished());
  EXPECT_TRUE(Screens()[4].Contains("Out of Range, Rekey"));
}

TEST_F(NumberFieldTest, EnterTakesTheDayTheFieldShows) {
  // Digits typed and then an arrow: the calendar writes the new day over the field,
  // and that day is what Enter takes.
  FakeCalendar::Reset(10, 31);
  UseKeys("2 Down Enter");
  int window = OpenWindow();
  EXPECT_EQ(AskNumber(window, 0, kFieldColumn, 2, 10, kFake), 17);
  WindowClose(window);

  // Asked again after a refused number, the field shows the walked day, and Enter at
  // once takes it rather than the initial value, which the new month lacks.
  FakeCalendar::Reset(27, 30);
  UseKeys("Down 3 1 Enter Enter");
  window = OpenWindow();
  EXPECT_EQ(AskNumber(window, 0, kFieldColumn, 2, 27, kFake), 4);
  EXPECT_TRUE(frontend_->ScriptFinished());
}

}  // namespace
}  // namespace solunex::ui
