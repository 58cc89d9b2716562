/*
 * Builds one flat list of the inland places, tide stations and special places, ranks it against a
 * typed text, and measures distances between positions. A search folds the text and the names
 * alike and tries the word rules on the whole list; only when that finds nothing does it compare
 * sound codes. Each match has its nearness at the same index of a second vector, and rule and
 * nearness together decide the order. The matches point into the caller's list, which must stay
 * alive and unchanged while they are used.
 */
#include "locations/place_search.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/location_database.h"
#include "locations/name_folding.h"
#include "locations/resolve.h"
#include "locations/sound_code.h"
#include "locations/special_places.h"
#include "predict/place.h"

namespace solunex::locations {
namespace {

constexpr double kEarthRadiusKilometres = 6371.0;

// The words are views into folded, so its characters must outlive them. Empty text gives no words.
std::vector<std::string_view> WordsOf(std::string_view folded) {
  std::vector<std::string_view> words;
  while (!folded.empty()) {
    const std::size_t blank = folded.find(' ');
    words.push_back(folded.substr(0, blank));
    folded.remove_prefix(blank == std::string_view::npos ? folded.size() : blank + 1);
  }
  return words;
}

// The best of kWholeName, kWordStarts and kInsideWords that the name meets, if any.
std::optional<MatchRule> WordRule(const std::string& text, const std::vector<std::string_view>& typed,
                                  const std::string& name) {
  if (text == name) return MatchRule::kWholeName;
  const std::vector<std::string_view> words = WordsOf(name);
  bool allStart = true;
  // Each typed word is sought in every word of the name, so their order does not matter: "york ne"
  // meets "new york" by kWordStarts, "ork" only by kInsideWords. One typed word found nowhere
  // rejects the name.
  for (const std::string_view want : typed) {
    bool starts = false, inside = false;
    for (const std::string_view word : words) {
      const std::size_t at = word.find(want);
      starts = starts || at == 0;
      inside = inside || at != std::string_view::npos;
    }
    if (!inside) return std::nullopt;
    allStart = allStart && starts;
  }
  return allStart ? MatchRule::kWordStarts : MatchRule::kInsideWords;
}

// How near a matching text comes to the typed one, nearest first: by the characters
// they share from their starts (counted for the sound-alike rules only), then by the
// difference of their lengths.
struct Nearness {
  std::size_t unshared;  // the typed text's length less the shared start
  std::size_t lengthGap;
  auto operator<=>(const Nearness&) const = default;
};

Nearness NearnessOf(std::string_view typed, std::string_view matched, bool bySpelling) {
  std::size_t shared = 0;
  // Without bySpelling shared stays 0, so unshared is the same for every name and the length gap
  // alone decides. With it, "bostin" against "boston" shares 4 characters and gives {2, 0}.
  while (bySpelling && shared < typed.size() && shared < matched.size() &&
         typed[shared] == matched[shared])
    ++shared;
  const std::size_t gap =
      typed.size() > matched.size() ? typed.size() - matched.size() : matched.size() - typed.size();
  return {typed.size() - shared, gap};
}

// How the folded name sounds like the code: the whole name, else one of its words (the
// nearest to the typed text).
struct SoundMatch {
  MatchRule rule;
  Nearness nearness;
};

std::optional<SoundMatch> NameSoundsLike(std::string_view typed, const std::string& name,
                                         const SoundCode& code) {
  if (SoundsLike(name, code))
    return SoundMatch{MatchRule::kSoundsLike, NearnessOf(typed, name, true)};
  std::optional<SoundMatch> best;
  for (const std::string_view word : WordsOf(name))
    if (SoundsLike(word, code) && (!best || NearnessOf(typed, word, true) < best->nearness))
      best = SoundMatch{MatchRule::kWordSoundsLike, NearnessOf(typed, word, true)};
  return best;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

std::vector<PlaceEntry> ChoosablePlaces() {
  std::vector<PlaceEntry> places;
  for (const core::BuiltInPlace& p : core::BuiltInPlaces()) {
    // A region index equal to the region count marks a tide station. It is no row of the region
    // table, so the coordinates must come from StationAt.
    const bool station = p.region == core::RegionCount();
    const std::int16_t latitude = station ? core::StationAt(p.area, p.place).latitude
                                          : core::PlaceAt(p.region, p.area, p.place).latitude;
    const std::int16_t longitude = station ? core::StationAt(p.area, p.place).longitude
                                           : core::PlaceAt(p.region, p.area, p.place).longitude;
    // Packed longitudes count west as positive, so the sign is turned: 7130, 71 degrees 30 minutes
    // west, becomes -71.5.
    places.push_back({station ? PlaceSource::kTideStation : PlaceSource::kInlandPlace, p.name,
                      p.areaName, p.region, p.area, p.place, predict::DegreesOfPacked(latitude),
                      -predict::DegreesOfPacked(longitude)});
  }
  // The special places as the first region's special area names them.
  const int specialArea = core::RegionAt(0).areaCount;
  for (int i = 0; i < SpecialPlaceCount(); ++i) {
    const SpecialPlace& p = SpecialPlaceAt(i);
    places.push_back({PlaceSource::kSpecialPlace, p.name, kSpecialAreaName, 0, specialArea, i,
                      predict::DegreesOfPacked(p.latitude), -predict::DegreesOfPacked(p.longitude)});
  }
  return places;
}

std::vector<PlaceMatch> MatchPlaces(std::string_view text, const std::vector<PlaceEntry>& places) {
  const std::string folded = FoldedWords(text);
  std::vector<PlaceMatch> matches;
  if (folded.empty()) {
    // This returns before any ranking, so the places keep their list order.
    for (const PlaceEntry& place : places) matches.push_back({&place, MatchRule::kAll});
    return matches;
  }
  std::vector<Nearness> nearness;  // beside each match
  const std::vector<std::string_view> typed = WordsOf(folded);
  for (const PlaceEntry& place : places) {
    const std::string name = FoldedWords(place.name);
    if (const std::optional<MatchRule> rule = WordRule(folded, typed, name)) {
      matches.push_back({&place, *rule});
      nearness.push_back(NearnessOf(folded, name, false));
    }
  }
  // There is no code when the text cannot be coded; the search then ends with the word matches
  // alone, or with none.
  const std::optional<SoundCode> code = MakeSoundCode(folded);
  if (matches.empty() && code)
    for (const PlaceEntry& place : places)
      if (const std::optional<SoundMatch> sound =
              NameSoundsLike(folded, FoldedWords(place.name), *code)) {
        matches.push_back({&place, sound->rule});
        nearness.push_back(sound->nearness);
      }
  std::vector<std::size_t> order(matches.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted because rule and nearness lie in separate vectors. The declaration order of
  // MatchRule is the ranking, so moving an enumerator changes the results. The stable sort leaves
  // full ties in list order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::pair(matches[a].rule, nearness[a]) < std::pair(matches[b].rule, nearness[b]);
  });
  std::vector<PlaceMatch> sorted;
  for (const std::size_t i : order) sorted.push_back(matches[i]);
  return sorted;
}

double GreatCircleKilometres(double latitude1, double longitude1, double latitude2,
                             double longitude2) {
  // The longitude difference needs no wrapping, since the squared sine repeats: from 179 to -179
  // the half difference is -179 degrees, whose squared sine equals that of 1 degree, about 222 km
  // at the equator.
  const double halfDLatitude = Radians(latitude2 - latitude1) / 2;
  const double halfDLongitude = Radians(longitude2 - longitude1) / 2;
  const double h = std::sin(halfDLatitude) * std::sin(halfDLatitude) +
                   std::cos(Radians(latitude1)) * std::cos(Radians(latitude2)) *
                       std::sin(halfDLongitude) * std::sin(halfDLongitude);
  // Rounding can lift h just above 1 for opposite points, where asin would give NaN; min prevents
  // that.
  return 2 * kEarthRadiusKilometres * std::asin(std::sqrt(std::min(1.0, h)));
}

}  // namespace solunex::locations
