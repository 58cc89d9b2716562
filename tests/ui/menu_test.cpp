#include "ui/menu.h"

#include <vector>

#include "platform/keys.h"
#include "ui_fixture.h"

namespace solunex::ui {
namespace {

constexpr int kItem = 0x70;
constexpr int kFrame = 0x6E;
constexpr int kHighlight = 0x4E;

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MenuColours(kItem, kFrame, kHighlight);
  }
  // A menu at 2,10 of the given items in box style 1.
  int Create(const std::vector<const char*>& items, int style = 1, std::string_view title = "") {
    return MenuCreate(2, 10, title, static_cast<int>(items.size()), items.data(), style);
  }
  // The items drawn in the highlight attribute (first cell of each text row of a
  // framed menu at 2,10).
  static std::vector<int> Highlighted(int count) {
    std::vector<int> items;
    for (int item = 0; item < count; ++item)
      if (AttributeAt(3 + item, 11) == kHighlight) items.push_back(item);
    return items;
  }
};

// One, separator, #Two, Three, Four, #Five.
const std::vector<const char*> kMixed = {"One", "-", "#Two", "Three", "Four", "#Five"};

TEST_F(MenuTest, WidthsFromTheLongestItem) {
  struct Case {
    std::vector<const char*> items;
    int style;
    int width;  // inside the frame
  };
  const std::string item35(35, 'x');
  const std::string item15(15, 'y');
  const Case cases[] = {
      {{"A", "Bb"}, 1, 20},
      {{"Short", item35.c_str()}, 1, 40},
      {{item15.c_str()}, 3, 20},
      {{"A", "Bb"}, 0, 20},
  };
  for (const Case& c : cases) {
    FillPattern();
    const platform::ScreenRecord before = Screen();
    const int menu = Create(c.items, c.style);
    ASSERT_EQ(menu, 0);
    const int window = MenuWindow(menu);
    EXPECT_EQ(WindowColumns(window), c.width);
    EXPECT_EQ(WindowRows(window), static_cast<int>(c.items.size()));
    const int framed = c.style != 0;
    // The display text fills the row exactly: " B. " and the padded item.
    const std::string second = TextAt(2 + framed + c.items.size() - 1, 10 + framed, c.width);
    EXPECT_EQ(second.substr(0, 4), c.items.size() == 2 ? " B. " : " A. ");
    EXPECT_EQ(second.back(), ' ');
    EXPECT_EQ(AttributeAt(2 + framed, 10 + framed + c.width - 1), kItem);
    MenuClose(menu);
    EXPECT_EQ(Screen().cells, before.cells) << c.width;
    EXPECT_EQ(MenuWindow(menu), -1);
  }
}

TEST_F(MenuTest, ItemsSeparatorsHashItemsAndTitle) {
  const std::string title = "\xB9 Solunex \xCC";
  const int menu = Create(kMixed, 3, title);
  // Window 2,10 to 9,31: L = 19, title column 10 + (19 - 11 + 3) / 2 = 15.
  EXPECT_EQ(TextAt(2, 13, 15), "\xCD\xCD" + title + "\xCD\xCD");
  EXPECT_EQ(AttributeAt(2, 16), kFrame);
  EXPECT_EQ(TextAt(3, 11, 20), " A. One             ");
  EXPECT_EQ(TextAt(4, 10, 22), "\xCC" + std::string(20, '\xCD') + "\xB9");
  EXPECT_EQ(AttributeAt(4, 15), kFrame);
  EXPECT_EQ(TextAt(5, 11, 20), " C. Two             ");
  EXPECT_EQ(TextAt(8, 11, 20), " F. Five            ");
  EXPECT_EQ(AttributeAt(8, 11), kItem);
  EXPECT_TRUE(Highlighted(6).empty());  // nothing highlighted before the first run
  // Shadow: right band and bottom band in 07h.
  EXPECT_EQ(AttributeAt(3, 32), 0x07);
  EXPECT_EQ(AttributeAt(10, 12), 0x07);
  MenuClose(menu);

  // Without a frame "-" is an ordinary item.
  const int plain = MenuCreate(2, 10, "ignored", 2, std::vector<const char*>{"-x", "y"}.data(), 0);
  EXPECT_EQ(TextAt(2, 10, 20), " A. -x              ");
  UseKeys("a");
  EXPECT_EQ(MenuRun(plain, 1), 0);
}

