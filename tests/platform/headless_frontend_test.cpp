#include "platform/headless_frontend.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "support/poll_limit.h"
#include "support/scratch_directory.h"

namespace solunex::platform {
namespace {

using testing::PollLimit;

// Far more polls than any of these scripts needs: reaching it means the run would spin.
constexpr long kPollLimit = 10000;

int lastMask = 0;
void StoreMask(int mask) {
  lastMask = mask;
}

class HeadlessWaits : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetInput();
    ResetVideo();
    lastMask = 0;
  }
  void TearDown() override {
    SetFrontend(nullptr);
    ResetInput();
  }
};

TEST_F(HeadlessWaits, AKeyWaitGivenAMouseEventGoesOnToTheNextItem) {
  // As in a terminal: the mouse event reaches the handler, and a wait that wants a key
  // takes what comes next, here a key or the script's end.
  const struct {
    const char* keys;
    int mask;
    int key;
  } cases[] = {
      {"LeftUp", mouse_event::kLeftReleased, key::kEscape},
      {"RightUp", mouse_event::kRightReleased, key::kEscape},
      {"MiddleUp", mouse_event::kMiddleReleased, key::kEscape},
      {"MouseMove 0 -8", mouse_event::kMoved, key::kEscape},
      {"LeftUp x", mouse_event::kLeftReleased, 'x'},
      {"MouseMove 1 0 RightUp Enter", mouse_event::kRightReleased, key::kEnter},
  };
  for (const auto& c : cases) {
    ResetInput();
    HeadlessFrontend frontend(ParseKeyScript(c.keys).events);
    PollLimit limit(frontend, kPollLimit);
    SetFrontend(&limit);
    ASSERT_TRUE(MouseReset());
    MouseInstallHandler(0x55, StoreMask);
    EXPECT_FALSE(KeyWaiting()) << c.keys;  // the look brings the first item, a mouse event
    int key = 0;
    EXPECT_NO_THROW(key = ReadKeyByte()) << c.keys;
    EXPECT_FALSE(limit.Exceeded()) << c.keys;
    EXPECT_EQ(key, c.key) << c.keys;
    EXPECT_EQ(lastMask, c.mask) << c.keys;
  }
}

TEST_F(HeadlessWaits, AWaitTheScriptCannotSatisfyEndsTheRunAsTheScriptsEndDoes) {
  // A program that only ever wants keys it does not like, given only mouse events.
  HeadlessFrontend frontend(ParseKeyScript("LeftUp MouseMove 3 0 RightUp MiddleUp").events);
  PollLimit limit(frontend, kPollLimit);
  SetFrontend(&limit);
  const auto wantKeysForever = [] {
    for (;;) ReadKeyByte();
  };
  EXPECT_THROW(wantKeysForever(), QuitRequest);
  EXPECT_FALSE(limit.Exceeded());
  // One poll for each item, one for each Esc after them, one that ends the run.
  EXPECT_EQ(frontend.RecordCount(), 4u + HeadlessFrontend::kEscapesAfterScript + 1);
}

TEST_F(HeadlessWaits, KeepsOnlyTheRecordsAndPausesAskedFor) {
  const struct {
    bool keepSet;
    std::size_t keep;
    std::string kept;  // top left characters of the kept records, oldest first
    std::vector<int> pauses;
  } cases[] = {
      {false, 0, "", {}},  // by default none
      {true, 0, "", {}},
      {true, 2, "34", {4, 5}},
      {true, 9, "01234", {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    testing::ScratchDirectory scratch;
    ResetInput();
    HeadlessFrontend frontend(ParseKeyScript("a b c d e").events);
    if (c.keepSet) frontend.KeepLast(c.keep);
    frontend.WriteRecordsTo(scratch.Path());
    SetFrontend(&frontend);
    for (int wait = 0; wait < 5; ++wait) {
      WriteCell(0, 0, {static_cast<std::uint8_t>('0' + wait), 7});
      ReadKeyByte();
      PauseMilliseconds(wait + 1);
    }
    SetFrontend(nullptr);
    std::string kept;
    for (const ScreenRecord& record : frontend.Records())
      kept += static_cast<char>(record.CharacterAt(0, 0));
    EXPECT_EQ(kept, c.kept) << c.keep;
    EXPECT_EQ(std::vector<int>(frontend.Pauses().begin(), frontend.Pauses().end()), c.pauses)
        << c.keep;
    EXPECT_EQ(frontend.RecordCount(), 5u);
    // Each record is still written as it comes, numbered from the first.
    std::ifstream fifth(scratch.Path() / "screen-0005.txt");
    std::string firstRow;
    std::getline(fifth, firstRow);
    EXPECT_EQ(firstRow.substr(0, 1), "4") << c.keep;
    EXPECT_EQ(frontend.WriteError(), "");
  }
}

TEST_F(HeadlessWaits, MotionBeyondTheScriptsRangeMovesAsFarAsItsLimit) {
  // Events made by hand, not parsed: the frontend holds them to the script's range.
  HeadlessFrontend frontend({{ScriptEvent::Kind::kMouseMove, 0, INT_MAX, INT_MIN}});
  SetFrontend(&frontend);
  ASSERT_TRUE(MouseReset());
  MouseSetRatio(8, 8);  // a mickey a pixel
  WaitForInput();
  int h = 0, v = 0;
  MouseMotion(h, v);
  EXPECT_EQ(h, kMouseMoveLimitCells * 8);
  EXPECT_EQ(v, -kMouseMoveLimitCells * 8);
}

}  // namespace
}  // namespace solunex::platform
