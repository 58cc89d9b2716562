// Finds the place a request names, from values alone: the state's built-in places, the
// special places and published stations handed in once at start-up, or a position given
// by its latitude and longitude. Nothing here reads a file, the clock or module state, so
// one catalogue serves many threads at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/location_database.h"
#include "output/tide_station_note.h"
#include "predict/place.h"

namespace solunex::output {

enum class KnownPlaceKind { kInlandPlace, kTideStation, kSpecialPlace, kPublishedStation };

// One place a request may name, as its listing shows it.
struct KnownPlace {
  KnownPlaceKind kind = KnownPlaceKind::kInlandPlace;
  predict::Place place;  // name, area, position and tide; the zone is the catalogue's
                         // unless set here (a published station's own zone)
  std::string letters;   // the profile's letter triple ("A K O"); empty for none
  std::optional<double> tableZoneHours;  // the tables' standard time, hours west
  std::string zoneName;                  // with a zone of its own: that zone's name
  std::optional<TideStationNote> tideStation;  // a published station: the documents' note
};

// The built-in places of the state's tables in table order (inland places region by
// region, then the tide stations), each with its letter triple, its tables' zone hours
// and, for a tide station, its tide; no zone.
std::vector<KnownPlace> BuiltInKnownPlaces();

// A special place of the profile as a known place: packed degrees-minutes, north and
// west positive, and the zone in hours west (5..10), in the area "'Special' Places".
KnownPlace SpecialKnownPlace(std::string_view name, std::int16_t packedLatitude,
                             std::int16_t packedLongitude, int zoneHoursWest);

// The zone a request names by its database name ("America/New_York"); null when the
// database has none of that name. Must be safe to call from many threads at once.
using ZoneOfName = std::function<std::shared_ptr<const predict::ZoneRule>(std::string_view)>;

// The indices into the catalogue's places of those matching a typed text, best first
// (the name search's ranking), none for a text without words; must be safe to call from
// many threads at once.
using PlaceSuggestions = std::function<std::vector<std::size_t>(std::string_view)>;

struct PlaceCatalogue {
  std::vector<KnownPlace> places;
  std::shared_ptr<const predict::ZoneRule> zone;  // the run's zone, for the tables' places
  std::string zoneName;  // its database name, empty for a POSIX rule
  const char* state = nullptr;  // whose tables hold the built-in places
  PlaceSuggestions suggest;     // for the "did you mean" of an unknown place
  ZoneOfName zoneOfName;        // for a free place's zone
  // What published stations' tides point to (TideSource::constants), kept as long as
  // the catalogue.
  std::vector<std::shared_ptr<const core::HarmonicConstants>> stationConstants;
};

// What a request gives to name a place: the place's text, or the free place's
// coordinates (both or neither) with an optional zone and name.
struct PlaceQuery {
  std::string_view place;
  std::optional<std::string_view> latitude, longitude, zone, name;
  bool Free() const { return latitude.has_value() || longitude.has_value(); }
};

// A place found, with what the documents show of it.
struct ResolvedPlace {
  predict::Place place;
  const char* state = nullptr;  // null for a free place
  std::optional<double> tableZoneHours;  // none for a free place (its zone decides)
  std::string zoneName;                  // the zone's database name, empty for a rule
  std::string notice;  // a free place outside the state: one line that says so
  std::optional<TideStationNote> tideStation;  // a published station's note, or none
};

// Why no place was found: the query parameter at fault ("place", "lat", "lon", "zone"),
// one line on the problem (user texts escaped and cut, output/message_text.h) and, for an
// unknown or ambiguous place, the places it may have meant ("Old Mystic, Mystic River").
struct PlaceFailure {
  std::string parameter;
  std::string message;
  std::vector<std::string> suggestions;
};

// The most candidates an ambiguous place lists and the most suggestions an unknown one.
constexpr std::size_t kListedCandidates = 10;
constexpr std::size_t kMostSuggestions = 5;

// The place the query names, by the command line's rules:
// - a free place (latitude and longitude): each read by CoordinateOfArgument; the zone
//   named (the catalogue's when none), which zoneOfName must know; the name given, else
//   the coordinates ("41.3554 N 71.9659 W"); a notice when outside the state's bounds;
// - else the letter triple of a built-in place ("A K O", either case);
// - else a place name alone, or a name, ", " and its area, each in any case and possibly
//   cut short as long as one place alone matches; whole matches win over beginnings.
// False with the failure otherwise: a bad coordinate or zone; no place given; letters no
// place has; an ambiguous text (up to kListedCandidates candidates, and how many more);
// an unknown text ("unknown place 'X'", up to kMostSuggestions suggestions).
bool ResolvePlace(const PlaceCatalogue& catalogue, const PlaceQuery& query, ResolvedPlace& found,
                  PlaceFailure& failure);

// How a typed text names a place of that name and area: not at all, by beginnings of
// them, or whole. The text is the name alone, or the name, ", " and the area, split at
// any ", " (names of stations hold one too), the best reading winning; case does not
// matter.
enum class NameMatch { kNone, kBeginning, kWhole };
NameMatch MatchOfPlaceText(std::string_view text, std::string_view name, std::string_view area);

// "41.3554 N 71.9659 W": decimal degrees (east positive) to four places, trailing zeros
// dropped.
std::string CoordinateName(double latitude, double longitude);

// How a listing names a known place: "name, area", the name escaped for a message; the
// name alone for a place without an area (a published station).
std::string ListedName(const KnownPlace& known);

}  // namespace solunex::output