struct RunCase {
  std::string_view keys;
  int start;
  int result;
};

TEST_F(MenuTest, ArrowsWrapAndSkipWhatCannotBeChosen) {
  const RunCase cases[] = {
      {"Enter", 0, 0},
      {"Up Enter", 0, 4},       // from the first to the last choosable
      {"Up Down Enter", 0, 0},  // from the last round to the first
      {"Down Enter", 0, 3},     // over the separator and "#Two"
      {"Down Up Enter", 0, 0},
      {"Down Down Enter", 0, 4},
      {"Enter", 1, 3},                       // a start on a separator moves forward
      {"Left Right Home PgDn Enter", 3, 3},  // ignored outside left/right mode
      {"MouseMove 0 1 Enter", 0, 3},
      {"Down LeftUp", 0, 3},  // a left release chooses like Enter
      {"Down RightUp", 0, -1},
  };
  for (const RunCase& c : cases) {
    const int menu = Create(kMixed);
    UseKeys(c.keys);
    MouseInit(0x55);
    EXPECT_EQ(MenuRun(menu, c.start), c.result) << c.keys;
    if (c.result >= 0) {
      EXPECT_EQ(Highlighted(6), std::vector<int>{c.result}) << c.keys;
    }
    EXPECT_TRUE(frontend_->ScriptFinished()) << c.keys;
    MenuClose(menu);
  }
}

TEST_F(MenuTest, LettersChooseInEitherCase) {
  const RunCase cases[] = {
      {"d", 0, 3},
      {"D", 0, 3},
      {"a", 4, 0},
      {"b c f Enter", 0, 0},        // separator and "#" labels choose nothing
      {"z 7 Space . Enter", 3, 3},  // keys that mean nothing
      {"Ctrl+A Enter", 4, 4},       // code 1 is not the mark of an item that cannot be chosen
  };
  for (const RunCase& c : cases) {
    const int menu = Create(kMixed);
    UseKeys(c.keys);
    EXPECT_EQ(MenuRun(menu, c.start), c.result) << c.keys;
    EXPECT_EQ(Highlighted(6), std::vector<int>{c.result}) << c.keys;
    MenuClose(menu);
  }
  EXPECT_EQ(frontend_->Beeps(), 0);
}

TEST_F(MenuTest, EscapeLeavesTheMenuShownWithNothingHighlighted) {
  const int menu = Create(kMixed);
  UseKeys("Down Esc");
  EXPECT_EQ(MenuRun(menu, 0), -1);
  EXPECT_TRUE(Highlighted(6).empty());
  EXPECT_EQ(TextAt(6, 11, 20), " D. Three           ");
  EXPECT_EQ(OpenWindowCount(), 1);
  EXPECT_TRUE(platform::CursorVisible());
  // Run again: the highlight comes back at the start item.
  UseKeys("Enter");
  EXPECT_EQ(MenuRun(menu, 4), 4);
  EXPECT_EQ(Highlighted(6), std::vector<int>{4});
}

TEST_F(MenuTest, TheCursorIsHiddenWhileTheMenuWaits) {
  const int menu = Create(kMixed);
  UseKeys("Down Enter");
  MenuRun(menu, 0);
  ASSERT_FALSE(frontend_->Records().empty());
  EXPECT_FALSE(frontend_->Records().front().cursorVisible);
  EXPECT_EQ(frontend_->Records().front().AttributeAt(3, 11), kHighlight);
  EXPECT_TRUE(platform::CursorVisible());
}

TEST_F(MenuTest, AutomaticModeChoosesWithoutWaiting) {
  const RunCase cases[] = {
      {"", kMenuAutomatic + 3, 3},
      {"", kMenuAutomatic + 1, 3},  // B and C cannot be chosen: the next letter
      {"", kMenuAutomatic + 5, 0},  // from the last letters round to A
      {"", kMenuAutomatic + 0, 0},
  };
  for (const RunCase& c : cases) {
    const int menu = Create(kMixed);
    UseKeys("");
    EXPECT_EQ(MenuRun(menu, c.start), c.result) << c.start;
    EXPECT_TRUE(frontend_->Records().empty()) << c.start;  // no key was asked for
    EXPECT_EQ(Highlighted(6), std::vector<int>{c.result}) << c.start;
    MenuClose(menu);
  }
}

