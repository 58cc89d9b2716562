// The published tide station a place's tide comes from, as every output names it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace solunex::output {

struct TideStationNote {
  std::string name;
  std::string id;                    // the NOAA id, or empty
  std::string datum;                 // what the heights are above ("Mean Lower Low Water")
  std::string reference;             // a subordinate station's reference station, else empty
  std::optional<double> distanceKm;  // from the position given, for a nearest station
};

// "Tide of NAME (NOAA ID), 4.3 km away: feet above DATUM" with "; subordinate to REF"
// after the id for a subordinate station; the parts a note lacks are left out.
std::string TideStationLine(const TideStationNote& note);

// How far from a free place's position a height station may stand for the place to take
// its tide ("nearest"), in kilometres.
inline constexpr double kNearestTideKilometres = 50.0;

// A free place's name once it takes the nearest station's tide: "NAME (tide of STATION,
// 4.3 km)", STATION the station's name up to its first comma, kilometres to 0.1.
std::string NameWithNearestTide(std::string_view name, std::string_view station, double kilometres);

// Why the nearest station's tide is not taken, the nearest being further than
// kNearestTideKilometres: "no height station within 50 km; the nearest is 'NAME', 61.2
// km away" (the name quoted as messages quote it).
std::string NoStationNearMessage(std::string_view station, double kilometres);

// {"name", "id" (when it has one), "datum", "reference" (a subordinate station's),
// "distanceKm" (to 0.1 km, a nearest station's), "line": TideStationLine}.
nlohmann::ordered_json TideStationJson(const TideStationNote& note);

}  // namespace solunex::output
