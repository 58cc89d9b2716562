#include "locations/text_field.h"

#include "locations/message.h"
#include "platform/keys.h"
#include "ui/ui_fixture.h"

namespace solunex::locations {
namespace {

const char* const kTemplate = "....................";
// The name dialogue's window and field: rows 11-13, columns 10-70, field at 0, 36.
constexpr int kFieldRow = 12;
constexpr int kFieldColumn = 10 + 1 + 36;

class TextFieldTest : public ui::UiTest {
 protected:
  struct Entry {
    int result;
    std::string text;
  };

  Entry Edit(std::string_view keys) {
    UseKeys(keys);
    ui::MouseInit(0x55);
    ui::SetAttributes(0x70, 0x3F);
    const int window = ui::WindowOpen(11, 10, 13, 70, 1);
    Entry entry;
    entry.text = "not written";
    entry.result = EditText(window, 0, 36, 20, entry.text, kTemplate);
    atEnd_ = Screen();
    ui::WindowClose(window);
    return entry;
  }

  // The screen when the entry ended, the window still open.
  platform::ScreenRecord atEnd_;
};

// The code-page-437 bytes of columns [column, column + length) of a row.
std::string Cells(const platform::ScreenRecord& screen, int row, int column, int length) {
  std::string text;
  for (int i = column; i < column + length; ++i)
    text += static_cast<char>(screen.CharacterAt(row, i));
  return text;
}

struct EditCase {
  std::string_view keys;
  int result;
  std::string_view text;
  int beeps;
};

TEST_F(TextFieldTest, KeysEditTheTextAsTheyShould) {
  const EditCase cases[] = {
      {"\"Ward\" Enter", kTextEntered, "Ward", 0},
      {"\"abcdefghijklmnopqrstu\" Enter", kTextEntered, "abcdefghijklmnopqrst", 1},
      {"Enter", kTextEntered, kTemplate, 0},
      {"Right Right X Enter", kTextEntered, "..X.................", 0},
      {"Tab Enter", kTextEntered, kTemplate, 1},
      {"\"ab\" Tab Enter", kTextEntered, "ab", 1},
      {"\"Ab\" Down", platform::scan::kDown, "Ab", 0},
      {"\"ab\" Alt+D Enter", kTextEntered, kTemplate, 0},
      {"\"abc\" Alt+X d Enter", kTextEntered, "d", 0},
      {"\"ab\" Esc", kTextEscaped, "ab", 0},
      {"Esc", kTextEscaped, kTemplate, 0},
      // Backspace only takes back the last character.
      {"\"abc\" Backspace Enter", kTextEntered, "ab", 0},
      {"\"abc\" Left Backspace Enter", kTextEntered, "abc", 1},
      {"Backspace Enter", kTextEntered, "", 1},  // clears the template, then has nothing
      // Left and Right first: the template stays and is edited in place.
      {"Right Backspace Enter", kTextEntered, kTemplate, 1},
      {"\"abc\" Left Left Z Enter", kTextEntered, "aZc", 0},
      {"\"abc\" Left Left Ins X Enter", kTextEntered, "aXbc", 0},
      {"\"abc\" Left Left Ins X Ins Y Enter", kTextEntered, "aXYc", 0},
      {"\"abcdefghijklmnopqrst\" Left Left Ins X Enter", kTextEntered, "abcdefghijklmnopqrXs", 0},
      {"\"abc\" Left Left Del Enter", kTextEntered, "ac", 0},
      {"\"abc\" Del Right Enter", kTextEntered, "abc", 0},
      {"Left \"ab\" Left Left Left Enter", kTextEntered, "ab..................", 0},
      {"\"ab\" F1 Ctrl+Left Enter", kTextEntered, "ab", 0},  // other extended keys: nothing
      {"\"ab\" Ctrl+A Enter", kTextEntered, "ab", 1},
      {"\"ab\" Alt+Q", platform::scan::kAltQ, "ab", 0},
      {"Home", platform::scan::kHome, kTemplate, 0},
      {"\"a\" PgDn", platform::scan::kPageDown, "a", 0},
      {"LeftUp", kTextEntered, kTemplate, 0},
      {"\"a\" RightUp", kTextEscaped, "a", 0},
      {"\"a\" MouseMove 3 0 Enter", kTextEntered, "a", 0},  // movement is not a key here
  };
  for (const EditCase& c : cases) {
    const Entry entry = Edit(c.keys);
    EXPECT_EQ(entry.result, c.result) << c.keys;
    EXPECT_EQ(entry.text, c.text) << c.keys;
    EXPECT_EQ(frontend_->Beeps(), c.beeps) << c.keys;
    EXPECT_TRUE(frontend_->ScriptFinished()) << c.keys;
  }
}

TEST_F(TextFieldTest, TheFieldShowsTheTextAndFullStopsInYellowOnRed) {
  const Entry entry = Edit("\"abcd\" Left Left Del Enter");
  EXPECT_EQ(entry.text, "abd");
  EXPECT_EQ(Cells(atEnd_, kFieldRow, kFieldColumn, 20), "abd.................");
  for (int column = kFieldColumn; column < kFieldColumn + 20; ++column)
    EXPECT_EQ(atEnd_.AttributeAt(kFieldRow, column), 0x4E) << column;
  // The window's own text around the field keeps its colour.
  EXPECT_EQ(atEnd_.AttributeAt(kFieldRow, kFieldColumn + 20), 0x70);

  // The template is shown when the field opens, the cursor at its start; it follows
  // the typing and the arrows.
  const auto& screens = frontend_->Records();
  ASSERT_GE(screens.size(), 8u);
  EXPECT_EQ(Cells(screens[0], kFieldRow, kFieldColumn, 20), kTemplate);
  EXPECT_EQ(screens[0].cursorColumn, kFieldColumn);
  EXPECT_EQ(Cells(screens[1], kFieldRow, kFieldColumn, 20), "a...................");
  EXPECT_EQ(screens[4].cursorColumn, kFieldColumn + 4);
  EXPECT_EQ(screens[6].cursorColumn, kFieldColumn + 2);
  EXPECT_EQ(screens[7].cursorRow, kFieldRow);
  EXPECT_EQ(screens[7].cursorColumn, kFieldColumn + 2);  // Del keeps the position
}

TEST_F(TextFieldTest, InsertModeShowsABlockCursorOnlyWhileOn) {
  UseKeys("Ins");
  const int window = ui::WindowOpen(11, 10, 13, 70, 1);
  std::string text;
  // The script ends after Ins: the headless frontend then presses Esc.
  EXPECT_EQ(EditText(window, 0, 36, 20, text, kTemplate), kTextEscaped);
  EXPECT_EQ(platform::CursorStartLine(), 6);  // back to the normal shape
  EXPECT_EQ(platform::CursorEndLine(), 7);
  ui::WindowClose(window);
}

TEST_F(TextFieldTest, AMessageIsCentredOnRowsElevenToThirteenAndReturnsTheKey) {
  FillPattern();
  const platform::ScreenRecord before = Screen();
  struct MessageCase {
    std::string_view keys;
    int key;
  };
  const MessageCase cases[] = {
      {"a", 'a'},     {"Enter", 13},   {"Down", platform::scan::kDown},
      {"LeftUp", 13}, {"RightUp", 27}, {"MouseMove 0 5 q", 'q'},
  };
  const std::string message = "Do you wish to 'A'dd, 'D'elete or 'Q'uit?";  // 41
  for (const MessageCase& c : cases) {
    UseKeys(c.keys);
    ui::MouseInit(0x55);
    EXPECT_EQ(ShowMessage(message), c.key) << c.keys;
    EXPECT_EQ(Screen().cells, before.cells) << c.keys;  // the message is gone
  }
  const platform::ScreenRecord& shown = frontend_->Records().front();
  // Columns (76 - 41) / 2 = 17 to (41 + 80) / 2 = 60, single-line frame.
  EXPECT_EQ(shown.CharacterAt(11, 17), 218);
  EXPECT_EQ(shown.CharacterAt(13, 60), 217);
  EXPECT_EQ(Cells(shown, 12, 18, static_cast<int>(message.size())), message);
}

}  // namespace
}  // namespace solunex::locations
