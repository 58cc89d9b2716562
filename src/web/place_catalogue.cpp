/*
 * Assembles the catalogue that requests for a place are resolved against: built-in places, then
 * special places when asked for, then the stations of a database, with the current zone. Two
 * function objects complete it, one suggesting places and one finding zones by name; each holds
 * its data through a shared_ptr, so copies share it. Suggestions are indices into the list of
 * places, so the list must be complete before SuggestionsOver runs and keep its order afterwards.
 * Only the zone lookup changes its data later, under a lock.
 */
#include "web/place_catalogue.h"

#include <map>
#include <mutex>

#include "core/location_database.h"
#include "locations/place_of_selection.h"
#include "locations/place_search.h"
#include "locations/profile.h"
#include "locations/special_places.h"
#include "platform/clock.h"
#include "web/station_places.h"

namespace solunex::web {
namespace {

// Both kinds of tide station map to one source. The switch has no default, so a compiler can warn
// when a new kind is not handled.
locations::PlaceSource SourceOf(output::KnownPlaceKind kind) {
  switch (kind) {
    case output::KnownPlaceKind::kTideStation:
    case output::KnownPlaceKind::kPublishedStation:
      return locations::PlaceSource::kTideStation;
    case output::KnownPlaceKind::kSpecialPlace:
      return locations::PlaceSource::kSpecialPlace;
    case output::KnownPlaceKind::kInlandPlace:
      break;
  }
  return locations::PlaceSource::kInlandPlace;
}

// The name search's ranking (locations::MatchPlaces) over the catalogue's places, as
// indices into them; the entries are made once and only read afterwards.
output::PlaceSuggestions SuggestionsOver(const std::vector<output::KnownPlace>& places) {
  auto entries = std::make_shared<std::vector<locations::PlaceEntry>>();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const predict::Place& p = places[i].place;
    entries->push_back({SourceOf(places[i].kind), p.name, p.area, 0, 0, static_cast<int>(i),
                        p.latitude, p.longitude});
  }
  // Capturing the pointer by value keeps the entries alive for as long as any copy of the function
  // exists. The place number stored in an entry is what comes back as the index.
  return [entries](std::string_view text) {
    std::vector<std::size_t> indices;
    for (const locations::PlaceMatch& match : locations::MatchPlaces(text, *entries))
      if (match.rule != locations::MatchRule::kAll)  // a text of no words names none
        indices.push_back(static_cast<std::size_t>(match.entry->place));
    return indices;
  };
}

// Zones of the database by name, each made once (the database holds a few hundred) and
// shared afterwards.
output::ZoneOfName ZonesByName() {
  struct Zones {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const predict::ZoneRule>, std::less<>> made;
  };
  auto zones = std::make_shared<Zones>();
  return [zones](std::string_view name) -> std::shared_ptr<const predict::ZoneRule> {
    // Held over lookup, parsing and insertion together, so two threads asking for the same new
    // name cannot both make its zone.
    const std::lock_guard<std::mutex> one(zones->lock);
    if (const auto found = zones->made.find(name); found != zones->made.end())
      return found->second;
    const std::string text(name);
    const platform::TimeZone zone = platform::ParseTimeZone(text.c_str());
    // A zone of the database, not a POSIX rule nor the default standing in for a name.
    if (zone.Name().empty() || !zone.Warning().empty()) return nullptr;
    // Only accepted names are stored: a refused one is parsed again at each call and does not make
    // the map grow.
    return zones->made.emplace(text, locations::ZoneOf(zone)).first->second;
  };
}

}  // namespace

output::PlaceCatalogue MakePlaceCatalogue(bool withSpecialPlaces,
                                          const std::string& stationDatabase,
                                          std::string* warning) {
  output::PlaceCatalogue catalogue;
  catalogue.places = output::BuiltInKnownPlaces();
  if (withSpecialPlaces) {
    // Must come before the loop, which reads the count and entries of the loaded list.
    locations::LoadSpecialPlaces();
    for (int i = 0; i < locations::SpecialPlaceCount(); ++i) {
      const locations::SpecialPlace& special = locations::SpecialPlaceAt(i);
      catalogue.places.push_back(output::SpecialKnownPlace(special.name, special.latitude,
                                                           special.longitude, special.timeZone));
    }
  }
  std::string unread;
  // No station added counts as the failure, and only then is the text passed on; a null warning
  // drops it. The catalogue is completed either way.
  if (!stationDatabase.empty() &&
      AddPublishedStations(stationDatabase, catalogue, unread) == 0 && warning != nullptr)
    *warning = unread;
  const platform::TimeZone& zone = platform::CurrentTimeZone();
  catalogue.zone = locations::ZoneOf(zone);
  catalogue.zoneName = zone.Name();
  catalogue.state = core::StateName();
  catalogue.suggest = SuggestionsOver(catalogue.places);
  catalogue.zoneOfName = ZonesByName();
  return catalogue;
}

}  // namespace solunex::web
