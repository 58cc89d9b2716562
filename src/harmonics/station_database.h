// The published tide stations of a harmonics database file, read once into our own
// values: every station's name, identity, position, zone, datum and, for a reference
// station, its harmonic constants, for a subordinate station its reference and its high-
// and low-water offsets. Nothing of the file's library is kept or called afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solunex::harmonics {

// Current stations are read so that they can be named when refused; they carry no
// constants.
enum class StationKind { kReference, kSubordinate, kCurrent };

// One constituent of a reference station, as the database holds it.
struct StationConstituent {
  std::string name;      // the database's name ("M2", "LDA2", "RHO1")
  double speed = 0.0;    // degrees per hour
  double amplitude = 0.0;  // feet
  double epoch = 0.0;      // degrees [0, 360), Greenwich: referred to universal time
  bool operator==(const StationConstituent&) const = default;
};

// A subordinate station's corrections to its reference station's high and low waters.
struct SubordinateOffsets {
  int reference = -1;              // index of the reference station in the catalogue
  double highTimeMinutes = 0.0;    // added to the reference's high-water times
  double lowTimeMinutes = 0.0;     // added to the reference's low-water times
  double highHeightAdd = 0.0;      // feet, added after the factor
  double lowHeightAdd = 0.0;       // feet
  double highHeightFactor = 1.0;   // multiplies the reference's high-water heights
  double lowHeightFactor = 1.0;
  bool operator==(const SubordinateOffsets&) const = default;
};

struct Station {
  std::string name;
  std::string noaaId;  // the station id when the database names NOAA as its source, else empty
  double latitude = 0.0;   // degrees, north positive
  double longitude = 0.0;  // degrees, east positive
  std::string zone;        // the zone database's name ("America/New_York")
  std::string datum;       // what heights are measured from ("Mean Lower Low Water")
  std::string units;       // the database's level units ("feet", "meters", "knots")
  StationKind kind = StationKind::kReference;
  // Reference stations: the mean level above the datum (feet) and the constituents
  // whose amplitude is not zero. Epochs the file refers to a zone's meridian m (hours
  // east) are brought to Greenwich: G = epoch - m x speed.
  double datumOffset = 0.0;
  std::vector<StationConstituent> constituents;
  std::optional<SubordinateOffsets> offsets;  // subordinate stations only
  bool operator==(const Station&) const = default;
};

struct StationCatalogue {
  std::string path;               // the file read
  std::vector<Station> stations;  // in the file's record order
};

enum class LoadStatus { kLoaded, kMissing, kDamaged };

struct LoadResult {
  LoadStatus status = LoadStatus::kMissing;
  std::string error;  // one line for kMissing and kDamaged, naming the file or the package
  StationCatalogue catalogue;
};

// The Debian package that installs the database.
inline constexpr const char* kDatabasePackage = "xtide-data";

// The default database: the first *.tcd file (by name) in /usr/share/xtide; empty when
// there is none.
std::string DefaultDatabasePath();

// Reads the whole file. Before the library reads any record the file's text header is
// checked: it must end where it says, give the end of the file equal to the file's
// size, and a record count and table sizes within the library's limits; otherwise
// kDamaged. kMissing when the path is empty or names no readable file (the error then
// names kDatabasePackage). The library then runs only in forked child processes (it
// asserts on damaged input and keeps its database in static memory), which send the
// stations back; kDamaged, with one line naming the file and what happened, when a child
// dies, exits with a failure, sends malformed data (see DecodeStations: a position off
// the globe or a number not finite counts as damage) or takes more than 5 seconds (it is
// then killed). Every child is reaped before returning. Fork copies only the calling
// thread: call this before the program starts threads (a server loads at start-up).
LoadResult LoadStationCatalogue(const std::string& path);

// The catalogue for finding a station: every station as LoadStationCatalogue gives it
// (same order, names, ids, positions, zones, kinds, datums, offsets) but with no
// constituents. Statuses, and the rule on threads, as LoadStationCatalogue's. The index
// is kept between runs in the user's cache folder (see index_cache.h), keyed by the
// file's whole content, and read from there when it matches: a few milliseconds, where
// the library's reading of every record takes a dozen or more.
LoadResult LoadStationIndex(const std::string& path);

struct StationsResult {
  LoadStatus status = LoadStatus::kMissing;
  std::string error;              // one line for kMissing and kDamaged
  std::vector<Station> stations;  // complete, in the order of the indices given
};

// The complete records (constituents included) of the stations at the given indices of
// the file's record order, as LoadStationCatalogue gives them; only those records (and
// a subordinate's reference, for its kind) are read. kDamaged also when an index is
// outside the header's record count; kLoaded with no stations (and no child) for no
// indices. Runs the library in a child as LoadStationCatalogue does, with the same
// statuses and the same rule on threads.
StationsResult LoadStations(const std::string& path, const std::vector<int>& indices);

}  // namespace solunex::harmonics
