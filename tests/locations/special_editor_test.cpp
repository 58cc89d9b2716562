#include "locations/special_editor.h"

#include <algorithm>
#include <cstdio>

#include "core/selection.h"
#include "locations/packed_offset.h"
#include "locations/resolve.h"
#include "locations/select_place.h"
#include "locations/special_places.h"
#include "shell/status.h"
#include "ui/status_hook.h"
#include "ui/ui_fixture.h"

namespace solunex::locations {
namespace {

const char* const kAskAdd = "Do you wish to 'A'dd, 'D'elete or 'Q'uit?";
const char* const kOutOfState = "╡Sorry, That's too far out of state.╞";

void AddPlace(std::string_view name, int latitude, int longitude, int timeZone = 5) {
  SpecialPlace& place = SpecialPlaceAt(SpecialPlaceCount());
  SetSpecialPlaceName(place, name);
  place.latitude = static_cast<std::int16_t>(latitude);
  place.longitude = static_cast<std::int16_t>(longitude);
  place.timeZone = static_cast<std::int16_t>(timeZone);
  SetSpecialPlaceCount(SpecialPlaceCount() + 1);
}

struct Stored {
  std::string name;
  int latitude;
  int longitude;
  int timeZone;
  bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stored& s) {
  return out << s.name << " " << s.latitude << " " << s.longitude << " " << s.timeZone;
}

std::vector<Stored> Table() {
  std::vector<Stored> table;
  for (int i = 0; i < SpecialPlaceCount(); ++i) {
    const SpecialPlace& p = SpecialPlaceAt(i);
    table.push_back({p.name, p.latitude, p.longitude, p.timeZone});
  }
  return table;
}

class SpecialEditor : public ui::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui::SetStatusPainter(&shell::ShowStatus);  // as the shell wires it at start-up
    SelectPlace(1, 14, 10);                    // New London, New London M-N, as the reference place
    core::Selection& s = core::TheSelection();
    s.latitude = 4123;
    s.longitude = 7205;
  }

  void Edit(std::string_view keys) {
    UseKeys(keys);
    ui::MouseInit(0x55);
    EditSpecialPlaces();
    EXPECT_TRUE(frontend_->ScriptFinished()) << keys;
    EXPECT_EQ(ui::OpenWindowCount(), 0) << keys;
  }

  // Whether any screen the user waited on showed the text.
  bool Shown(std::string_view text) const {
    const auto& screens = frontend_->Records();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const platform::ScreenRecord& s) { return s.Contains(text); });
  }
  const platform::ScreenRecord& FirstShowing(std::string_view text) const {
    const auto& screens = frontend_->Records();
    const auto found =
        std::find_if(screens.begin(), screens.end(),
                     [&](const platform::ScreenRecord& s) { return s.Contains(text); });
    EXPECT_NE(found, screens.end()) << text;
    return found == screens.end() ? screens.front() : *found;
  }
};

TEST_F(SpecialEditor, AddingByMilesNorthAndWest) {
  // No places yet: A to add; a name; miles (any key but N); 10 N; 5 W; no more; quit.
  Edit("A \"Pond\" Enter y \"10\" Enter n \"5\" Enter W n q");
  EXPECT_EQ(Table(), (std::vector<Stored>{{"Pond", 4132, 7211, 5}}));
  EXPECT_TRUE(Shown("Type 'A' to add a fishin hole. Anything else leaves."));
  EXPECT_TRUE(Shown("Please give this place a name: ...................."));
  EXPECT_TRUE(Shown("Will input be in miles from New London [Y/n]?"));
  EXPECT_TRUE(Shown("Care to add another? Y/n:"));
  // The distance field over the underscores, the hint in the blanks after "miles".
  const platform::ScreenRecord& northSouth = FirstShowing("miles N/S of New London");
  EXPECT_TRUE(northSouth.Contains("Pond is 0   miles N/S of New London"));
  const int hintColumn = 10 + 1 + 4 + 15;
  EXPECT_EQ(northSouth.AttributeAt(12, hintColumn), 0x6F);
  EXPECT_EQ(northSouth.AttributeAt(12, 10 + 1 + 4 + 5), 0x6F);  // the distance field
  EXPECT_TRUE(Shown("Pond is 5   miles E/W of New London"));
  // The new place is in the locations list, which stays up until the editor ends.
  const platform::ScreenRecord& listed = FirstShowing("Care to add another? Y/n:");
  EXPECT_TRUE(listed.Contains("═══Locations═══"));
  EXPECT_TRUE(listed.Contains(" A. Pond"));
  EXPECT_TRUE(FirstShowing(kAskAdd).Contains(" A. Pond"));
}

