/*
 * Finds the one place a query means, or fills in a failure naming the parameter at fault.
 * ResolvePlace hands coordinates to ResolveFree; other text is tried as a letter triple, then as a
 * name against the catalogue's places. A hit passes through ResolvedOf, which supplies the
 * catalogue's zone where the place has none of its own. The catalogue must be complete before the
 * first query, and the result is meaningful only when true is returned.
 */
#include "output/place_resolver.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/location_database.h"
#include "output/coordinate_argument.h"
#include "output/message_text.h"

namespace solunex::output {
namespace {

constexpr const char* kSpecialArea = "'Special' Places";

using Match = NameMatch;

// Compares byte by byte without regard to case: "hart" against "Hartford" is a beginning. An empty
// typed text is a beginning of any name that is not empty, so "Mystic, " still fits whatever its
// area. The casts are needed because tolower is undefined for negative char values.
Match Compare(std::string_view typed, std::string_view name) {
  if (typed.size() > name.size()) return Match::kNone;
  for (std::size_t i = 0; i < typed.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(typed[i])) !=
        std::tolower(static_cast<unsigned char>(name[i])))
      return Match::kNone;
  return typed.size() == name.size() ? Match::kWhole : Match::kBeginning;
}

char Letter(int index) { return static_cast<char>('A' + index); }

// Indices count from 0: region 0, area 10, place 14 give "A K O".
std::string LettersOf(int region, int area, int place) {
  return {Letter(region), ' ', Letter(area), ' ', Letter(place)};
}

// "a k o" or "A K O": the triple's letters upper-cased, or empty for no triple.
std::string TripleOf(std::string_view text) {
  if (text.size() != 5 || text[1] != ' ' || text[3] != ' ') return "";
  std::string upper(text);
  for (const std::size_t i : {0u, 2u, 4u}) {
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    if (upper[i] < 'A' || upper[i] > 'Z') return "";
  }
  return upper;
}

// Replaces the whole failure, earlier suggestions included, so suggestions must be added after
// this call. It returns false so that a caller can fail in one return statement.
bool Fail(PlaceFailure& failure, std::string parameter, std::string message) {
  failure = PlaceFailure{std::move(parameter), std::move(message), {}};
  return false;
}

// For a position outside the state's bounds, one line that says so; else empty.
std::string OutsideStateNotice(double latitude, double longitude) {
  const core::StateBounds& bounds = core::TheStateBounds();
  const int packedLatitude = predict::PackedOfDegrees(latitude);
  // The bounds are packed with west positive while longitudes here are east positive, hence the
  // minus. A position exactly on a bound counts as inside.
  const int packedLongitude = predict::PackedOfDegrees(-longitude);
  if (packedLatitude >= bounds.minimumLatitude && packedLatitude <= bounds.maximumLatitude &&
      packedLongitude >= bounds.minimumLongitude && packedLongitude <= bounds.maximumLongitude)
    return "";
  return CoordinateName(latitude, longitude) + " lies outside " + core::StateName() +
         ": the season and species tables are " + core::StateName() + "'s";
}

ResolvedPlace ResolvedOf(const PlaceCatalogue& catalogue, const KnownPlace& known) {
  ResolvedPlace found;
  found.place = known.place;
  // A published station is not from the state's tables, so it carries no state name, and it alone
  // is tested here against the state's bounds.
  found.state = known.kind == KnownPlaceKind::kPublishedStation ? nullptr : catalogue.state;
  found.tableZoneHours = known.tableZoneHours;
  found.tideStation = known.tideStation;
  if (known.kind == KnownPlaceKind::kPublishedStation)
    found.notice = OutsideStateNotice(known.place.latitude, known.place.longitude);
  // The zone and its name are chosen by the same test, so the name belongs to the zone that is
  // used.
  found.zoneName = known.place.zone ? known.zoneName : catalogue.zoneName;
  if (!found.place.zone) found.place.zone = catalogue.zone;
  return found;
}

bool ResolveFree(const PlaceCatalogue& catalogue, const PlaceQuery& query, ResolvedPlace& found,
                 PlaceFailure& failure) {
  std::string error;
  const std::optional<double> latitude =
      CoordinateOfArgument(query.latitude.value_or(""), CoordinateAxis::kLatitude, error);
  if (!latitude) return Fail(failure, "lat", error);
  const std::optional<double> longitude =
      CoordinateOfArgument(query.longitude.value_or(""), CoordinateAxis::kLongitude, error);
  if (!longitude) return Fail(failure, "lon", error);
  found = ResolvedPlace{};
  found.place.zone = catalogue.zone;
  found.zoneName = catalogue.zoneName;
  if (query.zone) {
    // Calling an empty std::function would throw. Without a lookup function, a named zone
    // therefore fails just like an unknown name.
    found.place.zone = catalogue.zoneOfName ? catalogue.zoneOfName(*query.zone) : nullptr;
    if (!found.place.zone)
      return Fail(failure, "zone",
                  "no time zone " + QuotedForMessage(*query.zone) +
                      " in the time zone database (a name such as America/New_York)");
    found.zoneName = std::string(*query.zone);
  }
  const std::string coordinates = CoordinateName(*latitude, *longitude);
  // An empty name counts as none, and the coordinates stand in for it.
  found.place.name = query.name && !query.name->empty() ? std::string(*query.name) : coordinates;
  found.place.latitude = *latitude;
  found.place.longitude = *longitude;
  found.notice = OutsideStateNotice(*latitude, *longitude);
  return true;
}

bool UnknownPlace(const PlaceCatalogue& catalogue, std::string_view text, PlaceFailure& failure) {
  // Comes first because Fail clears the suggestions that are added below.
  Fail(failure, "place", "unknown place " + QuotedForMessage(text));
  const std::vector<std::size_t> matches =
      catalogue.suggest ? catalogue.suggest(text) : std::vector<std::size_t>{};
  for (std::size_t i = 0; i < matches.size() && i < kMostSuggestions; ++i)
    failure.suggestions.push_back(ListedName(catalogue.places[matches[i]]));
  if (failure.suggestions.empty())
    failure.message += " (name it as the name search lists it, e.g. \"Hartford, Hartford F-H\")";
  return false;
}

}  // namespace

