/*
 * Turns the height stations of a loaded tide database into catalogue places in one pass. For each
 * station it settles the reference record and the zone, skips the station if either fails, then
 * builds the place from both. Two maps local to the call let stations share objects: one zone rule
 * for each zone name, one set of constants for each reference record.
 */
#include "web/station_places.h"

#include <map>

#include "harmonics/station_database.h"
#include "harmonics/station_tide.h"
#include "locations/place_of_selection.h"
#include "platform/clock.h"

namespace solunex::web {

int AddPublishedStations(const std::string& path, output::PlaceCatalogue& catalogue,
                         std::string& warning) {
  const harmonics::LoadResult loaded = harmonics::LoadStationCatalogue(path);
  if (loaded.status != harmonics::LoadStatus::kLoaded) {
    warning = loaded.error;
    return 0;
  }
  const std::vector<harmonics::Station>& stations = loaded.catalogue.stations;
  std::map<int, std::shared_ptr<const core::HarmonicConstants>> constantsOf;  // by record
  std::map<std::string, std::shared_ptr<const predict::ZoneRule>> zones;      // by name
  int added = 0;
  for (const harmonics::Station& station : stations) {
    if (!harmonics::IsHeightStation(station)) continue;
    // A station without offsets is its own reference. Its index comes from its address in the
    // vector, so the loop must bind by reference, not copy. The record at index 7 gives 7; a
    // subordinate naming 3 gives 3.
    const int referenceIndex =
        station.offsets ? station.offsets->reference : static_cast<int>(&station - stations.data());
    // Of 10 stations the last index is 9, so 10 is already past the end.
    if (referenceIndex >= static_cast<int>(stations.size())) continue;
    const harmonics::Station& reference = stations[static_cast<std::size_t>(referenceIndex)];
    auto zone = zones.find(station.zone);
    if (zone == zones.end()) {
      const platform::TimeZone parsed = platform::ParseTimeZone(station.zone.c_str());
      const bool known = !parsed.Name().empty() && parsed.Warning().empty();
      // A zone that fails is stored as null, so later stations naming it are skipped without
      // parsing it again.
      zone = zones.emplace(station.zone, known ? locations::ZoneOf(parsed) : nullptr).first;
    }
    if (!zone->second) continue;  // a zone the time zone database lacks
    // Looked up only after the zone check, so a skipped station creates no entry. A new entry
    // starts null and is filled through this reference.
    auto& constants = constantsOf[referenceIndex];
    if (!constants) {
      constants = std::make_shared<const core::HarmonicConstants>(
          harmonics::ConstantsOfStation(reference).constants);
      // The tide source below gets a bare pointer, so the catalogue shares ownership to keep the
      // constants alive once the local map is gone.
      catalogue.stationConstants.push_back(constants);
    }
    output::KnownPlace known;
    known.kind = output::KnownPlaceKind::kPublishedStation;
    known.place.name = station.name;
    known.place.latitude = station.latitude;
    known.place.longitude = station.longitude;
    known.place.zone = zone->second;
    known.zoneName = station.zone;
    known.place.tide = harmonics::StationTideSource(station, constants.get(), *zone->second);
    // The datum is the reference's even for a subordinate; the reference's name stays empty when
    // the station is its own.
    known.tideStation = output::TideStationNote{station.name, station.noaaId, reference.datum,
                                                station.offsets ? reference.name : std::string(),
                                                std::nullopt};
    catalogue.places.push_back(std::move(known));
    ++added;
  }
  return added;
}

}  // namespace solunex::web
