// Two places of the tables as prediction values, built from the tables' rows without the
// text program's selection: Hartford (inland) and Bridgeport on the Southern Shores (a
// tide station), both on Eastern time (the zone database's EST5EDT).
#pragma once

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

inline Place Bridgeport() {
  constexpr int kSouthernShores = 1;
  constexpr int kBridgeport = 12;
  const core::CoastalArea& area = core::CoastalAreaAt(kSouthernShores);
  const core::TideStation& station = core::StationAt(kSouthernShores, kBridgeport);
  return {.name = station.name,
          .area = area.name,
          .latitude = DegreesOfPacked(station.latitude),
          .longitude = -DegreesOfPacked(station.longitude),
          .zone = EasternZone(),
          .tide = TideSource{area.harmonicConstants, station.timeDifference, station.heightRatio}};
}

}  // namespace solunex::predict::testing