std::vector<KnownPlace> BuiltInKnownPlaces() {
  std::vector<KnownPlace> places;
  for (const core::BuiltInPlace& p : core::BuiltInPlaces()) {
    KnownPlace known;
    known.place.name = p.name;
    known.place.area = p.areaName;
    known.letters = LettersOf(p.region, p.area, p.place);
    // The region number one past the last inland region marks the tide stations; for those, area
    // and place index the coastal tables instead.
    if (p.region == core::RegionCount()) {
      const core::CoastalArea& coastal = core::CoastalAreaAt(p.area);
      const core::TideStation& station = core::StationAt(p.area, p.place);
      known.kind = KnownPlaceKind::kTideStation;
      known.place.latitude = predict::DegreesOfPacked(station.latitude);
      // The tables count west as positive and a place counts east, so the sign turns: 7241 packed
      // is 72 degrees 41 minutes west, about -72.683.
      known.place.longitude = -predict::DegreesOfPacked(station.longitude);
      // The constants belong to the coastal area and are shared by its stations; the time
      // difference and height ratio are the station's own.
      known.place.tide = predict::TideSource{coastal.harmonicConstants, station.timeDifference,
                                             station.heightRatio};
      known.tableZoneHours = coastal.timeZone;
    } else {
      const core::Place& place = core::PlaceAt(p.region, p.area, p.place);
      known.place.latitude = predict::DegreesOfPacked(place.latitude);
      known.place.longitude = -predict::DegreesOfPacked(place.longitude);
      known.tableZoneHours = core::AreaAt(p.region, p.area).timeZone;
    }
    places.push_back(std::move(known));
  }
  return places;
}

// Leaves the letters empty, so no triple can find it, and the zone unset, so ResolvedOf gives it
// the catalogue's zone. The hours west are kept only as the table's zone hours.
KnownPlace SpecialKnownPlace(std::string_view name, std::int16_t packedLatitude,
                             std::int16_t packedLongitude, int zoneHoursWest) {
  KnownPlace known;
  known.kind = KnownPlaceKind::kSpecialPlace;
  known.place.name = std::string(name);
  known.place.area = kSpecialArea;
  known.place.latitude = predict::DegreesOfPacked(packedLatitude);
  known.place.longitude = -predict::DegreesOfPacked(packedLongitude);
  known.tableZoneHours = zoneHoursWest;
  return known;
}

