// The places the server knows, made once at start-up before any worker starts.
#pragma once

#include <string>

#include "output/place_resolver.h"

namespace solunex::web {

// The state's built-in places and tide stations, then, when asked, the special places of
// the profile (userpro.fil in the working directory, read here once); the platform's
// current zone (TZ's) for them; suggestions ranked by the name search
// (locations::MatchPlaces); free places' zones looked up in the system's database, each
// made once and shared; with a harmonics database file named (stationDatabase not
// empty), its published height stations after the built-in places (AddPublishedStations;
// a file that cannot be read leaves them out, with its one line in warning). Call it
// before any thread starts.
output::PlaceCatalogue MakePlaceCatalogue(bool withSpecialPlaces,
                                          const std::string& stationDatabase = "",
                                          std::string* warning = nullptr);

}  // namespace solunex::web
