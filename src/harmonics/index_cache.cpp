/*
 * Keeps an encoded station list on disk and gives it back only while both its own bytes and the
 * database it came from are unchanged. A kept file is the key (magic line and 8-byte content
 * hash), then an 8-byte hash of the payload, then the payload from EncodeStations. The caller
 * takes the key once and passes it to the read and, on a miss, to the write. A file that cannot be
 * read or written ends as a miss or as nothing kept, not as an error.
 */
#include "harmonics/index_cache.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "harmonics/station_wire.h"

namespace solunex::harmonics {
namespace {

namespace fs = std::filesystem;

// Changes whenever the form of the kept index does.
constexpr std::string_view kCacheMagic = "solunex station index 1\n";
constexpr std::size_t kKeySize = sizeof(std::uint64_t);

// FNV-1a over 8-byte words (and the tail bytes), then the size: enough to tell one
// database's content from another's, at a fraction of a millisecond for 2 MB.
std::uint64_t ContentHash(std::string_view content) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash = 14695981039346656037ull;
  std::size_t at = 0;
  // memcpy needs no alignment of the content. 19 bytes go in as two words and three single bytes.
  for (; at + 8 <= content.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, content.data() + at, 8);
    hash = (hash ^ word) * kPrime;
  }
  for (; at < content.size(); ++at) hash = (hash ^ static_cast<unsigned char>(content[at])) * kPrime;
  // On a little-endian machine the one byte 01 and the word 01 00 00 00 00 00 00 00 reach the same
  // hash here; their sizes, 1 and 8, tell them apart.
  return (hash ^ content.size()) * kPrime;
}

// The file's bytes, read at once into a buffer of its size; empty when unreadable.
std::string ReadWhole(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  std::string bytes(size, '\0');
  // Cut to what was really read, in case the file shrank after its size was taken.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  return bytes;
}

}  // namespace

std::string IndexKeyOf(const std::string& databasePath) {
  const std::string content = ReadWhole(databasePath);
  // An empty key turns both the read and the write of the cache into no-ops.
  if (content.empty()) return {};
  const std::uint64_t hash = ContentHash(content);
  return std::string(kCacheMagic) + std::string(reinterpret_cast<const char*>(&hash), kKeySize);
}

std::string IndexCachePath(const std::string& databasePath) {
  fs::path folder;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0')
    folder = fs::path(cache) / "solunex";
  else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    folder = fs::path(home) / ".cache" / "solunex";
  else
    return {};
  // Hashed as spelled: a relative and an absolute path to one database get separate cache files.
  const std::uint64_t name = ContentHash(databasePath);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(name));
  return (folder / ("stations-" + std::string(hex) + ".index")).string();
}

std::optional<std::vector<Station>> ReadIndexCache(const std::string& databasePath,
                                                   const std::string& key,
                                                   std::size_t records) {
  const std::string path = IndexCachePath(databasePath);
  if (path.empty() || key.empty()) return std::nullopt;
  const std::string kept = ReadWhole(path);
  const std::size_t payloadAt = key.size() + kKeySize;
  // The size test also keeps the payload hash below within the bytes read: with a 32-byte key the
  // payload starts at byte 40.
  if (kept.size() < payloadAt || kept.compare(0, key.size(), key) != 0) return std::nullopt;
  const std::string_view payload = std::string_view(kept).substr(payloadAt);
  std::uint64_t payloadHash = 0;
  std::memcpy(&payloadHash, kept.data() + key.size(), kKeySize);
  if (payloadHash != ContentHash(payload)) return std::nullopt;
  DecodedStations decoded = DecodeStations(payload, records);
  if (!decoded.problem.empty()) return std::nullopt;
  return std::move(decoded.stations);
}

void WriteIndexCache(const std::string& databasePath, const std::string& key,
                     const std::vector<Station>& index) {
  const std::string path = IndexCachePath(databasePath);
  if (path.empty() || key.empty()) return;
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  // The process id keeps two writers from sharing a file, and the same folder lets rename replace
  // the old index in one step.
  const std::string aside = path + "." + std::to_string(getpid()) + ".new";
  std::FILE* file = std::fopen(aside.c_str(), "wb");
  if (file == nullptr) return;
  const std::string payload = EncodeStations(index);
  const std::uint64_t payloadHash = ContentHash(payload);
  const std::string bytes = key +
                            std::string(reinterpret_cast<const char*>(&payloadHash), kKeySize) +
                            payload;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first so that the file is closed on every path and a failed flush, as on a full
  // disk, prevents the rename.
  if (std::fclose(file) == 0 && written && std::rename(aside.c_str(), path.c_str()) == 0) return;
  std::remove(aside.c_str());
}

}  // namespace solunex::harmonics
