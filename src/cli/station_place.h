// A published tide station of the installed harmonics database as the place a command
// predicts for (--station NAME|ID), or the nearest one's tide for a free place (--tide
// nearest).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/chosen_place.h"
#include "harmonics/station_database.h"

namespace solunex::cli {

// Whether a station of the database gives a tide: a reference station, or a subordinate
// station whose reference the database holds (never a current station).
bool IsHeightStation(const harmonics::Station& station);

// The height station (reference or subordinate) the text names in the database file given, or else the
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
// zone's standard offset on 1 January 2026), height 100 percent, and for a subordinate
// station the reference's constants with the station's corrections
// (harmonics::CorrectionsOf); chosen.tideStation names the station, its datum (a
// subordinate's: its reference's) and a subordinate's reference. The station is found
// in the database's index (harmonics::LoadStationIndex) and only its record and a
// subordinate's reference's are read whole (harmonics::LoadStations). False with one line:
// no database (naming the package to install), a damaged one, no station matching,
// several (up to five named), a current station or a subordinate station whose
// reference the database lacks (refused with the reason), or a zone refused.
bool ChooseStation(std::string_view text, const std::optional<std::string>& database,
                   const std::optional<std::string>& zone, ChosenPlace& chosen,
                   std::string& error);

// The tide of the height station (reference, or subordinate with its reference in the
// database; never a current station) nearest the chosen free place, by great-circle
// distance (locations::GreatCircleKilometres), within 50 km, from the database file given
// or else the default one: the place keeps its position, zone and astronomy, takes the
// station's tide as ChooseStation gives it (in universal time, the zone's standard offset
// on 1 January 2026), chosen.tideStation names the station with its distance, and the
// place's name ends " (tide of NAME, 4.3 km)", NAME the station's up to its first comma.
// False with one line: no database (naming the package), a damaged one, no height station
// in it, or none within 50 km ("... the nearest is 'NAME', 61.2 km away").
bool AddNearestTide(const std::optional<std::string>& database, ChosenPlace& chosen,
                    std::string& error);

}  // namespace solunex::cli
