// `solunex places`: the places a text names, as --place takes them, without the screen.
#pragma once

#include <optional>
#include <string>

namespace solunex::cli {

struct PlacesOptions {
  std::string text;                 // empty: every place
  std::optional<std::string> near;  // "LAT,LON" in decimal degrees, north and east positive
  bool stations = false;            // the published height stations too
  std::optional<std::string> harmonics;  // their database file; the default's when missing
  bool json = false;
  std::optional<std::string> complete;  // hidden --complete PREFIX: the shell's completion
};

// Lists the built-in places and the special places of the profile (userpro.fil where
// locations/profile_place.h finds it) that the text names (locations::MatchPlaces: best
// match first, or nearest first with --near), one a line as "41°23' N   71°58' W  Old
// Mystic, Area" (the distance in kilometres first with --near), or as a JSON document. 0
// when a place matched; 1 when none did (a line on standard error, and the JSON document
// with no places) or the output could not be written; a note on standard error says when
// the names listed only sound like the text; 2 with a one-line error for a bad --near.
// With --stations the height stations of the harmonics database (reference stations, and
// subordinate ones whose reference it holds; never current stations) are matched with the
// places by the same rules, each listed as "... NAME [reference station 8443970]" (the id
// when it has one), "source" "reference station" or "subordinate station" with "id" and
// "station" (what --station takes: the id when the id names this record, else the name)
// in JSON; a database that cannot be read is 2 with one line naming the package to
// install or what is wrong.
int RunPlacesCommand(const PlacesOptions& options);

// The listing as text or JSON (tests use this); false with a one-line error for a bad
// --near or a database --stations cannot read, and matched false when no place matched.
struct PlacesListing {
  bool ok = false;
  std::string error;
  bool matched = false;
  std::string note;  // for standard error: the names listed only sound like the text
  std::string document;
};
PlacesListing ListPlaces(const PlacesOptions& options);

}  // namespace solunex::cli
