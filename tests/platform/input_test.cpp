/*
 * Plays scripted keys, mouse moves and breaks into the global input calls and checks what a
 * program reads back. ParseKeyScript turns text into events, a HeadlessFrontend hands them out,
 * and SetFrontend connects it to calls such as ReadKeyByte and WaitForInput. That state outlives a
 * test, so the fixture resets it on both sides.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/headless_frontend.h"
#include "platform/key_script.h"
#include "platform/keys.h"

namespace solunex::platform {
namespace {

using Kind = ScriptEvent::Kind;

TEST(KeyScript, NamesTextAndMouse) {
  // Quoted text gives one key per character, and a # inside quotes is a key, while a bare # drops
  // the rest of its line. Ctrl+C is the plain key 3, distinct from Break.
  const KeyScript script =
      ParseKeyScript("Down Enter Esc Alt+X Ctrl+Left F10 \"Ab c\" q # a comment\n"
                     "MouseMove -2 3 LeftUp RightUp MiddleUp Break Ctrl+C \"#\" #");
  ASSERT_EQ(script.error, "");
  const std::vector<ScriptEvent> expected = {
      {Kind::kExtendedKey, scan::kDown},     {Kind::kKey, 13},
      {Kind::kKey, 27},                      {Kind::kExtendedKey, scan::kAltX},
      {Kind::kExtendedKey, scan::kCtrlLeft}, {Kind::kExtendedKey, scan::kF10},
      {Kind::kKey, 'A'},                     {Kind::kKey, 'b'},
      {Kind::kKey, ' '},                     {Kind::kKey, 'c'},
      {Kind::kKey, 'q'},                     {Kind::kMouseMove, 0, -2, 3},
      {Kind::kMouseRelease, 4},              {Kind::kMouseRelease, 16},
      {Kind::kMouseRelease, 64},             {Kind::kBreak, 0},
      {Kind::kKey, 3},                       {Kind::kKey, '#'},
  };
  EXPECT_EQ(script.events, expected);
}

TEST(KeyScript, ReportsWhatItCannotRead) {
  EXPECT_NE(ParseKeyScript("Down Dwn").error, "");
  EXPECT_NE(ParseKeyScript("\"open").error, "");
  EXPECT_NE(ParseKeyScript("MouseMove 1").error, "");
  EXPECT_NE(ParseKeyScript("MouseMove a b").error, "");
}

class HeadlessInput : public ::testing::Test {
 protected:
  void SetUp() override { ResetInput(); }
  void TearDown() override {
    // The frontend was a local of the test body and is already destroyed here, so the global
    // pointer goes first.
    SetFrontend(nullptr);
    ResetInput();
  }
};

TEST_F(HeadlessInput, DeliversOneItemPerWaitAndRecordsTheScreen) {
  HeadlessFrontend frontend(ParseKeyScript("a Up").events);
  SetFrontend(&frontend);
  EXPECT_EQ(ReadKeyByte(), 'a');
  EXPECT_EQ(frontend.RecordCount(), 1u);
  EXPECT_TRUE(KeyWaiting());
  // An extended key takes two reads, a zero and then its scan code, yet counts as one item: the
  // record count below is 2, not 3.
  EXPECT_EQ(ReadKeyByte(), 0);
  EXPECT_EQ(ReadKeyByte(), scan::kUp);
  EXPECT_EQ(frontend.RecordCount(), 2u);
  EXPECT_TRUE(frontend.ScriptFinished());
  // After the script: Esc, as often as the program asks, then the run is ended.
  for (int i = 0; i < HeadlessFrontend::kEscapesAfterScript; ++i)
    ASSERT_EQ(ReadKeyByte(), key::kEscape);
  EXPECT_THROW(ReadKeyByte(), QuitRequest);
}

int lastMask = 0;
void StoreMask(int mask) { lastMask = mask; }

TEST_F(HeadlessInput, MouseCellsBecomeMickeysAtTheRatio) {
  HeadlessFrontend frontend(ParseKeyScript("MouseMove 1 -2 LeftUp").events);
  SetFrontend(&frontend);
  ASSERT_TRUE(MouseReset());
  // 0x55 is 1 + 4 + 16 + 64, so it includes the three release masks that the script parser gives.
  MouseInstallHandler(0x55, StoreMask);
  MouseSetRatio(48, 48);
  WaitForInput();
  EXPECT_EQ(lastMask, mouse_event::kMoved);
  int h, v;
  MouseMotion(h, v);
  EXPECT_EQ(h, 48);  // one cell of 8 pixels at 48 mickeys per 8 pixels
  EXPECT_EQ(v, -96);
  // Reading the motion clears the counts, so a second read without a new move gives 0.
  MouseMotion(h, v);
  EXPECT_EQ(h, 0);
  WaitForInput();
  EXPECT_EQ(lastMask, mouse_event::kLeftReleased);
  // Events outside the handler's mask are not passed on.
  MouseInstallHandler(0, StoreMask);
  // Cleared because it still holds the left release, which would hide whether the handler ran.
  lastMask = 0;
  PostMouseButtonRelease(mouse_event::kRightReleased);
  EXPECT_EQ(lastMask, 0);
}

TEST_F(HeadlessInput, MotionCountsHoldAtTheRangeOfInt) {
  SetMousePresent(true);
  ASSERT_TRUE(MouseReset());
  MouseSetRatio(48, 48);
  // Each post scales by 48 / 8 = 6, so even one exceeds int; the counts must clamp, not wrap.
  for (int i = 0; i < 2; ++i) PostMouseMotion(INT_MAX, INT_MIN);
  int h = 0, v = 0;
  MouseMotion(h, v);
  EXPECT_EQ(h, INT_MAX);
  EXPECT_EQ(v, INT_MIN);
  PostMouseMotion(-3, 3);  // and small motion still truncates toward zero
  MouseMotion(h, v);
  EXPECT_EQ(h, -18);
  EXPECT_EQ(v, 18);
  SetMousePresent(false);
}

TEST_F(HeadlessInput, BreakOutsideTheChartEndsTheRun) {
  HeadlessFrontend frontend(ParseKeyScript("Break Break").events);
  SetFrontend(&frontend);
  // This throw uses up the first Break. With a handler installed, the second becomes a flag that
  // TakeUserBreak returns once and clears.
  EXPECT_THROW(KeyWaiting(), QuitRequest);
  SetBreakHandlerInstalled(true);
  KeyWaiting();
  EXPECT_TRUE(TakeUserBreak());
  EXPECT_FALSE(TakeUserBreak());
  SetBreakHandlerInstalled(false);
}

}  // namespace
}  // namespace solunex::platform