bool ResolvePlace(const PlaceCatalogue& catalogue, const PlaceQuery& query, ResolvedPlace& found,
                  PlaceFailure& failure) {
  // Coordinates win: a place text given along with them is not read.
  if (query.Free()) return ResolveFree(catalogue, query, found, failure);
  const std::string_view text = query.place;
  if (text.empty()) return Fail(failure, "place", "no place given (place, or lat and lon)");
  // Text shaped like a triple is settled here; if no place has the letters it fails and is not
  // tried as a name.
  if (const std::string triple = TripleOf(text); !triple.empty()) {
    for (const KnownPlace& known : catalogue.places)
      if (known.letters == triple) {
        found = ResolvedOf(catalogue, known);
        return true;
      }
    return Fail(failure, "place", "no built-in place has the letters " + QuotedForMessage(text));
  }
  std::vector<const KnownPlace*> whole, beginning;
  for (const KnownPlace& known : catalogue.places) {
    const Match match = MatchOfPlaceText(text, known.place.name, known.place.area);
    if (match == Match::kWhole) whole.push_back(&known);
    if (match == Match::kBeginning) beginning.push_back(&known);
  }
  // Without this choice "Essex" would be ambiguous beside a place named "Essex Junction". Two
  // places of the same whole name remain ambiguous until the area is typed too.
  const std::vector<const KnownPlace*>& candidates = whole.empty() ? beginning : whole;
  if (candidates.size() == 1) {
    found = ResolvedOf(catalogue, *candidates[0]);
    return true;
  }
  if (candidates.empty()) return UnknownPlace(catalogue, text, failure);
  Fail(failure, "place", "ambiguous place " + QuotedForMessage(text));
  for (std::size_t i = 0; i < candidates.size() && i < kListedCandidates; ++i)
    failure.suggestions.push_back(ListedName(*candidates[i]));
  // With 13 candidates, ten are listed and the message ends in "(and 3 more)".
  if (candidates.size() > kListedCandidates)
    failure.message += " (and " + std::to_string(candidates.size() - kListedCandidates) + " more)";
  return false;
}

NameMatch MatchOfPlaceText(std::string_view text, std::string_view name, std::string_view area) {
  Match best = Compare(text, name);
  // Each ", " is tried as the border between name and area, since a name may hold one itself. "old
  // m, mystic" splits into beginnings of "Old Mystic" and "Mystic River".
  for (std::size_t comma = text.find(", "); comma != std::string_view::npos;
       comma = text.find(", ", comma + 1)) {
    const Match byName = Compare(text.substr(0, comma), name);
    const Match byArea = Compare(text.substr(comma + 2), area);
    if (byName == Match::kNone || byArea == Match::kNone) continue;
    const Match both = byName == Match::kWhole && byArea == Match::kWhole ? Match::kWhole
                                                                          : Match::kBeginning;
    // Depends on the order of NameMatch: none, beginning, whole.
    if (both > best) best = both;
  }
  return best;
}

std::string CoordinateName(double latitude, double longitude) {
  const auto part = [](double degrees, char positive, char negative) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", std::abs(degrees));
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    // The zeros are stripped only as far as the point, so 70.0000 becomes "70." and then "70", not
    // "7".
    if (shown.back() == '.') shown.pop_back();
    return shown + ' ' + (degrees < 0 ? negative : positive);
  };
  return part(latitude, 'N', 'S') + ' ' + part(longitude, 'E', 'W');
}

std::string ListedName(const KnownPlace& known) {
  if (known.place.area.empty()) return EscapedForMessage(known.place.name);
  // This is the form MatchOfPlaceText splits, so a suggestion can be typed back unless escaping
  // changed the name.
  return EscapedForMessage(known.place.name) + ", " + known.place.area;
}

}  // namespace solunex::output
