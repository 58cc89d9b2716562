#include "locations/special_selection.h"

#include <gtest/gtest.h>

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/resolve.h"
#include "locations/select_place.h"
#include "locations/special_places.h"

namespace solunex::locations {
namespace {

class SpecialSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSpecialPlaces();
    core::TheSelection() = core::Selection{};
  }

  // Fills the table with the names, each at its own latitude 4101, 4102, ...
  static void Table(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const int i = SpecialPlaceCount();
      SetSpecialPlaceName(SpecialPlaceAt(i), name);
      SpecialPlaceAt(i).latitude = static_cast<std::int16_t>(4101 + i);
      SpecialPlaceAt(i).longitude = 7230;
      SetSpecialPlaceCount(i + 1);
    }
  }
};

TEST_F(SpecialSelection, NameAndCoordinatesStayWithOnePlace) {
  const int inlandSpecial = core::RegionAt(1).areaCount;
  struct Case {
    std::initializer_list<const char*> table;
    int region, area, place;  // the selection before
    int removed;
    bool fellBack;
    int areaAfter, placeAfter;
    const char* nameAfter;
  };
  const Case cases[] = {
      // An earlier entry goes: the selection follows its place up the table.
      {{"One", "Two", "Three"}, 1, inlandSpecial, 2, 0, false, inlandSpecial, 1, "Three"},
      {{"One", "Two", "Three"}, 3, 2, 1, 0, false, 2, 0, "Two"},  // the coastal side
      // A later entry goes: nothing moves.
      {{"One", "Two", "Three"}, 1, inlandSpecial, 0, 2, false, inlandSpecial, 0, "One"},
      // The selected place goes: the first usable special place, as at start-up.
      {{"One", "Two", "Three"}, 1, inlandSpecial, 1, 1, true, inlandSpecial, 0, "One"},
      {{"-sep", "#off", "Two", "Three"}, 1, inlandSpecial, 3, 3, true, inlandSpecial, 2, "Two"},
      // ... or none is left: the first place of area 0.
      {{"Only"}, 1, inlandSpecial, 0, 0, true, 0, 0, core::PlaceAt(1, 0, 0).name},
      {{"Only", "#off"}, 3, 2, 0, 0, true, 0, 0, "Westerly,Pawcatuck R, RI"},
      // An inland place or station is never touched.
      {{"One", "Two"}, 0, 10, 14, 0, false, 10, 14, "Hartford"},
  };
  for (const Case& c : cases) {
    SetUp();
    Table(c.table);
    SelectPlace(c.region, c.area, c.place);
    const std::string label =
        std::string(c.nameAfter) + " after removing " + std::to_string(c.removed);
    EXPECT_EQ(RemoveSpecialPlaceKeepingSelection(c.removed), c.fellBack) << label;
    const core::Selection& s = core::TheSelection();
    EXPECT_EQ(s.regionIndex, c.region) << label;
    EXPECT_EQ(s.areaIndex, c.areaAfter) << label;
    EXPECT_EQ(s.placeIndex, c.placeAfter) << label;
    EXPECT_STREQ(s.placeName, c.nameAfter) << label;
    // The coordinates in use are those of the place named.
    const core::Selection shown = s;
    ResolveSelection();
    EXPECT_EQ(shown.latitude, s.latitude) << label;
    EXPECT_EQ(shown.longitude, s.longitude) << label;
    EXPECT_EQ(shown.timeZone, s.timeZone) << label;
  }
}

TEST_F(SpecialSelection, AnIndexNotInUseRemovesNothing) {
  Table({"One"});
  SelectPlace(0, core::RegionAt(0).areaCount, 0);
  EXPECT_FALSE(RemoveSpecialPlaceKeepingSelection(1));
  EXPECT_FALSE(RemoveSpecialPlaceKeepingSelection(-1));
  EXPECT_EQ(SpecialPlaceCount(), 1);
  EXPECT_STREQ(core::TheSelection().placeName, "One");
}

TEST_F(SpecialSelection, RemovingMovesTheLaterEntriesUp) {
  Table({"One", "Two", "Three"});
  SpecialPlaceAt(2).timeZone = 7;
  RemoveSpecialPlace(1);
  ASSERT_EQ(SpecialPlaceCount(), 2);
  EXPECT_STREQ(SpecialPlaceAt(1).name, "Three");
  EXPECT_EQ(SpecialPlaceAt(1).latitude, 4103);
  EXPECT_EQ(SpecialPlaceAt(1).timeZone, 7);
  EXPECT_STREQ(SpecialPlaceAt(2).name, "");  // the freed entry is empty again
}

}  // namespace
}  // namespace solunex::locations
