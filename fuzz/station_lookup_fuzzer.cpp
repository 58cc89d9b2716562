// Feeds the station lookup damaged copies of the installed harmonics database. The input
// is a list of patches, each a u32 offset (taken modulo the file's size), a u8 length
// and that many bytes, written over a copy of the file; an offset with its top bit set
// instead cuts the copy at that offset. Both the index and three chosen records must
// come back as a status (never a crash of this process); a refusal is one line naming
// the copy; and when both load, the chosen records agree with the index (read from the
// library or from the index kept for identical content).
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harmonics/station_database.h"

namespace {

using namespace solunex::harmonics;

std::vector<char>& Original() {
  static std::vector<char> bytes;
  return bytes;
}

std::string CopyPath() {
  return "/tmp/solunex_station_fuzz_" + std::to_string(getpid()) + ".tcd";
}

std::vector<char> Patched(const std::uint8_t* data, std::size_t size) {
  std::vector<char> bytes = Original();
  std::size_t at = 0;
  while (at + 5 <= size && !bytes.empty()) {
    std::uint32_t offset = 0;
    std::memcpy(&offset, data + at, 4);
    const std::size_t length = data[at + 4];
    at += 5;
    if (offset & 0x80000000u) {
      bytes.resize((offset & 0x7fffffffu) % bytes.size());
      continue;
    }
    for (std::size_t i = 0; i < length && at < size; ++i, ++at)
      bytes[(offset + i) % bytes.size()] = static_cast<char>(data[at]);
  }
  return bytes;
}

void CheckRefusal(LoadStatus status, const std::string& error, const std::string& path) {
  if (status == LoadStatus::kLoaded) return;
  if (status != LoadStatus::kDamaged) std::abort();
  if (error.find(path) == std::string::npos || error.find('\n') != std::string::npos)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Kept indices of the copies go to a folder of the fuzzer's own, not the user's.
  setenv("XDG_CACHE_HOME", "/tmp/solunex_station_fuzz_cache", 1);
  std::ifstream in(DefaultDatabasePath(), std::ios::binary);
  Original().assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (Original().empty()) std::abort();  // the fuzzer needs an installed database
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = CopyPath();
  {
    const std::vector<char> bytes = Patched(data, size);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const LoadResult index = LoadStationIndex(path);
  CheckRefusal(index.status, index.error, path);
  const std::vector<int> chosen = {0, 2500, 5000};
  const StationsResult stations = LoadStations(path, chosen);
  CheckRefusal(stations.status, stations.error, path);
  if (index.status == LoadStatus::kLoaded && stations.status == LoadStatus::kLoaded) {
    if (stations.stations.size() != chosen.size()) std::abort();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      const auto at = static_cast<std::size_t>(chosen[i]);
      if (at >= index.catalogue.stations.size()) std::abort();
      Station stripped = stations.stations[i];
      stripped.constituents.clear();
      if (!(stripped == index.catalogue.stations[at])) std::abort();
    }
  }
  std::remove(path.c_str());
  return 0;
}
