// The place a command predicts for: a built-in place the selection holds, or a free
// place given by its latitude and longitude (--lat, --lon, --zone, --name).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/location_database.h"
#include "output/tide_station_note.h"
#include "platform/clock.h"
#include "predict/place.h"

namespace solunex::cli {

// The free place's options as given; latitude and longitude both or neither.
struct FreePlaceOptions {
  std::optional<std::string> latitude;   // as output::CoordinateOfArgument reads it
  std::optional<std::string> longitude;
  std::optional<std::string> zone;  // a zone of the system's database; TZ's when missing
  std::optional<std::string> name;  // the coordinates when missing
  // A published tide station instead (--station NAME|ID); --zone then overrides its zone.
  std::optional<std::string> station;
  // With the coordinates, "nearest": the tide of the nearest published height station.
  std::optional<std::string> tide;
  std::optional<std::string> harmonics;  // the stations' database file; the default's when missing
  bool Given() const { return latitude.has_value() || longitude.has_value(); }
};

struct ChosenPlace {
  predict::Place place;
  const char* state = nullptr;  // the state whose tables hold the place; null for a free place
  // The zone's standard time the report shows, hours west of Greenwich: a built-in
  // place's from the tables, a free place's from its zone.
  std::optional<double> tableZoneHours;
  std::string zoneName;  // the zone's name in the database, empty for a POSIX rule
  // One line on the place, or empty: for a free place outside the state's bounds, "41.3554
  // N 88.1 W lies outside Connecticut: the season and species tables are Connecticut's".
  std::string notice;
  // A database station's constants, which the place's tide points to: shared by every
  // copy of the chosen place, so they live as long as any of them.
  std::shared_ptr<const core::HarmonicConstants> stationConstants;
  // The published station the tide comes from, which every output names.
  std::optional<output::TideStationNote> tideStation;
};

// The zone of the database the name names (not a POSIX rule, not the default stood in
// for a name the database lacks). False with the one-line reason ("--zone: ...").
bool ZoneOfName(const std::string& name, platform::TimeZone& zone, std::string& error);

// "41.3554 N 88.1 W lies outside Connecticut: ..." for a position outside the state's
// bounds, else empty.
std::string OutsideStateNotice(double latitude, double longitude);

// The built-in place of the selection (core::TheSelection) in the platform's current
// zone (platform::CurrentTimeZone).
ChosenPlace ChosenPlaceOfSelection();

// The free place of the options: the coordinates as decimal degrees, the zone of the
// database named (TZ's zone when none is named), the name given (when not empty) or
// else the coordinates ("41.3554 N 71.9659 W"), no area and no tide. False with a one-line reason for a
// coordinate CoordinateOfArgument refuses or a zone name the database does not hold.
bool ChooseFreePlace(const FreePlaceOptions& options, ChosenPlace& chosen, std::string& error);

// The place a command line names: the station of --station (cli/station_place.h), the
// free place when its options are given (with --tide nearest the nearest station's tide,
// AddNearestTide), else the built-in place the text names (SelectPlace, which sets the selection). False with
// their one-line reason.
bool ChoosePlace(std::string_view place, const FreePlaceOptions& freePlace, ChosenPlace& chosen,
                 std::string& error);

}  // namespace solunex::cli
