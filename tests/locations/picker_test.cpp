#include "locations/picker.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/selection.h"
#include "locations/resolve.h"
#include "locations/special_places.h"
#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "platform/video.h"
#include "shell/colours.h"
#include "support/kept_records.h"
#include "support/program_state.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace solunex::locations {
namespace {

class Picker : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetProgramState();
    shell::MainMenuColours();
  }
  void TearDown() override { testing::ResetProgramState(); }

  void Select(int region, int area, int place) {
    core::Selection& s = core::TheSelection();
    s.regionIndex = static_cast<std::int16_t>(region);
    s.areaIndex = static_cast<std::int16_t>(area);
    s.placeIndex = static_cast<std::int16_t>(place);
    ResolveSelection();
  }

  // Runs the picker on a key script; returns the screens recorded at each wait.
  std::vector<platform::ScreenRecord> Run(const std::string& keys) {
    frontend_ = std::make_unique<platform::HeadlessFrontend>(platform::ParseKeyScript(keys).events);
    frontend_->KeepLast(testing::kKeptRecords);
    platform::SetFrontend(frontend_.get());
    PickLocation();
    EXPECT_TRUE(frontend_->ScriptFinished());
    EXPECT_EQ(ui::OpenWindowCount(), 0);
    return {frontend_->Records().begin(), frontend_->Records().end()};
  }

  std::unique_ptr<platform::HeadlessFrontend> frontend_;
};

// The row of a menu item highlighted in yellow on red within a menu's columns, or -1.
int HighlightedRow(const platform::ScreenRecord& screen, int column) {
  for (int row = 1; row < 25; ++row)
    if (screen.AttributeAt(row, column) == 0x4E) return row;
  return -1;
}

TEST_F(Picker, OpensWalkedDownToACoastalStation) {
  Select(3, 1, 12);  // Bridgeport
  // The three menus overlap; stepping back with Left uncovers each level in turn.
  const auto screens = Run("Left Left Esc");
  ASSERT_EQ(screens.size(), 3u);
  const platform::ScreenRecord& opened = screens[0];
  EXPECT_TRUE(opened.Contains("ENT keeps ESC exits"));
  EXPECT_EQ(HighlightedRow(opened, 24), 13);  // item M., Bridgeport, on row 1 + 12
  EXPECT_NE(opened.RowText(13).find("M. Bridgeport"), std::string::npos);
  EXPECT_TRUE(opened.Contains("← More →"));  // the level arrows flank the footer

  const platform::ScreenRecord& areas = screens[1];
  EXPECT_FALSE(areas.Contains("ENT keeps ESC exits"));
  EXPECT_TRUE(areas.Contains(" Select an Area "));
  EXPECT_TRUE(areas.Contains("A. Northern Shores"));
  EXPECT_TRUE(areas.Contains("B. Southern Shores"));
  EXPECT_TRUE(areas.Contains("C. 'Special' Places"));  // no special places: "#" dropped
  EXPECT_EQ(HighlightedRow(areas, 16), 2);             // Southern Shores kept highlighted

  const platform::ScreenRecord& regions = screens[2];
  EXPECT_TRUE(regions.Contains(" Select a Region "));
  EXPECT_TRUE(regions.Contains("D. Coastal Area"));
  EXPECT_EQ(regions.CharacterAt(5, 8), 205);  // 4 items: the bottom border on row 5
  EXPECT_EQ(HighlightedRow(regions, 8), 4);
  // Region menu: inner width 27 (longest name 22 + 5); arrows on the bottom border.
  const int arrow = 4 + (27 - 5) / 2;
  EXPECT_EQ(regions.CharacterAt(5, arrow), 27);
  EXPECT_EQ(regions.AttributeAt(5, arrow), 0x6F);  // nothing to the left: dim
  EXPECT_EQ(regions.CharacterAt(5, arrow + 7), 26);
  EXPECT_EQ(regions.AttributeAt(5, arrow + 7), 0xEE);
  // Esc keeps the selection.
  EXPECT_STREQ(core::TheSelection().placeName, "Bridgeport");
  EXPECT_EQ(core::TheSelection().placeIndex, 12);
}

TEST_F(Picker, ChoosingWithLettersAndArrows) {
  Select(0, 10, 14);  // Hartford, Hartford F-H
  // Left to the area menu, Up to Hartford C-E, Right into its places, Enter on the
  // place cursor kept at 14.
  Run("Left Up Right Enter");
  const core::Selection& s = core::TheSelection();
  EXPECT_EQ(s.regionIndex, 0);
  EXPECT_EQ(s.areaIndex, 9);
  EXPECT_EQ(s.placeIndex, 14);
  EXPECT_STREQ(s.areaName, "Hartford C-E");
}

TEST_F(Picker, PlaceCursorOutOfRangeFallsBackToTheFirstPlace) {
  Select(0, 10, 22);                    // the last of Hartford F-H's 23 places
  Run("Left Up Up Up Up Right Enter");  // Fairfield S-S has only 12 places
  EXPECT_EQ(core::TheSelection().areaIndex, 6);
  EXPECT_EQ(core::TheSelection().placeIndex, 0);
}

TEST_F(Picker, RightInPlacesAndLeftInRegionsStayPut) {
  Select(1, 14, 10);  // New London, New London M-N
  Run("Right Right Left Left Left Left Esc");
  EXPECT_STREQ(core::TheSelection().placeName, "New London");
}

TEST_F(Picker, SpecialPlacesCanBeChosenAndKeepTheTideFields) {
  SpecialPlace& home = SpecialPlaceAt(0);
  SetSpecialPlaceName(home, "Home");
  home.latitude = 4123;
  home.longitude = 7205;
  home.timeZone = 5;
  SetSpecialPlaceCount(1);
  Select(3, 0, 5);  // New London, State Pier: sets the tide fields
  const auto tide = core::TheSelection().tideConstants;
  Run("Left Down Down Enter Enter");  // area menu, down to 'Special' Places, the one place
  const core::Selection& s = core::TheSelection();
  EXPECT_EQ(s.regionIndex, 3);
  EXPECT_EQ(s.areaIndex, 2);
  EXPECT_EQ(s.placeIndex, 0);
  EXPECT_STREQ(s.areaName, "'Special' Places");
  EXPECT_STREQ(s.placeName, "Home");
  EXPECT_EQ(s.tideConstants, tide);
  EXPECT_EQ(s.tideTimeOffset, 0);
}

TEST_F(Picker, UnselectableSpecialItemIsSkipped) {
  Select(3, 1, 0);
  // Down from Southern Shores wraps past the disabled special item to Northern Shores.
  Run("Left Down Enter Enter");
  EXPECT_EQ(core::TheSelection().areaIndex, 0);
  EXPECT_STREQ(core::TheSelection().placeName, "Westerly,Pawcatuck R, RI");
}

}  // namespace
}  // namespace solunex::locations
