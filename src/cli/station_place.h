// A published tide station of the installed harmonics database as the place a command
// predicts for (--station NAME|ID).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/chosen_place.h"

namespace solunex::cli {

// The reference height station the text names in the database file given, or else the
// default one (harmonics::DefaultDatabasePath). By NOAA id when the text is all digits
// ("8443970"; of an id with several records, the reference one); else by name as
// locations::MatchPlaces matches it (case- and accent-blind, words begun or held within
// words), of the names matching by the best rule: the one reference station whose name
// up to its first comma is the text ("Boston" of "Boston, Boston Harbor, Massachusetts"),
// else the one reference station, else the one station. Names that only sound like the
// text (the sound-alike rules) are offered in the error, never taken. The place: the
// station's name and position, the zone named (a zone of the system's database) or else
// the station's own, and a tide from the station's constants (owned by
// chosen.stationConstants) in universal time (harmonics::UniversalTimeOffset of the
// zone's standard offset on 1 January 2026), height 100 percent. The station is found
// in the database's index (harmonics::LoadStationIndex) and only its own record is read
// whole (harmonics::LoadStations). False with one line:
// no database (naming the package to install), a damaged one, no station matching,
// several (up to five named), a current station or a subordinate station (refused with
// the reason), or a zone refused.
bool ChooseStation(std::string_view text, const std::optional<std::string>& database,
                   const std::optional<std::string>& zone, ChosenPlace& chosen,
                   std::string& error);

}  // namespace solunex::cli
