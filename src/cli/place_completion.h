// `solunex places --complete PREFIX`, for the shell completion of --place: the place texts
// that --place takes and that begin with what has been typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solunex::cli {

// The texts "name, area" of the built-in places and the profile's special places (as
// loaded: locations/special_places.h) that begin with prefix, letters compared without
// regard to ASCII case; in the places' order (inland places region by region, the tide
// stations, the special places), each text once. A name holding a control character
// (which a shell word could not carry) is left out. An empty prefix gives every text.
std::vector<std::string> CompletedPlaces(std::string_view prefix);

// Loads the profile's special places and writes CompletedPlaces(prefix) to standard
// output, one a line: 0, or 1 when the output could not be written. Nothing matching is
// no error (an empty output, status 0), as a completion expects.
int RunPlaceCompletion(const std::string& prefix);

}  // namespace solunex::cli
