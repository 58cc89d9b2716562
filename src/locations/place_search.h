// Finding places by a text a user types: the built-in places and the special places
// matched word by word, whatever the case and accents, with the sound-alike code when
// no name holds the text; and the distance between two positions on the Earth.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solunex::locations {

enum class PlaceSource { kInlandPlace, kTideStation, kSpecialPlace };

// One place that can be chosen, with what a listing shows of it. region, area and place
// are the selection's indices of it (locations/resolve.h).
struct PlaceEntry {
  PlaceSource source;
  std::string name;      // as the table or the profile holds it
  std::string areaName;  // the area, the coastal area or "'Special' Places"
  int region;
  int area;
  int place;
  double latitude;   // decimal degrees, north positive
  double longitude;  // decimal degrees, east positive
};

// The built-in places in table order (inland places region by region, then the tide
// stations), then the special places of the table in memory (locations/special_places.h).
std::vector<PlaceEntry> ChoosablePlaces();

// How a place's name matched the typed text, best first. The typed text and the name are
// compared as FoldedWords (locations/name_folding.h).
enum class MatchRule {
  kWholeName,    // the folded name is the folded text
  kWordStarts,   // every typed word begins a word of the name
  kInsideWords,  // every typed word lies within a word of the name
  kSoundsLike,   // no name matched so: the text's sound-alike code (MakeSoundCode of
                 // the folded text) matches the whole folded name (SoundsLike)
  kWordSoundsLike,  // nor so: the code matches one word of the folded name
  kAll,             // no text: every place
};

struct PlaceMatch {
  const PlaceEntry* entry;  // into the list searched
  MatchRule rule;
};

// The places whose names match the text, best rule first; within a rule the nearest to
// the folded text first: for the sound-alike rules the one sharing the longest start
// with it (the folded name, or the matching word for kWordSoundsLike), then, for every
// rule, the one nearest in length; then in list order. The sound-alike rules are tried only when no
// name matched by the others; an empty
// (or all-separator) text gives every place with kAll; a text whose sound code cannot be
// made (longer than 30 folded characters) and matches no name gives none.
std::vector<PlaceMatch> MatchPlaces(std::string_view text, const std::vector<PlaceEntry>& places);

// The great-circle distance in kilometres between two positions in decimal degrees
// (north and east positive), on a sphere of the Earth's mean radius 6371.0 km, by the
// haversine formula; 0 to about 20015 km.
double GreatCircleKilometres(double latitude1, double longitude1, double latitude2,
                             double longitude2);

}  // namespace solunex::locations
