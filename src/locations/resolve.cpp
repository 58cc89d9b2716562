/*
 * Turns the region, area and place indices into a table row and copies that row into the
 * selection. KindOf picks the table, and both the item names and the resolving step switch on its
 * answer, so a position in the name list is also the place index that is resolved. Indices must be
 * validated first, since nothing here checks their range.
 */
#include "locations/resolve.h"

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/special_places.h"

namespace solunex::locations {

const char* const kSpecialAreaName = "'Special' Places";

// The index one past the last area stands for the special places: in an inland region with 4
// areas, 0 to 3 are its own and 4 is special. A larger area index is not caught and counts as
// inland.
PlaceKind KindOf(int region, int area) {
  if (region == core::RegionCount())
    return area == core::CoastalAreaCount() ? PlaceKind::kSpecialPlace : PlaceKind::kCoastalStation;
  if (area == core::RegionAt(region).areaCount) return PlaceKind::kSpecialPlace;
  return PlaceKind::kInlandPlace;
}

std::vector<std::string> AreaItemNames(int region, int area) {
  std::vector<std::string> names;
  switch (KindOf(region, area)) {
    case PlaceKind::kCoastalStation:
      for (int s = 0; s < core::CoastalAreaAt(area).stationCount; ++s)
        names.emplace_back(core::StationAt(area, s).name);
      break;
    case PlaceKind::kSpecialPlace:
      for (int p = 0; p < SpecialPlaceCount(); ++p) names.emplace_back(SpecialPlaceAt(p).name);
      break;
    case PlaceKind::kInlandPlace:
      for (int p = 0; p < core::AreaAt(region, area).placeCount; ++p)
        names.emplace_back(core::PlaceAt(region, area, p).name);
      break;
  }
  return names;
}

int FirstUsableItem(int region, int area, int start) {
  const std::vector<std::string> names = AreaItemNames(region, area);
  for (std::size_t step = 0; step < names.size(); ++step) {
    // Wraps round so that each item is tried once: with 5 names and start 3 the order is 3, 4, 0,
    // 1, 2. An empty list never gets here, so the remainder is not taken by zero. The cast needs
    // start to be non-negative.
    const std::size_t index = (static_cast<std::size_t>(start) + step) % names.size();
    const std::string& name = names[index];
    if (!name.empty() && name[0] != '#' && name[0] != '-') return static_cast<int>(index);
  }
  return -1;
}

void ResolveSelection() {
  core::Selection& s = core::TheSelection();
  switch (KindOf(s.regionIndex, s.areaIndex)) {
    case PlaceKind::kCoastalStation: {
      const core::CoastalArea& coastal = core::CoastalAreaAt(s.areaIndex);
      const core::TideStation& station = core::StationAt(s.areaIndex, s.placeIndex);
      s.areaName = coastal.name;
      // Stations and inland places take the time zone of their area; a special place carries its
      // own.
      s.timeZone = coastal.timeZone;
      s.placeName = station.name;
      s.latitude = station.latitude;
      s.longitude = station.longitude;
      s.tideTimeOffset = station.timeDifference;
      s.tideHeightPercent = station.heightRatio;
      s.tideConstants = coastal.harmonicConstants;
      break;
    }
    // Here and for inland places the tide fields are not written and keep whatever an earlier
    // coastal station left in them.
    case PlaceKind::kSpecialPlace: {
      const SpecialPlace& special = SpecialPlaceAt(s.placeIndex);
      s.areaName = kSpecialAreaName;
      s.placeName = special.name;
      s.latitude = special.latitude;
      s.longitude = special.longitude;
      s.timeZone = special.timeZone;
      break;
    }
    case PlaceKind::kInlandPlace: {
      const core::Area& area = core::AreaAt(s.regionIndex, s.areaIndex);
      const core::Place& place = core::PlaceAt(s.regionIndex, s.areaIndex, s.placeIndex);
      s.areaName = area.name;
      s.timeZone = area.timeZone;
      s.placeName = place.name;
      s.latitude = place.latitude;
      s.longitude = place.longitude;
      break;
    }
  }
}

}  // namespace solunex::locations
