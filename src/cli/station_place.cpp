/*
 * Finds a tide station by id, by name or by distance and fills a ChosenPlace with its tide. Both
 * entry points load the station index, pick a station from its vector and hand it to
 * AddStationTide, which reads the full records and builds the tide. The picked pointers refer into
 * that vector, so it has to outlive them, and positions in it double as the record numbers given
 * to the loader. The place's zone must be set before the tide is added. A failure comes back as
 * false with one line in error.
 */
#include "cli/station_place.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "harmonics/station_database.h"
#include "harmonics/station_tide.h"
#include "locations/name_folding.h"
#include "locations/place_of_selection.h"
#include "locations/place_search.h"
#include "output/message_text.h"

namespace solunex::cli {
namespace {

using harmonics::Station;
using harmonics::StationKind;

constexpr std::size_t kListedMatches = 5;

// An empty text does not count as digits, so it goes to the name search and not to the id lookup.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why a station that is not a reference height station is refused, or empty.
std::string RefusalOf(const Station& station) {
  switch (station.kind) {
    case StationKind::kReference:
      return "";
    case StationKind::kCurrent:
      return "--station: " + output::QuotedForMessage(station.name) +
             " is a tidal-current station; give a height station";
    case StationKind::kSubordinate:
      if (harmonics::IsHeightStation(station)) return "";
      return "--station: " + output::QuotedForMessage(station.name) +
             " is a subordinate station whose reference station the database lacks";
  }
  return "";
}

// The reference record of the id, else its first record; null when none has it.
const Station* StationOfId(const std::vector<Station>& stations, std::string_view id) {
  const Station* first = nullptr;
  for (const Station& station : stations) {
    if (station.noaaId != id) continue;
    // A reference record wins even when another record of the same id comes earlier; without one,
    // the earliest record is returned and RefusalOf judges it later.
    if (station.kind == StationKind::kReference) return &station;
    if (first == nullptr) first = &station;
  }
  return first;
}

// The station the name chooses as ChooseStation states, or null with the reason.
const Station* StationOfName(const std::vector<Station>& stations, std::string_view text,
                             std::string& error) {
  std::vector<locations::PlaceEntry> entries;
  entries.reserve(stations.size());
  // Each entry carries its station's index i as its place number, which is how stationOf gets from
  // a match back to the station.
  for (std::size_t i = 0; i < stations.size(); ++i)
    entries.push_back({locations::PlaceSource::kTideStation, stations[i].name, "", 0, 0,
                       static_cast<int>(i), stations[i].latitude, stations[i].longitude});
  std::vector<locations::PlaceMatch> matches = locations::MatchPlaces(text, entries);
  // A front match by kAll counts as no match, so such a text gets the "no station named" error and
  // not a list of stations.
  if (!matches.empty() && matches.front().rule == locations::MatchRule::kAll) matches.clear();
  if (matches.empty()) {
    error = "--station: no station named " + output::QuotedForMessage(text) +
            " in the harmonics database (a name such as \"Boston\" or a NOAA id)";
    return nullptr;
  }
  // Relies on the best match coming first. Matches by other rules are dropped, so they can neither
  // be chosen nor make the choice ambiguous.
  const locations::MatchRule best = matches.front().rule;
  std::erase_if(matches, [best](const locations::PlaceMatch& m) { return m.rule != best; });
  const auto stationOf = [&](const locations::PlaceMatch& m) -> const Station& {
    return stations[static_cast<std::size_t>(m.entry->place)];
  };
  // With seven matches this appends five quoted names and then "; ..."; with five or fewer it ends
  // after the last name.
  const auto listed = [&](std::string line) {
    for (std::size_t i = 0; i < std::min(matches.size(), kListedMatches); ++i)
      line += (i ? "; " : " ") + output::QuotedForMessage(stationOf(matches[i]).name);
    return matches.size() > kListedMatches ? line + "; ..." : line;
  };
  // A name that only sounds like the text is offered, never taken.
  if (best == locations::MatchRule::kSoundsLike || best == locations::MatchRule::kWordSoundsLike) {
    error =
        listed("--station: no station named " + output::QuotedForMessage(text) + "; did you mean:");
    return nullptr;
  }
  // The one reference station of those the text names in full up to the first comma
  // ("Boston" of "Boston, Boston Harbor, Massachusetts"), else the one reference station,
  // else the one station.
  const std::string folded = locations::FoldedWords(text);
  // For a name without a comma, find gives npos and substr keeps the whole name. Both sides are
  // folded, so they compare in the same form.
  const auto leadingNameIs = [&](const Station& station) {
    return locations::FoldedWords(station.name.substr(0, station.name.find(','))) == folded;
  };
  const auto isReference = [](const Station& station) {
    return station.kind == StationKind::kReference;
  };
  // Gives a station only when exactly one match passes the test. A second one ends the search with
  // null, so an ambiguous step falls through to the next.
  const auto theOne = [&](auto&& chosen) -> const Station* {
    const Station* found = nullptr;
    for (const locations::PlaceMatch& m : matches) {
      if (!chosen(stationOf(m))) continue;
      if (found != nullptr) return nullptr;
      found = &stationOf(m);
    }
    return found;
  };
  if (const Station* s =
          theOne([&](const Station& x) { return isReference(x) && leadingNameIs(x); }))
    return s;
  // Only reference stations are counted here, so subordinate and current stations among the
  // matches do not make this step ambiguous.
  if (const Station* s = theOne(isReference)) return s;
  // The sole match may still be a current station or a subordinate without its reference;
  // ChooseStation refuses it afterwards through RefusalOf.
  if (matches.size() == 1) return &stationOf(matches.front());
  error = listed("--station: " + output::QuotedForMessage(text) + " matches " +
                 std::to_string(matches.size()) + " stations:");
  return nullptr;
}

// The station the text names (by id or by name), or null with the reason.
const Station* StationOfText(const std::vector<Station>& stations, std::string_view text,
                             std::string& error) {
  // A text of digits alone is not tried as a name when the id is unknown; it fails with the id's
  // own message.
  if (!AllDigits(text)) return StationOfName(stations, text, error);
  const Station* station = StationOfId(stations, text);
  if (station == nullptr)
    error = "--station: no station with the NOAA id " + std::string(text) +
            " in the harmonics database";
  return station;
}

// The index of the database file; when it cannot be loaded, the loader's line after the
// option's prefix.
harmonics::LoadResult IndexOf(const std::string& path, const char* option, std::string& error) {
  harmonics::LoadResult index = harmonics::LoadStationIndex(path);
  // The error is written only on failure, and the callers test the returned status, not the text.
  if (index.status != harmonics::LoadStatus::kLoaded) error = option + index.error;
  return index;
}

// The tide of a height station of the index (IsHeightStation) for the
// chosen place, whose zone is set: the station's record and a subordinate station's
// reference read whole, the constants owned by chosen.stationConstants, the tide in
// universal time, and the station named in chosen.tideStation. False with the loader's
// one line.
bool AddStationTide(const std::string& path, const std::vector<Station>& index,
                    const Station& station, ChosenPlace& chosen, std::string& error) {
  // The subtraction gives the station's position in the index, so station must be an element of
  // that very vector and not a copy.
  std::vector<int> records{static_cast<int>(&station - index.data())};
  if (station.offsets) records.push_back(station.offsets->reference);
  const harmonics::StationsResult loaded = harmonics::LoadStations(path, records);
  if (loaded.status != harmonics::LoadStatus::kLoaded) {
    error = loaded.error;
    return false;
  }
  // The list of records ends with the reference when the station has offsets and with the station
  // itself otherwise, so the last one loaded supplies the constants and the datum in both cases.
  const Station& reference = loaded.stations.back();
  // The tide is built on a raw pointer to these constants, so they are stored first and
  // chosen.stationConstants must live as long as the tide is used.
  chosen.stationConstants = std::make_shared<const core::HarmonicConstants>(
      harmonics::ConstantsOfStation(reference).constants);
  chosen.place.tide =
      harmonics::StationTideSource(station, chosen.stationConstants.get(), *chosen.place.zone);
  // The distance starts unset; AddNearestTide fills it in once this has succeeded.
  chosen.tideStation =
      output::TideStationNote{station.name, station.noaaId, reference.datum,
                              station.offsets ? reference.name : std::string(), std::nullopt};
  return true;
}

}  // namespace

bool ChooseStation(std::string_view text, const std::optional<std::string>& database,
                   const std::optional<std::string>& zone, ChosenPlace& chosen,
                   std::string& error) {
  const std::string path = database.value_or(harmonics::DefaultDatabasePath());
  const harmonics::LoadResult index = IndexOf(path, "--station: ", error);
  if (index.status != harmonics::LoadStatus::kLoaded) return false;
  const std::vector<Station>& stations = index.catalogue.stations;
  const Station* found = StationOfText(stations, text, error);
  if (found == nullptr) return false;
  // RefusalOf gives an empty text for a usable station, so this also clears error before it is
  // tested.
  error = RefusalOf(*found);
  if (!error.empty()) return false;
  platform::TimeZone stationZone = platform::CurrentTimeZone();
  // A zone given by the caller takes precedence, and its refusal keeps the message from
  // ZoneOfName. When the station's own zone fails, the message is replaced by one that asks for
  // --zone.
  if (zone) {
    if (!ZoneOfName(*zone, stationZone, error)) return false;
  } else if (!ZoneOfName(found->zone, stationZone, error)) {
    error = "--station: the zone of " + output::QuotedForMessage(found->name) +
            " is not in the time zone database; give --zone";
    return false;
  }
  // Reset only after the station and the zone have been accepted, so a refusal up to here leaves
  // the caller's place as it was.
  chosen = ChosenPlace{};
  chosen.place.name = found->name;
  chosen.place.latitude = found->latitude;
  chosen.place.longitude = found->longitude;
  chosen.place.zone = locations::ZoneOf(stationZone);
  chosen.zoneName = stationZone.Name();
  chosen.notice = OutsideStateNotice(found->latitude, found->longitude);
  if (AddStationTide(path, stations, *found, chosen, error)) return true;
  error = "--station: " + error;
  return false;
}

bool AddNearestTide(const std::optional<std::string>& database, ChosenPlace& chosen,
                    std::string& error) {
  const std::string path = database.value_or(harmonics::DefaultDatabasePath());
  const harmonics::LoadResult index = IndexOf(path, "--tide: ", error);
  if (index.status != harmonics::LoadStatus::kLoaded) return false;
  const std::vector<Station>& stations = index.catalogue.stations;
  const Station* nearest = nullptr;
  double nearestKm = 0.0;
  for (const Station& station : stations) {
    // Skipped before measuring, so a closer current station cannot hide a height station farther
    // away.
    if (!harmonics::IsHeightStation(station)) continue;
    const double km = locations::GreatCircleKilometres(
        chosen.place.latitude, chosen.place.longitude, station.latitude, station.longitude);
    // The null test takes the first height station whatever its distance, as nearestKm means
    // nothing until then. On a tie the earlier station in the index stays.
    if (nearest == nullptr || km < nearestKm) {
      nearest = &station;
      nearestKm = km;
    }
  }
  if (nearest == nullptr) {
    error = "--tide nearest: the harmonics database " + path + " holds no height station";
    return false;
  }
  // A station exactly at the limit is accepted. When the nearest one is too far, no other height
  // station can be within reach either.
  if (nearestKm > output::kNearestTideKilometres) {
    error = "--tide nearest: " + output::NoStationNearMessage(nearest->name, nearestKm);
    return false;
  }
  if (!AddStationTide(path, stations, *nearest, chosen, error)) {
    error = "--tide: " + error;
    return false;
  }
  // AddStationTide sets tideStation when it succeeds, so it may be dereferenced only after the
  // check above.
  chosen.tideStation->distanceKm = nearestKm;
  chosen.place.name = output::NameWithNearestTide(chosen.place.name, nearest->name, nearestKm);
  return true;
}

}  // namespace solunex::cli
