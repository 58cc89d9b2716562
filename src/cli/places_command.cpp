/*
 * Answers a place query with a text or JSON listing and an exit status. RunPlacesCommand calls
 * ListPlaces, which checks the position, lets Search gather the candidates, matches and perhaps
 * sorts them, and hands them to one of the two formatters. The gathered candidates live in one
 * SearchedPlaces, and the matches point into its places vector, so it has to stay alive and
 * unchanged until the document is built. Errors and notes travel back inside PlacesListing;
 * printing is left to RunPlacesCommand.
 */
#include "cli/places_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/standard_output.h"
#include "cli/station_place.h"
#include "harmonics/station_database.h"
#include "locations/place_search.h"
#include "locations/profile.h"
#include "output/message_text.h"
#include "predict/place.h"

namespace solunex::cli {
namespace {

constexpr int kNoMatch = 1;
constexpr int kUsageError = 2;

using locations::MatchRule;
using locations::PlaceEntry;
using locations::PlaceMatch;

// Decimal degrees, north and east positive; PositionOf fills it only with values in range.
struct Position {
  double latitude;
  double longitude;
};

// One decimal number in the whole text, finite.
std::optional<double> DecimalOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed);
  // Trailing characters fail the end check: the fixed format stops "1e2" at the e. The finite
  // check is needed because from_chars also accepts "inf" and "nan".
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// "LAT,LON": latitude -90 to 90, longitude -180 to 180, in decimal degrees.
std::optional<Position> PositionOf(std::string_view text) {
  // Only the first comma splits, so in "41,5,-72" the longitude part is "5,-72", which DecimalOf
  // refuses. A blank after the comma is refused too, since from_chars skips no white space.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<double> latitude = DecimalOf(text.substr(0, comma));
  const std::optional<double> longitude = DecimalOf(text.substr(comma + 1));
  if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
    return std::nullopt;
  return Position{*latitude, *longitude};
}

const char* SourceName(locations::PlaceSource source) {
  switch (source) {
    case locations::PlaceSource::kInlandPlace: return "inland place";
    case locations::PlaceSource::kTideStation: return "tide station";
    case locations::PlaceSource::kSpecialPlace: return "special place";
  }
  return "";
}

const char* RuleName(MatchRule rule) {
  switch (rule) {
    case MatchRule::kWholeName: return "whole name";
    case MatchRule::kWordStarts: return "word starts";
    case MatchRule::kInsideWords: return "inside words";
    case MatchRule::kSoundsLike: return "sounds like";
    case MatchRule::kWordSoundsLike: return "word sounds like";
    case MatchRule::kAll: return "all";
  }
  return "";
}

// "41°23' N" or "71°58' W": whole degrees and minutes, the hemisphere by the sign.
std::string Coordinate(double degrees, char positive, char negative, int width) {
  // The packed number is read as degrees times 100 plus minutes: 4123 gives 41 and 23. The sign is
  // dropped here because the hemisphere letter carries it; zero takes the positive letter.
  const int packed = std::abs(predict::PackedOfDegrees(degrees));
  char text[32];
  std::snprintf(text, sizeof text, "%*d\u00B0%02d' %c", width, packed / 100, packed % 100,
                degrees < 0 ? negative : positive);
  return text;
}

// The places searched: the built-in ones and the profile's special places, then with
// --stations the database's height stations, each entry's place index that of its
// station.
struct SearchedPlaces {
  std::vector<PlaceEntry> places;
  std::size_t builtIn = 0;  // entries from here on are stations
  // Kept in the order loaded, since a station entry's place index is a position in this vector.
  std::vector<harmonics::Station> stations;

  const harmonics::Station* StationOf(const PlaceMatch& m) const {
    // The entry's offset in places tells stations from places, so m.entry must point into this
    // very vector, not into a copy. The source field could not decide it, as built-in tide
    // stations carry the same kTideStation.
    if (static_cast<std::size_t>(m.entry - places.data()) < builtIn) return nullptr;
    return &stations[static_cast<std::size_t>(m.entry->place)];
  }
  // What --station takes for it: the id when the id chooses this record (the reference
  // one of an id with several), else the name.
  std::string StationArgument(const harmonics::Station& station) const {
    // With one reference and one subordinate record under the same id, the reference record gets
    // the id and the subordinate one its name. Two reference records sharing an id both get their
    // names.
    if (station.noaaId.empty()) return station.name;
    for (const harmonics::Station& other : stations)
      if (&other != &station && other.noaaId == station.noaaId &&
          other.kind == harmonics::StationKind::kReference)
        return station.name;
    return station.noaaId;
  }
};

const char* StationKindName(const harmonics::Station& station) {
  return station.kind == harmonics::StationKind::kReference ? "reference station"
                                                            : "subordinate station";
}

// Fills searched, or returns false with the reason in error. The special places are loaded before
// the list is taken, or they would be missing from it.
bool Search(const PlacesOptions& options, SearchedPlaces& searched, std::string& error) {
  locations::LoadSpecialPlaces();
  searched.places = locations::ChoosablePlaces();
  // Has to be taken before any station is appended, as StationOf treats entries from this index on
  // as stations.
  searched.builtIn = searched.places.size();
  if (!options.stations) return true;
  harmonics::LoadResult index = harmonics::LoadStationIndex(
      options.harmonics.value_or(harmonics::DefaultDatabasePath()));
  if (index.status != harmonics::LoadStatus::kLoaded) {
    error = "--stations: " + index.error;
    return false;
  }
  searched.stations = std::move(index.catalogue.stations);
  // The index counts the skipped records as well, so it fits the full stations vector and
  // StationOf can use it directly.
  for (std::size_t i = 0; i < searched.stations.size(); ++i) {
    const harmonics::Station& station = searched.stations[i];
    if (IsHeightStation(station))
      searched.places.push_back({locations::PlaceSource::kTideStation, station.name, "", 0, 0,
                                 static_cast<int>(i), station.latitude, station.longitude});
  }
  return true;
}

// The distances are either empty or parallel to matches, one for each; empty leaves the column
// out.
std::string TextListing(const SearchedPlaces& searched, const std::vector<PlaceMatch>& matches,
                        const std::vector<double>& distances) {
  std::string text;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const PlaceEntry& place = *matches[i].entry;
    if (!distances.empty()) {
      char distance[32];
      std::snprintf(distance, sizeof distance, "%8.1f km  ", distances[i]);
      text += distance;
    }
    // Latitude degrees are padded to two characters and longitude to three, so the names line up.
    // The name is escaped because it can be text from the user's profile.
    text += Coordinate(place.latitude, 'N', 'S', 2) + "  " +
            Coordinate(place.longitude, 'E', 'W', 3) + "  " + output::EscapedForMessage(place.name);
    if (const harmonics::Station* station = searched.StationOf(matches[i]))
      text += std::string(" [") + StationKindName(*station) +
              (station->noaaId.empty() ? "" : " " + station->noaaId) + "]\n";
    else
      text += ", " + place.areaName + "\n";
  }
  return text;
}

