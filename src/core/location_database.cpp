// The coastal region's tide stations, the state's name and bounds, and index access to
// the whole database. The inland places are generated (places_table.cpp); the harmonic
// constant tables live in harmonic_tables.cpp.
#include "core/location_database.h"

#include <cassert>
#include <iterator>

namespace solunex::core {

namespace {

// Time difference in signed hours x 100 + minutes, height ratio in percent.
const TideStation kNorthernStations[] = {
    {"Westerly,Pawcatuck R, RI", 4123, 7150, -9, 100},
    {"Stonington,Fishers Is Snd", 4120, 7154, -36, 105},
    {"Noank, Mystic River entry", 4119, 7159, -15, 90},
    {"West Harbor,Fishers Is,NY", 4116, 7200, -3, 97},
    {"Silver Eel Pnd,Fishers,NY", 4115, 7202, -10, 89},
    {"New London, State Pier", 4122, 7206, 0, 100},
    {"Smith Cove entrance", 4124, 7206, 5, 95},
    {"Norwich", 4131, 7205, 19, 115},
    {"Millstone Point", 4118, 7210, 5, 105},
    {"Saybrook Jetty", 4116, 7221, 58, 135},
    {"Saybrook Point", 4117, 7221, 102, 125},
    {"Lyme, highway bridge", 4119, 7221, 117, 120},
    {"Essex", 4121, 7223, 138, 115},
    {"Hadlyme", 4125, 7226, 221, 105},
    {"East Haddam", 4127, 7228, 247, 110},
    {"Haddam", 4129, 7230, 258, 95},
    {"Higganum", 4130, 7233, 310, 100},
    {"Portland", 4134, 7238, 410, 85},
    {"Rocky Hill", 4139, 7238, 514, 80},
    {"Hartford", 4146, 7240, 611, 75},
};

// Same columns as the northern table. Positions are degrees x 100 + minutes: 4116 is 41 degrees 16
// minutes north, 7228 is 72 degrees 28 minutes west. By the same scheme a time difference of 210
// is 2 hours 10 minutes, not 210 minutes. Stations are addressed by row, so inserting one in the
// middle renumbers those after it.
const TideStation kSouthernStations[] = {
    {"Westbrook,Duck Is Roads", 4116, 7228, -28, 60},
    {"Duck Island", 4115, 7229, -30, 68},
    {"Madison", 4116, 7236, -25, 72},
    {"Falkner Island", 4113, 7239, -19, 80},
    {"Sachem Head", 4115, 7242, -13, 80},
    {"Money Island", 4115, 7245, -18, 84},
    {"Branford Harbor", 4116, 7249, -13, 88},
    {"New Haven Harbor entry", 4114, 7255, -12, 92},
    {"New Haven (city dock)", 4118, 7255, 0, 88},
    {"Milford Harbor", 4113, 7303, -9, 96},
    {"Stratford, Housatonic R", 4111, 7307, 43, 80},
    {"Shelton, Housatonic R", 4119, 7305, 210, 72},
    {"Bridgeport", 4110, 7311, 0, 100},
    {"Black Rock Harbor entry", 4109, 7313, -3, 104},
    {"Saugatuck River entry", 4106, 7322, -1, 104},
    {"South Norwalk", 4106, 7325, 12, 104},
    {"Greens Ledge", 4103, 7327, -2, 108},
    {"Stamford", 4102, 7333, 5, 108},
    {"Cos Cob Harbor", 4101, 7336, 8, 108},
    {"Greenwich", 4101, 7337, 1, 108},
    // South of the state bounds; tide stations are not held to them.
    {"Great Captain Island", 4059, 7337, 1, 108},
};

// The row order gives the index that CoastalAreaAt takes. The station counts come from the arrays,
// so a station added to a table is counted without a change here.
const CoastalArea kCoastalAreas[] = {
    {"Northern Shores", &kNorthernHarmonics, kNorthernStations, 5, std::ssize(kNorthernStations)},
    {"Southern Shores", &kSouthernHarmonics, kSouthernStations, 5, std::ssize(kSouthernStations)},
};

constexpr int kCoastalAreaCount = std::ssize(kCoastalAreas);

// Also degrees x 100 + minutes: latitudes from 41 to 43 degrees north, longitudes from 71 to 74
// degrees west.
const StateBounds kStateBounds = {4100, 4300, 7100, 7400};

}  // namespace

int RegionCount() {
  return kRegionCount;
}

int CoastalAreaCount() {
  return kCoastalAreaCount;
}

const char* StateName() {
  return "Connecticut";
}

const StateBounds& TheStateBounds() {
  return kStateBounds;
}

// Takes inland regions only. The assert disappears when NDEBUG is defined, so callers must keep
// the index in range themselves.
const Region& RegionAt(int region) {
  assert(region >= 0 && region < kRegionCount);
  return kInlandRegions[region];
}

// RegionAt checks the region first, so the area is compared with the count of a valid row.
const Area& AreaAt(int region, int area) {
  const Region& row = RegionAt(region);
  assert(area >= 0 && area < row.areaCount);
  return row.areas[area];
}

const Place& PlaceAt(int region, int area, int place) {
  const Area& row = AreaAt(region, area);
  assert(place >= 0 && place < row.placeCount);
  return row.places[place];
}

const CoastalArea& CoastalAreaAt(int coastalArea) {
  assert(coastalArea >= 0 && coastalArea < kCoastalAreaCount);
  return kCoastalAreas[coastalArea];
}

// The limit depends on the area: 0 to 19 for the northern table, 0 to 20 for the southern one.
const TideStation& StationAt(int coastalArea, int station) {
  const CoastalArea& row = CoastalAreaAt(coastalArea);
  assert(station >= 0 && station < row.stationCount);
  return row.stations[station];
}

// Lists the inland places in region, area and place order, then the tide stations. The three
// indices in each entry lead back to its row, through PlaceAt for an inland place.
std::vector<BuiltInPlace> BuiltInPlaces() {
  std::vector<BuiltInPlace> places;
  for (int r = 0; r < kRegionCount; ++r)
    for (int a = 0; a < RegionAt(r).areaCount; ++a)
      for (int p = 0; p < AreaAt(r, a).placeCount; ++p)
        places.push_back({r, a, p, PlaceAt(r, a, p).name, AreaAt(r, a).name});
  // Stations carry kRegionCount, one past the last inland region, as their region number, which
  // tells them from inland places. Look them up with StationAt; PlaceAt would fail the assert in
  // RegionAt.
  for (int c = 0; c < kCoastalAreaCount; ++c)
    for (int s = 0; s < CoastalAreaAt(c).stationCount; ++s)
      places.push_back({kRegionCount, c, s, StationAt(c, s).name, CoastalAreaAt(c).name});
  return places;
}

}  // namespace solunex::core
