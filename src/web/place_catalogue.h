// The places the server knows, made once at start-up before any worker starts.
#pragma once

#include "output/place_resolver.h"

namespace solunex::web {

// The state's built-in places and tide stations, then, when asked, the special places of
// the profile (userpro.fil in the working directory, read here once); the platform's
// current zone (TZ's) for them; suggestions ranked by the name search
// (locations::MatchPlaces); free places' zones looked up in the system's database, each
// made once and shared. Published tide stations are to join here: read whole once at
// start-up (harmonics::LoadStationCatalogue, before any worker starts, since a request
// may read no file), each height station a KnownPlaceKind::kPublishedStation place with
// its own zone and its tide built as the command line's --station builds it.
output::PlaceCatalogue MakePlaceCatalogue(bool withSpecialPlaces);

}  // namespace solunex::web
