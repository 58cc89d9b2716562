// Places of the tables as prediction values, built from the tables' rows without the
// text program's selection: Hartford and Norfolk (inland), Bridgeport on the Southern
// Shores and New London, State Pier on the Northern Shores (tide stations), all on
// Eastern time (the zone database's EST5EDT). The four are the day rating's reference
// places.
#pragma once

#include <vector>

#include "core/location_database.h"
#include "locations/place_of_selection.h"
#include "platform/clock.h"
#include "predict/place.h"

namespace solunex::predict::testing {

// A zone of the time zone database by name ("EST5EDT", "Australia/Sydney", "UTC").
inline std::shared_ptr<const ZoneRule> ZoneNamed(const char* name) {
  return locations::ZoneOf(platform::ParseTimeZone(name));
}

inline std::shared_ptr<const ZoneRule> EasternZone() {
  return ZoneNamed("EST5EDT");
}

inline Place Hartford() {
  return {.name = "Hartford",
          .area = "Hartford F-H",
          .latitude = DegreesOfPacked(4146),
          .longitude = -DegreesOfPacked(7241),
          .zone = EasternZone(),
          .tide = std::nullopt};
}

inline Place Norfolk() {
  return {.name = "Norfolk",
          .area = "Litchfield N-R",
          .latitude = DegreesOfPacked(4200),
          .longitude = -DegreesOfPacked(7312),
          .zone = EasternZone(),
          .tide = std::nullopt};
}

// The tide station `station` of coastal area `coastalArea` (0 Northern, 1 Southern Shores).
inline Place TideStationPlace(int coastalArea, int station) {
  const core::CoastalArea& area = core::CoastalAreaAt(coastalArea);
  const core::TideStation& row = core::StationAt(coastalArea, station);
  return {.name = row.name,
          .area = area.name,
          .latitude = DegreesOfPacked(row.latitude),
          .longitude = -DegreesOfPacked(row.longitude),
          .zone = EasternZone(),
          .tide = TideSource{area.harmonicConstants, row.timeDifference, row.heightRatio}};
}

inline Place Bridgeport() {
  return TideStationPlace(1, 12);
}

inline Place NewLondon() {
  return TideStationPlace(0, 5);
}

// The day rating's reference places: two inland, two tide stations.
inline std::vector<Place> RatingReferencePlaces() {
  return {Hartford(), Norfolk(), Bridgeport(), NewLondon()};
}

}  // namespace solunex::predict::testing