TEST_F(SpecialEditor, MilesConversions) {
  struct MilesCase {
    std::string_view keys;  // distance, direction, distance, direction
    int latitude;
    int longitude;
  };
  const MilesCase cases[] = {
      {"\"0\" Enter n \"0\" Enter e", 4123, 7205},    // the reference place exactly
      {"Enter s Enter w", 4123, 7205},                // Enter keeps 0
      {"\"27\" Enter s \"69\" Enter w", 4100, 7324},  // 27 and 69 are ordinary distances
      {"\"10\" Enter x Esc", 0, 0},                   // other keys wait; Esc cancels
      {"\"10\" Enter Down Enter S \"1\" Enter E", 4114, 7204},
  };
  for (const MilesCase& c : cases) {
    ResetSpecialPlaces();
    core::TheSelection().timeZone = 7;
    Edit("A S Enter Enter " + std::string(c.keys) + " n q");
    if (c.latitude == 0) {
      EXPECT_EQ(SpecialPlaceCount(), 0) << c.keys;
      continue;
    }
    EXPECT_EQ(Table(), (std::vector<Stored>{{"S", c.latitude, c.longitude, 7}})) << c.keys;
  }
}

TEST_F(SpecialEditor, OneHundredTwentySevenMilesIsADistanceNotEsc) {
  AddPlace("East End", 4130, 7105);
  SelectPlace(0, core::RegionAt(0).areaCount, 0);
  Edit("A \"West End\" Enter Enter \"0\" Enter n \"127\" Enter w n q");
  ASSERT_EQ(SpecialPlaceCount(), 2);
  const int expected = OffsetPacked(7105, kWest, LongitudeMinutes(127, 4130));
  EXPECT_EQ(expected, 7332);  // 147.3 minutes: two degrees and 27 minutes
  EXPECT_EQ(Table()[1], (Stored{"West End", 4130, 7332, 5}));
}

TEST_F(SpecialEditor, PlacesOutOfStateAreRefusedWithAFramedFooter) {
  struct RefusalCase {
    int referenceLatitude;
    std::string_view keys;
  };
  const RefusalCase cases[] = {
      {4110, "Enter \"20\" Enter s Enter w"},                   // 40 deg 53'
      {4123, "Enter \"150\" Enter s Enter w"},                  // 39 deg 13'
      {4123, "n Enter \"43\" Enter \"30\" Enter Enter Enter"},  // typed 43 deg 30'
  };
  for (const RefusalCase& c : cases) {
    ResetSpecialPlaces();
    core::TheSelection().latitude = static_cast<std::int16_t>(c.referenceLatitude);
    // The key after the footer cancels the add; the question comes back.
    Edit("A \"Far\" Enter " + std::string(c.keys) + " x q");
    EXPECT_EQ(SpecialPlaceCount(), 0) << c.keys;
    const platform::ScreenRecord& refused = FirstShowing(kOutOfState);
    EXPECT_EQ(refused.CharacterAt(13, 10 + (58 - 37 + 3) / 2), 0xB5) << c.keys;
    EXPECT_FALSE(Shown("Care to add another? Y/n:")) << c.keys;
    EXPECT_TRUE(frontend_->Records().back().Contains(kAskAdd)) << c.keys;
  }
}

TEST_F(SpecialEditor, TypedCoordinates) {
  struct TypedCase {
    std::string_view keys;
    Stored stored;
  };
  const TypedCase cases[] = {
      {"\"6\" Enter \"41\" Enter \"45\" Enter \"72\" Enter \"50\" Enter", {"T", 4145, 7250, 6}},
      {"Enter Enter Enter Enter Enter", {"T", 4230, 7230, 5}},  // the defaults
      // Out of range: asked again until it fits.
      {"\"4\" Enter \"11\" Enter \"10\" Enter \"44\" Enter \"41\" Enter \"60\" Enter \"0\" "
       "Enter \"75\" Enter \"74\" Enter \"0\" Enter",
       {"T", 4100, 7400, 10}},
  };
  for (const TypedCase& c : cases) {
    ResetSpecialPlaces();
    Edit("A T Enter N " + std::string(c.keys) + " n q");
    EXPECT_EQ(Table(), std::vector<Stored>{c.stored}) << c.keys;
  }
  EXPECT_TRUE(Shown(" Out of Range, Rekey "));
  EXPECT_TRUE(Shown("Please input the Time Zone for this area :"));
  EXPECT_TRUE(Shown("Please input the whole number MINUTES of Longitude :"));
}

TEST_F(SpecialEditor, EscAtAnyStepCancelsTheWholeAdd) {
  const std::string_view steps[] = {
      "Esc",                                  // the name
      "Enter Enter Esc",                      // the distance
      "Enter Enter Enter Esc",                // the direction
      "Enter Enter Enter n Esc",              // the second distance
      "Enter n Esc",                          // the time zone
      "Enter n Enter Enter Enter Enter Esc",  // the last typed prompt
  };
  for (const std::string_view step : steps) {
    ResetSpecialPlaces();
    Edit("A " + std::string(step) + " q");
    EXPECT_EQ(SpecialPlaceCount(), 0) << step;
    EXPECT_FALSE(Shown("Care to add another? Y/n:")) << step;
  }
}

TEST_F(SpecialEditor, EnterAtOnceStoresTheTemplateAsTheName) {
  Edit("A Enter Enter Enter n Enter w n q");
  ASSERT_EQ(SpecialPlaceCount(), 1);
  EXPECT_STREQ(SpecialPlaceAt(0).name, "....................");
}

