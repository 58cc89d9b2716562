// The places the server knows, made once at start-up before any worker starts.
#pragma once

#include "output/place_resolver.h"

namespace solunex::web {

// The state's built-in places and tide stations, then, when asked, the special places of
// the profile (userpro.fil in the working directory, read here once); the platform's
// current zone (TZ's) for them; suggestions ranked by the name search
// (locations::MatchPlaces); free places' zones looked up in the system's database, each
// made once and shared. Published tide stations are to join here, loaded once at
// start-up (harmonics::LoadStationIndex), as KnownPlaceKind::kPublishedStation places
// with zones of their own.
output::PlaceCatalogue MakePlaceCatalogue(bool withSpecialPlaces);

}  // namespace solunex::web
