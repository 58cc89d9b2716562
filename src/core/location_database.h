// The built-in, read-only gazetteer: three regions of inland places grouped by county,
// and the coastal region of tide stations with their two harmonic constant tables.
// Reached by index only; callers check indices against the counts.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace solunex::core {

constexpr int kConstituentCount = 37;

// 76 values: mean range and mean sea level (tenths of a foot), 37 amplitudes
// (thousandths of a foot) and 37 epochs (tenths of a degree) in constituent order.
struct HarmonicConstants {
  std::int16_t meanRange;
  std::int16_t meanSeaLevel;
  std::array<std::int16_t, kConstituentCount> amplitudes;
  std::array<std::int16_t, kConstituentCount> epochs;
};

struct Place {
  const char* name;
  std::int16_t latitude;   // packed degrees-minutes, north
  std::int16_t longitude;  // packed degrees-minutes, west
};

struct Area {
  const char* name;
  const Place* places;
  std::int16_t placeCount;
  std::int16_t timeZone;
};

struct Region {
  const char* name;
  const Area* areas;
  std::int16_t areaCount;
};

struct TideStation {
  const char* name;
  std::int16_t latitude;
  std::int16_t longitude;
  std::int16_t timeDifference;  // signed hours x 100 + minutes
  std::int16_t heightRatio;     // percent of the reference tide
};

struct CoastalArea {
  const char* name;
  const HarmonicConstants* harmonicConstants;
  const TideStation* stations;
  std::int16_t timeZone;
  std::int16_t stationCount;
};

struct StateBounds {
  std::int16_t minimumLatitude;
  std::int16_t maximumLatitude;
  std::int16_t minimumLongitude;
  std::int16_t maximumLongitude;
};

// The two reference tables, for the coastal areas "Northern Shores" and "Southern Shores".
extern const HarmonicConstants kNorthernHarmonics;
extern const HarmonicConstants kSouthernHarmonics;

constexpr int kRegionCount = 3;

// The inland regions with their areas and places, generated from the gazetteer.
extern const std::array<Region, kRegionCount> kInlandRegions;

int RegionCount();
int CoastalAreaCount();
const char* StateName();
const StateBounds& TheStateBounds();
const Region& RegionAt(int region);
const Area& AreaAt(int region, int area);
const Place& PlaceAt(int region, int area, int place);
const CoastalArea& CoastalAreaAt(int coastalArea);
const TideStation& StationAt(int coastalArea, int station);

// One built-in place as the selection's indices name it: an inland place (region,
// area, place) or a tide station (the region count, its coastal area, the station),
// with its name and its area's name.
struct BuiltInPlace {
  int region;
  int area;
  int place;
  const char* name;
  const char* areaName;
};

// Every built-in place: the inland places region by region, area by area, then the tide
// stations coastal area by coastal area. The special places are not in the tables.
std::vector<BuiltInPlace> BuiltInPlaces();

}  // namespace solunex::core
