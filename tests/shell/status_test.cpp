/*
 * Draws the status screen from a known selection and reads it back as a screen record, checking
 * text, character codes and attributes by row and column. The fixture resets the video, the screen
 * state and the shared selection before each test. The last test checks the clean-up of place
 * names alone, without drawing.
 */
#include "shell/status.h"

#include <gtest/gtest.h>

#include "core/selection.h"
#include "platform/screen_record.h"
#include "platform/video.h"
#include "ui/screen.h"

namespace solunex::shell {
namespace {

class Status : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetVideo();
    ui::ResetScreenState();
    core::Selection& s = core::TheSelection();
    s = core::Selection{};
    s.placeName = "Westerly,Pawcatuck R, RI";
    s.areaName = "Northern Shores";
    // Months count from 0, so 5 gives the June of the banner.
    s.month = 5;
    s.day = 20;
  }
};

TEST_F(Status, LocationBannerShowsDegreesAndZeroPaddedMinutes) {
  struct Case {
    std::int16_t latitude, longitude;
    const char* text;
  };
  // Coordinates hold degrees times 100 plus minutes: 4105 is 41 degrees and 5 minutes, shown as
  // 05.
  const Case cases[] = {
      {4123, 7150, " Located 41°23' N, 71°50' W; Time Zone 5 "},
      {4105, 7205, " Located 41°05' N, 72°05' W; Time Zone 5 "},
  };
  for (const Case& c : cases) {
    core::TheSelection().latitude = c.latitude;
    core::TheSelection().longitude = c.longitude;
    ShowStatus();
    const platform::ScreenRecord screen = platform::CaptureScreen();
    EXPECT_NE(screen.RowText(22).find(c.text), std::string::npos) << screen.RowText(22);
  }
}

TEST_F(Status, BannersAreCentredBoxedAndAccented) {
  ShowStatus();
  const platform::ScreenRecord screen = platform::CaptureScreen();
  const std::string place = " ► Predictions for Westerly,Pawcatuck R, RI on June 20, 1994 ◄ ";
  // Counted in screen cells: each arrow is one cell but three bytes in a UTF-8 literal, so
  // place.size() would give 67. The text runs from column (80 - 63) / 2 = 8 to 70, which puts the
  // box sides at 7 and 71.
  const int n = 63;  // bytes of the banner text, odd
  EXPECT_NE(screen.RowText(2).find(place), std::string::npos);
  EXPECT_EQ(screen.CharacterAt(2, (80 - n) / 2 + 1), 16);   // ► after the leading blank
  EXPECT_EQ(screen.AttributeAt(2, (80 - n) / 2), 0x6F);     // the accent attribute
  EXPECT_EQ(screen.CharacterAt(1, (80 - n) / 2 - 1), 213);  // ╒ of the style-2 box
  EXPECT_EQ(screen.CharacterAt(3, (n + 80) / 2), 190);      // ╛ at (n + 79) / 2 for odd n
  EXPECT_NE(screen.RowText(5).find(" Northern Shores, Connecticut "), std::string::npos);
  EXPECT_EQ(screen.AttributeAt(23, 2), 0x1F);  // the state name under "Version:"
  EXPECT_NE(screen.RowText(23).find("Connecticut"), std::string::npos);
  EXPECT_NE(screen.RowText(23).find("'H'"), std::string::npos);
}

TEST_F(Status, PlaceDisplayNameBlanksALeadingFullStop) {
  EXPECT_EQ(ui::PlaceDisplayName(".Camp"), "Camp");
  EXPECT_EQ(ui::PlaceDisplayName("  Home  "), "Home");
  EXPECT_EQ(ui::PlaceDisplayName("Mystic"), "Mystic");
}

}  // namespace
}  // namespace solunex::shell
