// `solunex places`: the places a text names, as --place takes them, without the screen.
#pragma once

#include <optional>
#include <string>

namespace solunex::cli {

struct PlacesOptions {
  std::string text;                 // empty: every place
  std::optional<std::string> near;  // "LAT,LON" in decimal degrees, north and east positive
  bool stations = false;            // the published tide stations too
  bool json = false;
  std::optional<std::string> complete;  // hidden --complete PREFIX: the shell's completion
};

// Lists the built-in places and the special places of the profile (userpro.fil in the
// working directory) that the text names (locations::MatchPlaces: best match first, or
// nearest first with --near), one a line as "41°23' N   71°58' W  Old Mystic, Area" (the
// distance in kilometres first with --near), or as a JSON document. 0 when a place
// matched; 1 when none did (a line on standard error, and the JSON document with no
// places) or the output could not be written; a note on standard error says when the
// names listed only sound like the text; 2 with a one-line error for a bad --near
// or for --stations, whose published stations this build does not hold.
int RunPlacesCommand(const PlacesOptions& options);

// The listing as text or JSON (tests use this); false with a one-line error for a bad
// --near or --stations, and matched false when no place matched.
struct PlacesListing {
  bool ok = false;
  std::string error;
  bool matched = false;
  std::string note;  // for standard error: the names listed only sound like the text
  std::string document;
};
PlacesListing ListPlaces(const PlacesOptions& options);

}  // namespace solunex::cli
