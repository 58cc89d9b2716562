#include "harmonics/station_database.h"

#include <tcd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

namespace solunex::harmonics {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabaseFolder = "/usr/share/xtide";
constexpr const char* kHeaderEnd = "[END OF ASCII HEADER DATA]";
// The library's own limit on the text header.
constexpr std::uintmax_t kLargestHeader = 1 << 20;
constexpr double kFeetPerMeter = 1.0 / 0.3048;

// The library keeps one open database in static memory: one caller at a time.
std::mutex& LibraryLock() {
  static std::mutex lock;
  return lock;
}

// The text header's "[KEY] = value" lines, up to its end marker; empty when the marker
// is not within the first kLargestHeader bytes.
std::map<std::string, std::string> ReadTextHeader(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::map<std::string, std::string> fields;
  std::string line;
  std::uintmax_t read = 0;
  while (read < kLargestHeader && std::getline(file, line)) {
    read += line.size() + 1;
    if (line.rfind(kHeaderEnd, 0) == 0) {
      fields["END"] = "";
      return fields;
    }
    const std::size_t close = line.find("] = ");
    if (line.empty() || line[0] != '[' || close == std::string::npos) break;
    fields[line.substr(1, close - 1)] = line.substr(close + 4);
  }
  return {};
}

// The field as a whole number, or -1 when absent or not one.
long long NumberField(const std::map<std::string, std::string>& fields, const std::string& key) {
  const auto found = fields.find(key);
  if (found == fields.end() || found->second.empty()) return -1;
  long long value = 0;
  for (const char c : found->second) {
    if (c < '0' || c > '9' || value > (1LL << 40)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Empty when the header promises no more than the file holds, else the reason.
std::string HeaderProblem(const std::string& path, std::uintmax_t fileSize) {
  const std::map<std::string, std::string> fields = ReadTextHeader(path);
  if (fields.empty()) return "no harmonics database header";
  const long long headerSize = NumberField(fields, "HEADER SIZE");
  const long long end = NumberField(fields, "END OF FILE");
  const long long records = NumberField(fields, "NUMBER OF RECORDS");
  const long long constituents = NumberField(fields, "CONSTITUENTS");
  if (headerSize <= 0 || end < 0 || records <= 0 || constituents <= 0)
    return "the header lacks its sizes";
  if (static_cast<std::uintmax_t>(end) != fileSize)
    return "the file has " + std::to_string(fileSize) + " bytes where its header gives " +
           std::to_string(end) + " (truncated or damaged)";
  if (headerSize >= end) return "the header is larger than the file";
  if (constituents > MAX_CONSTITUENTS) return "more constituents than the format allows";
  return {};
}

std::string TextOf(const char* text) {
  return text == nullptr ? std::string() : std::string(text);
}

double Wrap360(double degrees) {
  const double wrapped = std::fmod(degrees, 360.0);
  return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

double HoursOfPacked(long packed) {
  const double hundreds = static_cast<double>(packed) / 100.0;
  const double hours = std::trunc(hundreds);
  return hours + (hundreds - hours) * 100.0 / 60.0;
}

StationKind KindOf(const TIDE_RECORD& record, const std::string& units) {
  if (units.rfind("knots", 0) == 0) return StationKind::kCurrent;
  return record.header.record_type == REFERENCE_STATION ? StationKind::kReference
                                                        : StationKind::kSubordinate;
}

// A subordinate's height factor; the database writes 0 for none.
double FactorOf(float multiply) {
  return multiply == 0.0f ? 1.0 : static_cast<double>(multiply);
}

Station StationOf(const TIDE_RECORD& record, unsigned constituentCount) {
  Station station;
  station.name = TextOf(record.header.name);
  const std::string context = TextOf(record.station_id_context);
  if (context == "NOS" || context == "NOAA") station.noaaId = TextOf(record.station_id);
  station.latitude = record.header.latitude;
  station.longitude = record.header.longitude;
  station.zone = TextOf(get_tzfile(record.header.tzfile));
  if (!station.zone.empty() && station.zone[0] == ':') station.zone.erase(0, 1);
  station.units = TextOf(get_level_units(record.level_units));
  station.kind = KindOf(record, station.units);
  const double toFeet = station.units == "meters" ? kFeetPerMeter : 1.0;
  if (station.kind == StationKind::kReference) {
    station.datum = TextOf(get_datum(record.datum));
    station.datumOffset = record.datum_offset * toFeet;
    const double meridianHours = HoursOfPacked(record.zone_offset);
    for (unsigned i = 0; i < constituentCount; ++i) {
      if (record.amplitude[i] == 0.0f) continue;
      const auto index = static_cast<NV_INT32>(i);
      const double speed = get_speed(index);
      station.constituents.push_back({TextOf(get_constituent(index)), speed,
                                      record.amplitude[i] * toFeet,
                                      Wrap360(record.epoch[i] - meridianHours * speed)});
    }
  } else if (station.kind == StationKind::kSubordinate) {
    SubordinateOffsets offsets;
    offsets.reference = record.header.reference_station;
    offsets.highTimeMinutes = HoursOfPacked(record.max_time_add) * 60.0;
    offsets.lowTimeMinutes = HoursOfPacked(record.min_time_add) * 60.0;
    offsets.highHeightAdd = record.max_level_add * toFeet;
    offsets.lowHeightAdd = record.min_level_add * toFeet;
    offsets.highHeightFactor = FactorOf(record.max_level_multiply);
    offsets.lowHeightFactor = FactorOf(record.min_level_multiply);
    station.offsets = offsets;
  }
  return station;
}

// The library's reading of a file whose header has been checked; the lock held.
LoadResult ReadCheckedFile(const std::string& path) {
  LoadResult result;
  std::string name = path;
  if (!open_tide_db(name.data())) {
    result.status = LoadStatus::kDamaged;
    result.error = "cannot read the harmonics database " + path;
    return result;
  }
  const DB_HEADER_PUBLIC header = get_tide_db_header();
  result.catalogue.path = path;
  result.catalogue.stations.reserve(header.number_of_records);
  TIDE_RECORD record;
  for (NV_U_INT32 i = 0; i < header.number_of_records; ++i) {
    if (read_tide_record(static_cast<NV_INT32>(i), &record) < 0) {
      close_tide_db();
      result.status = LoadStatus::kDamaged;
      result.error = "record " + std::to_string(i) + " of " + path + " cannot be read";
      result.catalogue = {};
      return result;
    }
    result.catalogue.stations.push_back(StationOf(record, header.constituents));
  }
  close_tide_db();
  // A subordinate whose reference is not a reference station cannot be predicted.
  const int count = static_cast<int>(result.catalogue.stations.size());
  for (Station& station : result.catalogue.stations) {
    if (!station.offsets) continue;
    const int reference = station.offsets->reference;
    if (reference < 0 || reference >= count ||
        result.catalogue.stations[static_cast<std::size_t>(reference)].kind !=
            StationKind::kReference)
      station.offsets->reference = -1;
  }
  result.status = LoadStatus::kLoaded;
  return result;
}

}  // namespace

std::string DefaultDatabasePath() {
  std::error_code error;
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kDatabaseFolder, error))
    if (entry.path().extension() == ".tcd") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files.empty() ? std::string() : files.front();
}

LoadResult LoadStationCatalogue(const std::string& path) {
  LoadResult result;
  std::error_code error;
  if (path.empty() || !fs::is_regular_file(path, error)) {
    result.status = LoadStatus::kMissing;
    result.error = (path.empty() ? std::string("no tide station database")
                                 : "no tide station database at " + path) +
                   ": install the Debian package " + kDatabasePackage;
    return result;
  }
  const std::uintmax_t size = fs::file_size(path, error);
  const std::string problem = error ? "its size cannot be read" : HeaderProblem(path, size);
  if (!problem.empty()) {
    result.status = LoadStatus::kDamaged;
    result.error = "the tide station database " + path + " is damaged: " + problem;
    return result;
  }
  const std::lock_guard<std::mutex> hold(LibraryLock());
  return ReadCheckedFile(path);
}

LoadResult LoadStationIndex(const std::string& path) {
  LoadResult result = LoadStationCatalogue(path);
  for (Station& station : result.catalogue.stations) station.constituents.clear();
  return result;
}

StationsResult LoadStations(const std::string& path, const std::vector<int>& indices) {
  LoadResult loaded = LoadStationCatalogue(path);
  StationsResult result{loaded.status, loaded.error, {}};
  if (loaded.status != LoadStatus::kLoaded) return result;
  const std::vector<Station>& all = loaded.catalogue.stations;
  for (const int index : indices) {
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
      result.status = LoadStatus::kDamaged;
      result.error = "no record " + std::to_string(index) + " in " + path;
      result.stations.clear();
      return result;
    }
    result.stations.push_back(all[static_cast<std::size_t>(index)]);
  }
  return result;
}

}  // namespace solunex::harmonics
