// The name search: the user types a name, and the inland places and tide stations
// whose names sound like it are listed as "place, area"; picking one makes it the
// selected place. The special places are not searched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "locations/sound_code.h"

namespace solunex::locations {

constexpr std::size_t kMostListedHits = 23;

// One matching place, named by the selection's three indices (a tide station has the
// region index equal to the region count).
struct SearchHit {
  std::string_view name;  // the name in the database
  SoundCode code;
  std::int16_t regionIndex;
  std::int16_t areaIndex;
  std::int16_t placeIndex;
};

struct SearchResult {
  std::vector<SearchHit> hits;  // at most 23, in database order
  bool more = false;            // whether more than 23 were left after narrowing
};

// Every place and station that sounds like the typed text, in database order. Beyond
// 23 hits, those whose names differ from the typed text at its second, third, ...
// character (exactly, case and all) are dropped in order until 23 remain; if there
// are still more, the first ones go.
SearchResult FindSimilarNames(std::string_view typed);

// The list text of a hit: "Hartford, Hartford F-H".
std::string HitText(const SearchHit& hit);

// The dialogue: asks for a name, lists what sounds like it and selects the pick.
void SearchByName();

}  // namespace solunex::locations
