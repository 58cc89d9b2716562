// The published tide stations of the installed harmonics database as places the server
// knows, read whole once at start-up.
#pragma once

#include <string>

#include "output/place_resolver.h"

namespace solunex::web {

// Adds to the catalogue every height station of the database file (a reference station,
// or a subordinate one whose reference the file holds; no current station) whose zone
// the time zone database holds: the station's name (no area) and position, its own zone,
// and its tide as `solunex --station` makes it (the reference's constants in universal
// time, a subordinate's corrections, height 100 percent), with the note every document
// shows. Reads the file (harmonics::LoadStationCatalogue forks its readers): call it
// before any thread starts. The number of stations added; 0 with a one-line reason in
// warning when the file cannot be read.
int AddPublishedStations(const std::string& path, output::PlaceCatalogue& catalogue,
                         std::string& warning);

}  // namespace solunex::web
