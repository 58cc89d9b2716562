#include "cli/place_lookup.h"

#include <cctype>
#include <vector>

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/name_folding.h"
#include "locations/place_search.h"
#include "locations/profile.h"
#include "locations/resolve.h"
#include "output/message_text.h"
#include "output/place_resolver.h"

namespace solunex::cli {
namespace {

constexpr std::size_t kListedCandidates = 10;
constexpr std::size_t kMostSuggestions = 5;
void Select(int region, int area, int place) {
  core::Selection& s = core::TheSelection();
  s.regionIndex = static_cast<std::int16_t>(region);
  s.areaIndex = static_cast<std::int16_t>(area);
  s.placeIndex = static_cast<std::int16_t>(place);
  locations::ResolveSelection();
}

using locations::PlaceEntry;

using Match = output::NameMatch;

// A place as a listing names it; a special place's name is the user's text, escaped.
std::string Listed(const PlaceEntry& place) {
  return output::EscapedForMessage(place.name) + ", " + place.areaName;
}

// "unknown place 'Mystic'; did you mean:" and the best matches of the search, one a line;
// without any, the way to name a place.
std::string UnknownPlaceError(std::string_view text, const std::vector<PlaceEntry>& places) {
  std::string error = "unknown place " + output::QuotedForMessage(text);
  const std::vector<locations::PlaceMatch> matches = locations::MatchPlaces(text, places);
  if (matches.empty() || locations::FoldedWords(text).empty())
    return error + " (name it as the name search lists it, e.g. \"Hartford, Hartford F-H\")";
  error += "; did you mean:";
  for (std::size_t i = 0; i < matches.size() && i < kMostSuggestions; ++i)
    error += "\n  " + Listed(*matches[i].entry);
  return error;
}

// The index a letter of the triple stands for, 'A' or 'a' for 0; -1 for no letter.
int LetterIndex(char letter) {
  const int upper = std::toupper(static_cast<unsigned char>(letter));
  return upper >= 'A' && upper <= 'Z' ? upper - 'A' : -1;
}

// "A K O": region, area and place letters as the profile stores them, in either case.
bool SelectByLetters(std::string_view text, std::string& error) {
  if (text.size() != 5 || text[1] != ' ' || text[3] != ' ') return false;
  const int region = LetterIndex(text[0]), area = LetterIndex(text[2]),
            place = LetterIndex(text[4]);
  if (region < 0 || area < 0 || place < 0) return false;
  const bool coastal = region == core::RegionCount();
  if (region > core::RegionCount() ||
      area >= (coastal ? core::CoastalAreaCount() : core::RegionAt(region).areaCount) ||
      place >= (coastal ? core::CoastalAreaAt(area).stationCount
                        : core::AreaAt(region, area).placeCount)) {
    error = "no built-in place has the letters " + output::QuotedForMessage(text);
    return true;
  }
  Select(region, area, place);
  return true;
}

}  // namespace

bool SelectPlace(std::string_view text, std::string& error) {
  error.clear();
  if (SelectByLetters(text, error)) return error.empty();
  locations::LoadSpecialPlaces();
  const std::vector<PlaceEntry> places = locations::ChoosablePlaces();
  std::vector<PlaceEntry> whole, beginning;
  if (!text.empty())
    for (const PlaceEntry& place : places) {
      const Match match = output::MatchOfPlaceText(text, place.name, place.areaName);
      if (match == Match::kWhole) whole.push_back(place);
      if (match == Match::kBeginning) beginning.push_back(place);
    }
  const std::vector<PlaceEntry>& candidates = whole.empty() ? beginning : whole;
  if (candidates.size() == 1) {
    Select(candidates[0].region, candidates[0].area, candidates[0].place);
    return true;
  }
  if (candidates.empty()) {
    error = UnknownPlaceError(text, places);
    return false;
  }
  error = "ambiguous place " + output::QuotedForMessage(text) + ": ";
  for (std::size_t i = 0; i < candidates.size() && i < kListedCandidates; ++i)
    error += (i > 0 ? "; " : "") + Listed(candidates[i]);
  if (candidates.size() > kListedCandidates)
    error += "; and " + std::to_string(candidates.size() - kListedCandidates) + " more";
  return false;
}

}  // namespace solunex::cli
