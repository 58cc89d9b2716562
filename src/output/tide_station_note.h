// The published tide station a place's tide comes from, as every output names it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace solunex::output {

struct TideStationNote {
  std::string name;
  std::string id;         // the NOAA id, or empty
  std::string datum;      // what the heights are above ("Mean Lower Low Water")
  std::string reference;  // a subordinate station's reference station, else empty
  std::optional<double> distanceKm;  // from the position given, for a nearest station
};

// "Tide of NAME (NOAA ID), 4.3 km away: feet above DATUM" with "; subordinate to REF"
// after the id for a subordinate station; the parts a note lacks are left out.
std::string TideStationLine(const TideStationNote& note);

// {"name", "id" (when it has one), "datum", "reference" (a subordinate station's),
// "distanceKm" (to 0.1 km, a nearest station's), "line": TideStationLine}.
nlohmann::ordered_json TideStationJson(const TideStationNote& note);

}  // namespace solunex::output
