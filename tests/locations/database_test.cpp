/*
 * Pins the contents of the built-in location database, so that an edit to its tables shows up as a
 * failing count, name, order or coordinate. Most inland checks flatten the region, area and place
 * levels with AllPlaces and label failures through Where, while the checks on area names split
 * them into county and initials. Coastal areas and their tide stations are a separate two-level
 * table, reached by their own accessors. The tests share no variables, so each can run alone or in
 * any order. Some expectations overlap on purpose of coverage: changing one place can affect
 * totals, ordering, initials, extremes and fixed positions together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/location_database.h"

namespace solunex::locations {
namespace {

// A place together with the indices that lead to it, since the sorting, bounds and repeat checks
// need to know which area a row came from. All three indices count from 0, and index restarts in
// each area. The pointer refers to the database's own record and owns nothing.
struct PlaceRow {
  int region;
  int area;
  int index;
  const core::Place* place;
};

// Lists the inland places in database order: region first, then area, then place. The ordering and
// repeated-name tests depend on that sequence. Coastal stations are not included.
std::vector<PlaceRow> AllPlaces() {
  std::vector<PlaceRow> rows;
  for (int r = 0; r < core::RegionCount(); ++r) {
    for (int a = 0; a < core::RegionAt(r).areaCount; ++a) {
      for (int p = 0; p < core::AreaAt(r, a).placeCount; ++p)
        rows.push_back({r, a, p, &core::PlaceAt(r, a, p)});
    }
  }
  return rows;
}

// Builds the label for failure messages, for example "Fairfield A-C #16 Byram". The number is the
// 0-based index within the area, so it can be passed straight to PlaceAt.
std::string Where(const PlaceRow& row) {
  return std::string(core::AreaAt(row.region, row.area).name) + " #" + std::to_string(row.index) +
         " " + row.place->name;
}

// "New London A-C" -> county "New London", initials 'A' and 'C'.
struct AreaName {
  std::string county;
  char first;
  char last;
};

// Splits at the last blank because a county name may contain one itself. In "New London A-C" that
// blank is at 10, so the initials are read at 11 and 13, skipping the hyphen. The name must end in
// a blank, a letter, one separator and a letter.
AreaName SplitAreaName(std::string_view name) {
  const std::size_t blank = name.rfind(' ');
  return {std::string(name.substr(0, blank)), name[blank + 1], name[blank + 3]};
}

// Coordinates are packed as degrees times 100 plus minutes, so 4127 means 41 degrees 27 minutes
// and gives 27 here.
int Minutes(std::int16_t packed) {
  return packed % 100;
}

TEST(LocationDatabase, HasTheShippedSizes) {
  EXPECT_EQ(core::RegionCount(), 3);
  EXPECT_EQ(core::CoastalAreaCount(), 2);
  int areas = 0;
  for (int r = 0; r < core::RegionCount(); ++r) areas += core::RegionAt(r).areaCount;
  // The regions hold 21, 17 and 7 areas.
  EXPECT_EQ(areas, 45);
  // AllPlaces follows the stored counts, so this is the sum of placeCount over the areas: 407 +
  // 323 + 125 = 855.
  EXPECT_EQ(AllPlaces().size(), 855u);
  int stations = 0;
  for (int c = 0; c < core::CoastalAreaCount(); ++c)
    stations += core::CoastalAreaAt(c).stationCount;
  EXPECT_EQ(stations, 41);
}

TEST(LocationDatabase, NamesTheStateAndItsBounds) {
  EXPECT_STREQ(core::StateName(), "Connecticut");
  // The limits use the same packed form as the places: 4100 is 41 degrees 0 minutes. Longitudes
  // are positive towards the west, so the minimum longitude is the eastern edge and the maximum
  // the western one.
  const core::StateBounds& bounds = core::TheStateBounds();
  EXPECT_EQ(bounds.minimumLatitude, 4100);
  EXPECT_EQ(bounds.maximumLatitude, 4300);
  EXPECT_EQ(bounds.minimumLongitude, 7100);
  EXPECT_EQ(bounds.maximumLongitude, 7400);
}

TEST(LocationDatabase, RegionsAndAreasHaveTheirNamesAndCounts) {
  struct RegionCase {
    const char* name;
    std::vector<std::pair<const char*, int>> areas;
  };
  const RegionCase regions[] = {
      {"Fairfield - Litchfield",
       {{"Fairfield A-C", 21},  {"Fairfield C-G", 20},  {"Fairfield G-L", 20},
        {"Fairfield L-N", 22},  {"Fairfield O-R", 20},  {"Fairfield R-S", 19},
        {"Fairfield S-S", 12},  {"Fairfield T-W", 18},  {"Hartford A-B", 18},
        {"Hartford C-E", 19},   {"Hartford F-H", 23},   {"Hartford K-O", 20},
        {"Hartford P-S", 17},   {"Hartford T-W", 19},   {"Litchfield A-C", 20},
        {"Litchfield C-G", 19}, {"Litchfield H-L", 19}, {"Litchfield M-N", 18},
        {"Litchfield N-R", 21}, {"Litchfield R-T", 20}, {"Litchfield T-Y", 22}}},
      {"Middlesex - New London",
       {{"Middlesex A-E", 20},
        {"Middlesex F-L", 19},
        {"Middlesex M-R", 22},
        {"Middlesex S-W", 11},
        {"New Haven A-C", 21},
        {"New Haven D-G", 20},
        {"New Haven H-M", 21},
        {"New Haven M-O", 20},
        {"New Haven P-S", 19},
        {"New Haven S-W", 16},
        {"New Haven W-Y", 13},
        {"New London A-C", 19},
        {"New London D-G", 19},
        {"New London H-L", 20},
        {"New London M-N", 20},
        {"New London O-S", 21},
        {"New London S-Y", 22}}},
      {"Tolland - Windham",
       {{"Tolland A-L", 19},
        {"Tolland M-R", 12},
        {"Tolland S-W", 19},
        {"Windham A-E", 22},
        {"Windham F-P", 19},
        {"Windham P-T", 20},
        {"Windham W-W", 14}}},
  };
  // Has to be an ASSERT: it ends the test on a mismatch, before the loop could index past the
  // expected regions. The area count check inside the loop guards expected.areas in the same way.
  ASSERT_EQ(core::RegionCount(), static_cast<int>(std::size(regions)));
  for (int r = 0; r < core::RegionCount(); ++r) {
    const RegionCase& expected = regions[r];
    EXPECT_STREQ(core::RegionAt(r).name, expected.name);
    ASSERT_EQ(core::RegionAt(r).areaCount, static_cast<int>(expected.areas.size()))
        << expected.name;
    for (int a = 0; a < core::RegionAt(r).areaCount; ++a) {
      const core::Area& area = core::AreaAt(r, a);
      EXPECT_STREQ(area.name, expected.areas[a].first) << "region " << r << " area " << a;
      EXPECT_EQ(area.placeCount, expected.areas[a].second) << area.name;
      EXPECT_EQ(area.timeZone, 5) << area.name;
    }
  }
}

// The order runs on across the areas of one county and starts afresh when the county changes.
// Bytes are compared, not dictionary order, so an apostrophe sorts before any letter; that is why
// "Ta'agan Point" opens Fairfield T-W. The comparison is strict, so the same name twice in a row
// within a county fails as well.
TEST(InlandPlaces, SortedByBytesThroughEachCounty) {
  const PlaceRow* previous = nullptr;
  std::string previousCounty;
  for (const PlaceRow& row : AllPlaces()) {
    const std::string county = SplitAreaName(core::AreaAt(row.region, row.area).name).county;
    if (previous != nullptr && county == previousCounty) {
      EXPECT_LT(std::strcmp(previous->place->name, row.place->name), 0)
          << Where(*previous) << " then " << Where(row);
    }
    // Keeping this address is valid because the range-for holds the vector returned by AllPlaces
    // until the loop ends.
    previous = &row;
    previousCounty = county;
  }
}

TEST(InlandPlaces, CountiesComeInAlphabeticalOrderInSlicesOf11To23) {
  for (int r = 0; r < core::RegionCount(); ++r) {
    std::vector<std::string> counties;
    for (int a = 0; a < core::RegionAt(r).areaCount; ++a) {
      const core::Area& area = core::AreaAt(r, a);
      // Both limits are reached: Middlesex S-W has 11 places and Hartford F-H has 23.
      EXPECT_GE(area.placeCount, 11) << area.name;
      EXPECT_LE(area.placeCount, 23) << area.name;
      const std::string county = SplitAreaName(area.name).county;
      // Records a county only when it differs from the one before, so the eight Fairfield areas
      // add a single entry.
      if (counties.empty() || counties.back() != county) counties.push_back(county);
    }
    // A county that came back after another one, such as Fairfield, Hartford, Fairfield, would
    // break this order too.
    EXPECT_TRUE(std::is_sorted(counties.begin(), counties.end())) << core::RegionAt(r).name;
    std::vector<std::string> unique = counties;
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(unique.size(), counties.size()) << "a county split across " << core::RegionAt(r).name;
  }
}

// Neighbouring areas may share a letter, as Fairfield A-C and C-G do, because a slice can end in
// the middle of one. Moving a place across such a border can therefore require a new area name.
// Reading places[0] and the last place relies on the area not being empty.
TEST(InlandPlaces, EachAreaBeginsAndEndsWithItsInitials) {
  for (int r = 0; r < core::RegionCount(); ++r) {
    for (int a = 0; a < core::RegionAt(r).areaCount; ++a) {
      const core::Area& area = core::AreaAt(r, a);
      const AreaName parts = SplitAreaName(area.name);
      EXPECT_EQ(area.places[0].name[0], parts.first) << area.name;
      EXPECT_EQ(area.places[area.placeCount - 1].name[0], parts.last) << area.name;
    }
  }
}

TEST(InlandPlaces, LieInsideTheInlandAndStateBounds) {
  const core::StateBounds& state = core::TheStateBounds();
  for (const PlaceRow& row : AllPlaces()) {
    const core::Place& place = *row.place;
    // With minutes below 60, packed values sort in the same order as the angles they stand for,
    // which the plain comparisons below depend on.
    EXPECT_LT(Minutes(place.latitude), 60) << Where(row);
    EXPECT_LT(Minutes(place.longitude), 60) << Where(row);
    // These literals are the actual extremes of the inland places, tighter than the state limits
    // on three sides: 4203 against 4300 in the north, 7149 against 7100 in the east and 7341
    // against 7400 in the west.
    EXPECT_GE(place.latitude, 4100) << Where(row);
    EXPECT_LE(place.latitude, 4203) << Where(row);
    EXPECT_GE(place.longitude, 7149) << Where(row);
    EXPECT_LE(place.longitude, 7341) << Where(row);
    // Uses the limits stored in the database, so narrowing them until they exclude a place fails
    // here even though the literals above still hold.
    EXPECT_TRUE(
        place.latitude >= state.minimumLatitude && place.latitude <= state.maximumLatitude &&
        place.longitude >= state.minimumLongitude && place.longitude <= state.maximumLongitude)
        << Where(row);
  }
}

TEST(InlandPlaces, NamesUseOnlyLettersBlanksAndPunctuationUpTo19Characters) {
  std::size_t longest = 0;
  for (const PlaceRow& row : AllPlaces()) {
    const std::string_view name = row.place->name;
    // Ends the test on an empty name, since the next check reads name[0].
    ASSERT_FALSE(name.empty()) << Where(row);
    EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << Where(row);
    // Digits, hyphens and accented letters are all rejected, so a new name containing one needs
    // this set widened.
    EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz '(),."),
              std::string_view::npos)
        << Where(row);
    EXPECT_LE(name.size(), 19u) << Where(row);
    longest = std::max(longest, name.size());
  }
  // The limit must also be reached, not just respected; "Jordan (watrfrd Po)" has exactly 19
  // characters.
  EXPECT_EQ(longest, 19u);
}

// Fixes chosen rows by index, so inserting or removing a place earlier in the same area shifts
// them and fails here even if the order remains correct.
TEST(InlandPlaces, TellingRowsSitAtTheirPositions) {
  struct Case {
    int region;
    int area;
    int index;
    const char* name;
    int latitude;
    int longitude;
  };
  const Case cases[] = {
      {0, 0, 0, "Aqua Vista", 4127, 7327},          // first row of the database
      {0, 0, 16, "Byram", 4100, 7339},              // southernmost
      {0, 0, 20, "Candlewood Shores", 4129, 7327},  // last of "Fairfield A-C"
      {0, 3, 17, "North Greenwich", 4106, 7341},    // westernmost
      {0, 10, 14, "Hartford", 4146, 7241},
      {0, 16, 0, "Hammertown", 4203, 7325},     // northernmost
      {1, 11, 13, "Clarks Falls", 4127, 7149},  // easternmost
      {1, 14, 10, "New London", 4121, 7206},
      {0, 7, 0, "Ta'agan Point", 4126, 7327},
      {1, 13, 11, "Jordan (watrfrd Po)", 4120, 7209},
  };
  for (const Case& c : cases) {
    const core::Place& place = core::PlaceAt(c.region, c.area, c.index);
    EXPECT_STREQ(place.name, c.name) << core::AreaAt(c.region, c.area).name << " #" << c.index;
    EXPECT_EQ(place.latitude, c.latitude) << c.name;
    EXPECT_EQ(place.longitude, c.longitude) << c.name;
  }
}

TEST(InlandPlaces, TellingRowsAreTheExtremes) {
  // The starting values lie outside the range of the coordinates, so the first row replaces all
  // four.
  int south = 9999, north = 0, east = 9999, west = 0;
  for (const PlaceRow& row : AllPlaces()) {
    // The explicit int makes both arguments one type, whatever the width of the coordinate field.
    south = std::min<int>(south, row.place->latitude);
    north = std::max<int>(north, row.place->latitude);
    east = std::min<int>(east, row.place->longitude);
    west = std::max<int>(west, row.place->longitude);
  }
  // Only the values are compared, so another place sharing the same extreme would still pass.
  EXPECT_EQ(south, core::PlaceAt(0, 0, 16).latitude);   // Byram
  EXPECT_EQ(west, core::PlaceAt(0, 3, 17).longitude);   // North Greenwich
  EXPECT_EQ(north, core::PlaceAt(0, 16, 0).latitude);   // Hammertown
  EXPECT_EQ(east, core::PlaceAt(1, 11, 13).longitude);  // Clarks Falls
}

TEST(InlandPlaces, RepeatedNamesStayDistinctPlaces) {
  std::map<std::string, std::vector<PlaceRow>> byName;
  // Rows are appended in database order, so the groups keep it: the Fairfield "Five Points" comes
  // before the Hartford one, as the indices below expect.
  for (const PlaceRow& row : AllPlaces()) byName[row.place->name].push_back(row);

  const std::vector<PlaceRow>& fivePoints = byName["Five Points"];
  // Looking up a missing name in the map would create an empty group, so the size is asserted
  // before the two rows are read.
  ASSERT_EQ(fivePoints.size(), 2u);
  EXPECT_STREQ(core::AreaAt(fivePoints[0].region, fivePoints[0].area).name, "Fairfield C-G");
  EXPECT_EQ(fivePoints[0].place->latitude, 4119);
  EXPECT_EQ(fivePoints[0].place->longitude, 7321);
  EXPECT_STREQ(core::AreaAt(fivePoints[1].region, fivePoints[1].area).name, "Hartford F-H");
  EXPECT_EQ(fivePoints[1].place->latitude, 4200);
  EXPECT_EQ(fivePoints[1].place->longitude, 7248);

  int repeated = 0;
  for (const auto& [name, rows] : byName) {
    if (rows.size() < 2) continue;
    ++repeated;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_FALSE(rows[i].region == rows[0].region && rows[i].area == rows[0].area)
          << name << " twice in one area";
    }
  }
  // Counts names, not places: "Five Points" adds one although it has two rows.
  EXPECT_EQ(repeated, 16);
}

TEST(CoastalAreas, HaveTheirNamesTablesAndZones) {
  EXPECT_STREQ(core::CoastalAreaAt(0).name, "Northern Shores");
  // Compares addresses, so the area must point at this very table; a copy with equal numbers would
  // fail.
  EXPECT_EQ(core::CoastalAreaAt(0).harmonicConstants, &core::kNorthernHarmonics);
  EXPECT_EQ(core::CoastalAreaAt(0).stationCount, 20);
  EXPECT_STREQ(core::CoastalAreaAt(1).name, "Southern Shores");
  EXPECT_EQ(core::CoastalAreaAt(1).harmonicConstants, &core::kSouthernHarmonics);
  EXPECT_EQ(core::CoastalAreaAt(1).stationCount, 21);
  for (int c = 0; c < core::CoastalAreaCount(); ++c) EXPECT_EQ(core::CoastalAreaAt(c).timeZone, 5);
}

// Covers the whole station table. Stations are not held to the inland limits: Great Captain
// Island, at 4059, lies south of the state minimum of 4100. A station may also share a name with
// an inland place and differ in position, as Hartford does with longitude 7240 against 7241.
TEST(TideStations, AllFortyOneKeepTheirValues) {
  struct Case {
    int area;
    const char* name;
    int latitude;
    int longitude;
    int timeDifference;
    int heightRatio;
  };
  const Case cases[] = {
      {0, "Westerly,Pawcatuck R, RI", 4123, 7150, -9, 100},
      {0, "Stonington,Fishers Is Snd", 4120, 7154, -36, 105},
      {0, "Noank, Mystic River entry", 4119, 7159, -15, 90},
      {0, "West Harbor,Fishers Is,NY", 4116, 7200, -3, 97},
      {0, "Silver Eel Pnd,Fishers,NY", 4115, 7202, -10, 89},
      {0, "New London, State Pier", 4122, 7206, 0, 100},
      {0, "Smith Cove entrance", 4124, 7206, 5, 95},
      {0, "Norwich", 4131, 7205, 19, 115},
      {0, "Millstone Point", 4118, 7210, 5, 105},
      {0, "Saybrook Jetty", 4116, 7221, 58, 135},
      {0, "Saybrook Point", 4117, 7221, 102, 125},
      {0, "Lyme, highway bridge", 4119, 7221, 117, 120},
      {0, "Essex", 4121, 7223, 138, 115},
      {0, "Hadlyme", 4125, 7226, 221, 105},
      {0, "East Haddam", 4127, 7228, 247, 110},
      {0, "Haddam", 4129, 7230, 258, 95},
      {0, "Higganum", 4130, 7233, 310, 100},
      {0, "Portland", 4134, 7238, 410, 85},
      {0, "Rocky Hill", 4139, 7238, 514, 80},
      {0, "Hartford", 4146, 7240, 611, 75},
      {1, "Westbrook,Duck Is Roads", 4116, 7228, -28, 60},
      {1, "Duck Island", 4115, 7229, -30, 68},
      {1, "Madison", 4116, 7236, -25, 72},
      {1, "Falkner Island", 4113, 7239, -19, 80},
      {1, "Sachem Head", 4115, 7242, -13, 80},
      {1, "Money Island", 4115, 7245, -18, 84},
      {1, "Branford Harbor", 4116, 7249, -13, 88},
      {1, "New Haven Harbor entry", 4114, 7255, -12, 92},
      {1, "New Haven (city dock)", 4118, 7255, 0, 88},
      {1, "Milford Harbor", 4113, 7303, -9, 96},
      {1, "Stratford, Housatonic R", 4111, 7307, 43, 80},
      {1, "Shelton, Housatonic R", 4119, 7305, 210, 72},
      {1, "Bridgeport", 4110, 7311, 0, 100},
      {1, "Black Rock Harbor entry", 4109, 7313, -3, 104},
      {1, "Saugatuck River entry", 4106, 7322, -1, 104},
      {1, "South Norwalk", 4106, 7325, 12, 104},
      {1, "Greens Ledge", 4103, 7327, -2, 108},
      {1, "Stamford", 4102, 7333, 5, 108},
      {1, "Cos Cob Harbor", 4101, 7336, 8, 108},
      {1, "Greenwich", 4101, 7337, 1, 108},
      {1, "Great Captain Island", 4059, 7337, 1, 108},
  };
  // One running index per coastal area, so the cases must follow database order within their area.
  // The first Southern Shores row is checked as station 0, not 20.
  int next[2] = {0, 0};
  for (const Case& c : cases) {
    const int index = next[c.area]++;
    // Stops before StationAt is called with an index beyond the area's table, which happens when a
    // station has been removed.
    ASSERT_LT(index, core::CoastalAreaAt(c.area).stationCount) << c.name;
    const core::TideStation& station = core::StationAt(c.area, index);
    EXPECT_STREQ(station.name, c.name) << "area " << c.area << " #" << index;
    EXPECT_EQ(station.latitude, c.latitude) << c.name;
    EXPECT_EQ(station.longitude, c.longitude) << c.name;
    EXPECT_EQ(station.timeDifference, c.timeDifference) << c.name;
    EXPECT_EQ(station.heightRatio, c.heightRatio) << c.name;
  }
  // The loop alone would not notice extra stations at the end of an area; these two checks require
  // the cases to use up both tables.
  EXPECT_EQ(next[0], core::CoastalAreaAt(0).stationCount);
  EXPECT_EQ(next[1], core::CoastalAreaAt(1).stationCount);
}

TEST(TideStations, NamesFitIn25Characters) {
  for (int c = 0; c < core::CoastalAreaCount(); ++c) {
    for (int s = 0; s < core::CoastalAreaAt(c).stationCount; ++s) {
      // The length excludes the terminating null. "Stonington,Fishers Is Snd" uses all 25
      // characters.
      EXPECT_LE(std::strlen(core::StationAt(c, s).name), 25u) << core::StationAt(c, s).name;
    }
  }
}

}  // namespace
}  // namespace solunex::locations