// Names go in unescaped, unlike in the text listing, because dump does the JSON escaping. Without
// a position "near" is null and the entries have no "distanceKm".
std::string JsonListing(const PlacesOptions& options, const std::optional<Position>& near,
                        const SearchedPlaces& searched, const std::vector<PlaceMatch>& matches,
                        const std::vector<double>& distances) {
  nlohmann::json document;
  document["text"] = options.text;
  document["near"] = near ? nlohmann::json{{"latitude", near->latitude},
                                           {"longitude", near->longitude}}
                          : nlohmann::json(nullptr);
  document["places"] = nlohmann::json::array();
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const PlaceEntry& place = *matches[i].entry;
    const harmonics::Station* station = searched.StationOf(matches[i]);
    nlohmann::json entry = {{"name", place.name},
                            {"area", place.areaName},
                            {"match", RuleName(matches[i].rule)},
                            {"latitude", place.latitude},
                            {"longitude", place.longitude}};
    // A station entry has no area, so it offers "station" where a place offers "place".
    if (station != nullptr) {
      entry["source"] = StationKindName(*station);
      entry["id"] = station->noaaId;
      entry["station"] = searched.StationArgument(*station);
    } else {
      entry["place"] = place.name + ", " + place.areaName;
      entry["source"] = SourceName(place.source);
    }
    if (!distances.empty()) entry["distanceKm"] = distances[i];
    document["places"].push_back(entry);
  }
  // A name from the profile that is no valid UTF-8 keeps its place, its bad bytes replaced.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

PlacesListing ListPlaces(const PlacesOptions& options) {
  PlacesListing listing;
  std::optional<Position> near;
  if (options.near) {
    // Checked before anything is loaded, so a malformed position is reported ahead of a database
    // error.
    near = PositionOf(*options.near);
    if (!near) {
      listing.error = "--near: expected LAT,LON in decimal degrees (north and east positive, "
                      "latitude -90 to 90, longitude -180 to 180), got " +
                      output::QuotedForMessage(*options.near);
      return listing;
    }
  }
  SearchedPlaces searched;
  if (!Search(options, searched, listing.error)) return listing;
  std::vector<PlaceMatch> matches = locations::MatchPlaces(options.text, searched.places);
  std::vector<double> distances;
  if (near) {
    const auto distance = [&](const PlaceMatch& m) {
      return locations::GreatCircleKilometres(near->latitude, near->longitude,
                                              m.entry->latitude, m.entry->longitude);
    };
    // The stable sort leaves places at equal distance in the order MatchPlaces gave them.
    std::stable_sort(matches.begin(), matches.end(), [&](const PlaceMatch& a, const PlaceMatch& b) {
      return distance(a) < distance(b);
    });
    // Filled after the sort, so that distances[i] belongs to matches[i].
    for (const PlaceMatch& m : matches) distances.push_back(distance(m));
  }
  // A search that finds nothing still counts as ok; only matched tells it apart.
  listing.ok = true;
  listing.matched = !matches.empty();
  // The matched test comes first because front() on an empty vector is undefined.
  if (listing.matched && (matches.front().rule == MatchRule::kSoundsLike ||
                          matches.front().rule == MatchRule::kWordSoundsLike))
    listing.note = "no name holds " + output::QuotedForMessage(options.text) +
                   "; these sound like it";
  listing.document = options.json ? JsonListing(options, near, searched, matches, distances)
                                  : TextListing(searched, matches, distances);
  return listing;
}

int RunPlacesCommand(const PlacesOptions& options) {
  const PlacesListing listing = ListPlaces(options);
  if (!listing.ok) {
    std::fprintf(stderr, "solunex places: %s\n", listing.error.c_str());
    return kUsageError;
  }
  if (!listing.note.empty()) std::fprintf(stderr, "solunex places: %s\n", listing.note.c_str());
  // Written even when nothing matched, so a JSON reader still gets a document with an empty
  // "places" array. In that case kNoMatch is returned whatever the write gave.
  const int written = WriteOutput(listing.document);
  if (!listing.matched) {
    std::fprintf(stderr, "solunex places: no place matches %s\n",
                 output::QuotedForMessage(options.text).c_str());
    return kNoMatch;
  }
  return written;
}

}  // namespace solunex::cli
