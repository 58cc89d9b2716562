#include "ui/input.h"

#include "platform/keys.h"
#include "ui_fixture.h"

namespace solunex::ui {
namespace {

using platform::scan::kDown;
using platform::scan::kLeft;
using platform::scan::kRight;
using platform::scan::kUp;

class InputTest : public UiTest {
 protected:
  void WithMouse(std::string_view script) {
    UseKeys(script);
    MouseInit(0x55);
    ASSERT_TRUE(MousePresent());
  }
};

struct KeyCase {
  std::string_view script;
  int key;
  bool extended;
};

TEST_F(InputTest, KeysAndMouseActionsAsMenusReadThem) {
  const KeyCase cases[] = {
      {"a", 'a', false},
      {"Enter", 13, false},
      {"Down", kDown, true},
      {"F10", platform::scan::kF10, true},
      {"MouseMove 1 0", kRight, true},  // one cell of motion is one arrow
      {"MouseMove 0 -1", kUp, true},
      {"MouseMove 0 2", kDown, true},
      {"MouseMove -5 3", kLeft, true},  // horizontal motion wins
      {"MouseMove 1 -4", kRight, true},
      {"LeftUp", 13, false},
      {"RightUp", 27, false},
      {"MiddleUp q", 'q', false},  // the middle button means nothing
      {"Down LeftUp", kDown, true},
  };
  for (const KeyCase& c : cases) {
    WithMouse(c.script);
    EXPECT_EQ(ReadKey(true), c.key) << c.script;
    EXPECT_EQ(LastKeyExtended(), c.extended) << c.script;
  }
}

TEST_F(InputTest, AReleaseAfterAnArrowIsAPlainEnter) {
  WithMouse("Down LeftUp");
  EXPECT_EQ(ReadKey(true), kDown);
  EXPECT_EQ(ReadKey(true), 13);
  EXPECT_FALSE(LastKeyExtended());
}

TEST_F(InputTest, SmallMotionsAddUpWithinOneRead) {
  WithMouse("MouseMove 2 0 MouseMove 2 0 MouseMove 0 -2 MouseMove 0 -2 x");
  MouseSetRatio(8, 8);  // 8 mickeys a cell: one move of 2 cells is not enough
  EXPECT_EQ(ReadKey(true), kRight);
  EXPECT_EQ(ReadKey(true), kUp);  // a new read starts from nothing
  EXPECT_EQ(ReadKey(true), 'x');
}

TEST_F(InputTest, MotionIsIgnoredWhenNotAskedFor) {
  WithMouse("MouseMove 3 3 LeftUp");
  EXPECT_EQ(ReadKey(false), 13);
}

TEST_F(InputTest, TheKeyboardWinsOverTheMouseInOnePass) {
  WithMouse("");
  platform::PostMouseButtonRelease(platform::mouse_event::kLeftReleased);
  platform::PostKey('z');
  EXPECT_EQ(ReadKey(true), 'z');
  EXPECT_EQ(MouseEventMask(), 0);  // the release was read and cleared
}

TEST_F(InputTest, MouseEventMaskAndInit) {
  WithMouse("");
  platform::PostMouseButtonRelease(platform::mouse_event::kRightReleased);
  EXPECT_EQ(MouseEventMask(), platform::mouse_event::kRightReleased);
  ClearMouseEvent();
  EXPECT_EQ(MouseEventMask(), 0);
  MouseInit(0);  // as at exit: no events are passed on any more
  platform::PostMouseButtonRelease(platform::mouse_event::kLeftReleased);
  EXPECT_EQ(MouseEventMask(), 0);

  UseKeys("LeftUp a", false);
  MouseInit(0x55);
  EXPECT_FALSE(MousePresent());
  EXPECT_EQ(ReadKey(true), 'a');
}

}  // namespace
}  // namespace solunex::ui