TEST_F(MenuTest, LeftRightMode) {
  struct Case {
    std::string_view keys;
    int start;
    int result;
    int current;  // the item highlighted afterwards
  };
  const Case cases[] = {
      {"Left", -1, kMenuLeft, 0},
      {"Down Right", -1, kMenuRight, 3},
      {"MouseMove -5 3", -1, kMenuLeft, 0},  // horizontal motion beats vertical
      {"Down Enter", -4, 4, 4},              // -(3 + 1) starts at item 3
      {"Esc", -1, -1, -1},
  };
  for (const Case& c : cases) {
    const int menu = Create(kMixed);
    UseKeys(c.keys);
    MouseInit(0x55);
    EXPECT_EQ(MenuRun(menu, c.start), c.result) << c.keys;
    EXPECT_EQ(MenuCurrent(menu), c.current) << c.keys;
    if (c.current >= 0) {
      EXPECT_EQ(Highlighted(6), std::vector<int>{c.current}) << c.keys;
    }
    MenuClose(menu);
    EXPECT_EQ(MenuCurrent(menu), -1);
  }
}

TEST_F(MenuTest, AMenuWithNothingToChooseDoesNotHang) {
  const int menu = Create({"-", "#Nothing", "-"});
  UseKeys("Down Up Enter a b Esc");
  EXPECT_EQ(MenuRun(menu, 0), -1);
  EXPECT_TRUE(frontend_->ScriptFinished());
  EXPECT_TRUE(Highlighted(3).empty());
  UseKeys("");
  EXPECT_EQ(MenuRun(menu, kMenuAutomatic), -1);
  EXPECT_TRUE(frontend_->Records().empty());
}

TEST_F(MenuTest, LimitsOfTheMenuTable) {
  std::vector<int> handles;
  for (int i = 0; i < kMaxMenus; ++i) handles.push_back(Create({"x"}, 0));
  EXPECT_EQ(handles.back(), kMaxMenus - 1);
  const platform::ScreenRecord full = Screen();
  EXPECT_EQ(Create({"x"}), -1);  // an eleventh menu
  EXPECT_EQ(Screen().cells, full.cells);
  for (const int handle : handles) MenuClose(handle);

  const std::vector<const char*> many(kMaxMenuItems + 1, "item");
  EXPECT_EQ(Create(many), -1);
  EXPECT_EQ(Create({}), -1);
  const std::vector<const char*> most(kMaxMenuItems, "item");
  EXPECT_EQ(Create(most, 0), 0);
  MenuClose(0);

  // Without a window to show it, no menu is made and the slot stays free.
  std::vector<int> windows;
  for (int i = 0; i < kMaxWindows; ++i) windows.push_back(WindowOpen(0, 0, 0, 0, 0));
  EXPECT_EQ(Create({"x"}), -1);
  WindowClose(windows.back());
  EXPECT_EQ(Create({"x"}), 0);
  EXPECT_EQ(MenuRun(5, 0), -1);  // a handle that names no menu
}

TEST_F(MenuTest, ColoursInColourAndMonochrome) {
  ResetMenus();  // the colours at load
  int menu = Create({"One", "Two"});
  UseKeys("Enter");
  MenuRun(menu, 1);
  EXPECT_EQ(AttributeAt(3, 11), 0x1F);
  EXPECT_EQ(AttributeAt(4, 11), 0x31);
  EXPECT_EQ(AttributeAt(2, 10), 0x71);
  MenuClose(menu);

  platform::SetVideoMode(platform::kMonochromeTextMode);
  ResetScreenState();
  MenuColours(0x70, 0x6E, 0x4E);
  menu = Create({"One", "Two"});
  UseKeys("Enter");
  MenuRun(menu, 1);
  EXPECT_EQ(AttributeAt(3, 11), 0x70);
  EXPECT_EQ(AttributeAt(4, 11), 0x0F);  // the highlight stays distinct
  EXPECT_EQ(AttributeAt(2, 10), 0x0F);
}

}  // namespace
}  // namespace solunex::ui