TEST_F(SpecialEditor, TheTwentyFirstPlaceEndsTheAddWithoutAsking) {
  for (int i = 0; i < 20; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "P%d", i);
    AddPlace(name, 4130, 7230);
  }
  Edit("A \"Last\" Enter Enter Enter n Enter w a x q");
  EXPECT_EQ(SpecialPlaceCount(), 21);
  EXPECT_STREQ(SpecialPlaceAt(20).name, "Last");
  EXPECT_FALSE(Shown("Care to add another? Y/n:"));
  EXPECT_TRUE(Shown("Sorry, selections are limited to 21 maximum."));
  EXPECT_TRUE(Shown(" U. Last"));  // the list grew to 21 items
}

TEST_F(SpecialEditor, AddingAnotherAndLeavingTheQuestion) {
  const std::string_view ways[] = {"q", "Q", "Esc", "Enter", "RightUp"};
  for (const std::string_view leave : ways) {
    ResetSpecialPlaces();
    // Two places in one add: any key but N adds another.
    Edit("A \"One\" Enter Enter Enter n Enter w Enter \"Two\" Enter Enter Enter s Enter e n z " +
         std::string(leave));
    EXPECT_EQ(SpecialPlaceCount(), 2) << leave;
    EXPECT_STREQ(SpecialPlaceAt(1).name, "Two") << leave;
  }
}

TEST_F(SpecialEditor, AnythingButAAtTheFirstMessageLeaves) {
  Edit("x");
  EXPECT_EQ(SpecialPlaceCount(), 0);
  EXPECT_FALSE(Shown(kAskAdd));
}

TEST_F(SpecialEditor, DeletingTheOnlyPlaceThenNothingIsLeftToRemove) {
  AddPlace("Home", 4123, 7205);
  Edit("D Enter D x q");
  EXPECT_EQ(SpecialPlaceCount(), 0);
  EXPECT_TRUE(Shown("Sorry, there are no places to be removed!"));
  EXPECT_FALSE(Shown("Care to DELETE another? y/N:"));
  EXPECT_FALSE(frontend_->Records().back().Contains("Locations"));
}

TEST_F(SpecialEditor, DeletingSeveralWithKeysAndMouse) {
  AddPlace("One", 4123, 7205);
  AddPlace("Two", 4124, 7206, 6);
  AddPlace("Three", 4125, 7207);
  AddPlace("Four", 4126, 7208);
  // B deletes Two; Y for another; the mouse walks down to Four and picks it; N stops.
  Edit("d B y MouseMove 0 1 MouseMove 0 1 LeftUp n Esc");
  EXPECT_EQ(Table(), (std::vector<Stored>{{"One", 4123, 7205, 5}, {"Three", 4125, 7207, 5}}));
  EXPECT_TRUE(Shown("Care to DELETE another? y/N:"));
  const platform::ScreenRecord& asked = FirstShowing("Care to DELETE another? y/N:");
  EXPECT_TRUE(asked.Contains(" B. Three"));  // the list shows the table as it is now
  EXPECT_FALSE(asked.Contains("Two"));
}

TEST_F(SpecialEditor, DeletingFollowsTheSelectedSpecialPlace) {
  AddPlace("One", 4123, 7205);
  AddPlace("Two", 4124, 7206, 6);
  AddPlace("Three", 4125, 7207);
  SelectPlace(3, core::CoastalAreaCount(), 2);  // Three, from the coastal side
  Edit("D A n q");                              // deletes One
  const core::Selection& s = core::TheSelection();
  EXPECT_EQ(s.placeIndex, 1);
  EXPECT_STREQ(s.placeName, "Three");
  EXPECT_EQ(s.latitude, 4125);
  EXPECT_FALSE(Screen().Contains("Predictions for"));  // nothing to redraw
}

TEST_F(SpecialEditor, DeletingTheSelectedPlaceFallsBackAndRedrawsTheStatus) {
  AddPlace("One", 4123, 7205);
  AddPlace("Two", 4124, 7206, 6);
  SelectPlace(0, core::RegionAt(0).areaCount, 1);  // Two
  Edit("D B n q");
  const core::Selection& s = core::TheSelection();
  EXPECT_EQ(s.placeIndex, 0);
  EXPECT_STREQ(s.placeName, "One");
  EXPECT_EQ(s.latitude, 4123);
  EXPECT_EQ(s.timeZone, 5);
  // Redrawn at once, under the list, which puts it back as it closes.
  EXPECT_TRUE(Shown("Located 41°23' N, 72°05' W; Time Zone 5"));
  EXPECT_TRUE(Screen().Contains("Predictions for One on"));
  // The dialogue keeps its own colours after the redraw.
  const platform::ScreenRecord& askedAgain = frontend_->Records().back();
  EXPECT_TRUE(askedAgain.Contains(kAskAdd));
  EXPECT_EQ(askedAgain.AttributeAt(12, 20), 0x70);
  EXPECT_EQ(askedAgain.AttributeAt(11, 17), 0x3F);
}

}  // namespace
}  // namespace solunex::locations
