/*
 * Loads tide stations from a harmonics database while the library touches the file only in child
 * processes. Each load passes CheckFile first, which holds the text header against the file's real
 * size. ReadInChildren then forks one child per list of record numbers and joins the decoded
 * answers in that order. The catalogue and the index read every record and settle references in
 * the parent; LoadStations reads chosen records in one child, which settles them itself. Only the
 * index goes through the cache, tried after the check and before any child is forked.
 */
#include "harmonics/station_database.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "harmonics/child_readers.h"
#include "harmonics/index_cache.h"
#include "harmonics/station_wire.h"
#include "harmonics/station_database_reader.h"

namespace solunex::harmonics {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabaseFolder = "/usr/share/xtide";
constexpr const char* kHeaderEnd = "[END OF ASCII HEADER DATA]";
// The library's own limit on the text header.
constexpr std::uintmax_t kLargestHeader = 1 << 20;

// The text header's "[KEY] = value" lines, up to its end marker; empty when the marker
// is not within the first kLargestHeader bytes.
std::map<std::string, std::string> ReadTextHeader(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::map<std::string, std::string> fields;
  std::string line;
  std::uintmax_t read = 0;
  while (read < kLargestHeader && std::getline(file, line)) {
    // getline drops the newline, so one is added to count it.
    read += line.size() + 1;
    if (line.rfind(kHeaderEnd, 0) == 0) {
      // Makes the map non-empty even when the header has no other field, since an empty map means
      // that no end marker was found.
      fields["END"] = "";
      return fields;
    }
    const std::size_t close = line.find("] = ");
    if (line.empty() || line[0] != '[' || close == std::string::npos) break;
    // For "[CONSTITUENTS] = 173" close is 13: the key is the 12 characters from 1, the value
    // starts at 17.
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
    // The cap is tested before the multiplication, so value is at most 2^40 there and ten times
    // that cannot overflow. A sign, a space or a trailing carriage return also gives -1.
    if (c < '0' || c > '9' || value > (1LL << 40)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

struct HeaderCheck {
  std::string problem;   // empty when the header promises no more than the file holds
  std::int32_t records = 0;  // the header's record count
};

// The tests build on one another: the signs are settled first, so that the cast of end cannot
// wrap, and headerSize is known to be below end before the two are subtracted.
HeaderCheck CheckHeader(const std::string& path, std::uintmax_t fileSize) {
  const std::map<std::string, std::string> fields = ReadTextHeader(path);
  if (fields.empty()) return {"no harmonics database header"};
  const long long headerSize = NumberField(fields, "HEADER SIZE");
  const long long end = NumberField(fields, "END OF FILE");
  const long long records = NumberField(fields, "NUMBER OF RECORDS");
  const long long constituents = NumberField(fields, "CONSTITUENTS");
  if (headerSize <= 0 || end < 0 || records <= 0 || constituents <= 0)
    return {"the header lacks its sizes"};
  if (static_cast<std::uintmax_t>(end) != fileSize)
    return {"the file has " + std::to_string(fileSize) + " bytes where its header gives " +
            std::to_string(end) + " (truncated or damaged)"};
  if (headerSize >= end) return {"the header is larger than the file"};
  // Allows at least one byte per record: a 10000-byte file with a 4096-byte header may claim 5904
  // records at most.
  if (records > end - headerSize) return {"more records than the file has bytes"};
  if (constituents > static_cast<long long>(kMostConstituents))
    return {"more constituents than the format allows"};
  return {{}, static_cast<std::int32_t>(records)};
}

std::string DamageOf(const std::string& path, const std::string& problem) {
  return "the tide station database " + path + " is damaged: " + problem;
}

// Children reading the whole file share its records, each a run of them: the library's
// per-record work dominates, and its opening of the file is repeated in each.
constexpr int kWholeFileReaders = 4;
constexpr ChildLimits kReaderLimits{std::size_t{64} << 20, std::chrono::seconds(5)};

// Puts the exit statuses of SendRecords into words. A child that was killed or stopped leaves
// exitStatus 0 and reaches the default, where problem completes the sentence, as in "its reader
// took longer than 5000 ms and was stopped".
std::string ReaderFailure(const ChildrenResult& read) {
  switch (read.exitStatus) {
    case kCannotOpen: return "the library cannot open it";
    case kCountDiffers: return "the library counts another number of records";
    case kRecordUnreadable: return "a record cannot be read";
    case kCannotSend: return "its reader could not send the records";
    default: return "its reader " + read.problem;
  }
}

struct ReadStations {
  std::string problem;  // empty when read, else why not
  std::vector<Station> stations;
};

// The stations at the numbers of every part, read by one child per part, in order.
ReadStations ReadInChildren(const std::string& path, std::int32_t records,
                            const std::vector<std::vector<std::int32_t>>& parts, Constituents wanted,
                            bool checkReferences) {
  std::vector<ChildWork> works;
  // The captured references stay valid because RunInChildren returns only after every child has
  // been reaped, while path and parts still live in the callers.
  for (const std::vector<std::int32_t>& numbers : parts)
    works.push_back([&path, records, &numbers, wanted, checkReferences](int output) {
      return SendRecords(path, records, numbers, wanted, checkReferences, output);
    });
  const ChildrenResult read = RunInChildren(works, kReaderLimits);
  if (!read.problem.empty()) return {ReaderFailure(read), {}};
  ReadStations result;
  // Answers are appended in the order of parts, whichever child finished first. For a whole file
  // this makes a station's position its record number, which MarkUnpredictable relies on.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    DecodedStations decoded = DecodeStations(read.answers[i], parts[i].size());
    if (!decoded.problem.empty()) return {"its reader sent malformed data: " + decoded.problem, {}};
    for (Station& station : decoded.stations) result.stations.push_back(std::move(station));
  }
  return result;
}

// A subordinate whose reference is not a reference station cannot be predicted.
void MarkUnpredictable(std::vector<Station>& stations) {
  // Needs the complete list, because reference is used as a position in it. Only offsets change,
  // never a kind, so the order in which stations are visited does not matter.
  const int count = static_cast<int>(stations.size());
  for (Station& station : stations) {
    if (!station.offsets) continue;
    const int reference = station.offsets->reference;
    // The range tests must come before the indexing, as the number comes straight from the file.
    if (reference < 0 || reference >= count ||
        stations[static_cast<std::size_t>(reference)].kind != StationKind::kReference)
      station.offsets->reference = -1;
  }
}

struct CheckedFile {
  LoadStatus status = LoadStatus::kLoaded;  // kLoaded when the library may read it
  std::string error;
  std::int32_t records = 0;
};

// The cheap checks made in the parent before any fork. A path that is not a regular file, such as
// a folder, counts as missing rather than damaged.
CheckedFile CheckFile(const std::string& path) {
  std::error_code error;
  if (path.empty() || !fs::is_regular_file(path, error))
    return {LoadStatus::kMissing,
            (path.empty() ? std::string("no tide station database")
                          : "no tide station database at " + path) +
                ": install the Debian package " + kDatabasePackage};
  const std::uintmax_t size = fs::file_size(path, error);
  const HeaderCheck header = error ? HeaderCheck{"its size cannot be read"} : CheckHeader(path, size);
  if (!header.problem.empty()) return {LoadStatus::kDamaged, DamageOf(path, header.problem)};
  return {LoadStatus::kLoaded, {}, header.records};
}

// Every record of a checked file, read by children over runs of them.
LoadResult ReadWholeFile(const std::string& path, const CheckedFile& file, Constituents wanted) {
  const auto records = static_cast<std::size_t>(file.records);
  // Never more readers than records, so that no child is given an empty part.
  const std::size_t readers = std::min<std::size_t>(kWholeFileReaders, records);
  std::vector<std::vector<std::int32_t>> parts(readers);
  // Cuts the numbers into consecutive runs of nearly equal length: 10 records for 4 readers give
  // 0-2, 3-4, 5-7 and 8-9.
  for (std::size_t number = 0; number < records; ++number)
    parts[number * readers / records].push_back(static_cast<std::int32_t>(number));
  // The children need not check references, as the parent sees every station's kind once the runs
  // are joined.
  ReadStations read = ReadInChildren(path, file.records, parts, wanted, false);
  if (!read.problem.empty()) return {LoadStatus::kDamaged, DamageOf(path, read.problem), {}};
  MarkUnpredictable(read.stations);
  return {LoadStatus::kLoaded, {}, {path, std::move(read.stations)}};
}

}  // namespace

std::string DefaultDatabasePath() {
  std::error_code error;
  std::vector<std::string> files;
  // If the folder cannot be opened, error is set and the loop has nothing to visit.
  for (const fs::directory_entry& entry : fs::directory_iterator(kDatabaseFolder, error))
    if (entry.path().extension() == ".tcd") files.push_back(entry.path().string());
  // Directory order is unspecified; sorting makes the choice the same on every run.
  std::sort(files.begin(), files.end());
  return files.empty() ? std::string() : files.front();
}

LoadResult LoadStationCatalogue(const std::string& path) {
  const CheckedFile file = CheckFile(path);
  if (file.status != LoadStatus::kLoaded) return {file.status, file.error, {}};
  return ReadWholeFile(path, file, Constituents::kWith);
}

// CheckFile runs even when the cache could answer: a truncated database is then still reported as
// damaged, and the record count is needed to read the kept index.
LoadResult LoadStationIndex(const std::string& path) {
  const CheckedFile file = CheckFile(path);
  if (file.status != LoadStatus::kLoaded) return {file.status, file.error, {}};
  const std::string key = IndexKeyOf(path);
  std::optional<std::vector<Station>> kept =
      ReadIndexCache(path, key, static_cast<std::size_t>(file.records));
  if (kept) return {LoadStatus::kLoaded, {}, {path, std::move(*kept)}};
  LoadResult result = ReadWholeFile(path, file, Constituents::kWithout);
  // Only a successful load is kept. Its stations have already been through MarkUnpredictable, so a
  // cache hit needs no second pass.
  if (result.status == LoadStatus::kLoaded) WriteIndexCache(path, key, result.catalogue.stations);
  return result;
}

StationsResult LoadStations(const std::string& path, const std::vector<int>& indices) {
  const CheckedFile file = CheckFile(path);
  StationsResult result{file.status, file.error, {}};
  if (file.status != LoadStatus::kLoaded || indices.empty()) return result;
  // Every index is checked before the fork, so one bad index refuses the whole request and no
  // child starts.
  for (const int index : indices)
    if (index < 0 || index >= file.records)
      return {LoadStatus::kDamaged, "no record " + std::to_string(index) + " in " + path, {}};
  // One part means one child, and an index given twice is returned twice. The child checks
  // references because positions in this short list are not record numbers.
  ReadStations read = ReadInChildren(path, file.records, {{indices.begin(), indices.end()}},
                                     Constituents::kWith, true);
  if (!read.problem.empty()) return {LoadStatus::kDamaged, DamageOf(path, read.problem), {}};
  result.stations = std::move(read.stations);
  return result;
}

}  // namespace solunex::harmonics
