// The index kept between runs: read back equal to the library's reading, never answered
// for a file whose content changed, and passed over when its own bytes are spoiled.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harmonics/index_cache.h"
#include "harmonics/installed_database.h"
#include "harmonics/station_database.h"

namespace solunex::harmonics {
namespace {

TEST_F(InstalledDatabase, KeptIndexIsReadBackEqual) {
  const std::string kept = IndexCachePath(path_);
  ASSERT_EQ(kept.rfind(cache_ + "/solunex/stations-", 0), 0u) << kept;
  ASSERT_FALSE(std::filesystem::exists(kept));
  const LoadResult read = LoadStationIndex(path_);
  ASSERT_EQ(read.status, LoadStatus::kLoaded) << read.error;
  ASSERT_TRUE(std::filesystem::exists(kept));
  const std::optional<std::vector<Station>> cached =
      ReadIndexCache(path_, IndexKeyOf(path_), read.catalogue.stations.size());
  ASSERT_TRUE(cached.has_value());
  EXPECT_EQ(*cached, read.catalogue.stations);
  EXPECT_FALSE(ReadIndexCache(path_, IndexKeyOf(path_), read.catalogue.stations.size() + 1));
  const LoadResult again = LoadStationIndex(path_);
  EXPECT_EQ(again.status, LoadStatus::kLoaded);
  EXPECT_EQ(again.catalogue.path, path_);
  EXPECT_EQ(again.catalogue.stations, read.catalogue.stations);
}

// One byte near the end of the kept file changed: the kept index is refused and
// the library's reading given instead.
TEST_F(InstalledDatabase, SpoiledKeptIndexIsPassedOver) {
  const LoadResult read = LoadStationIndex(path_);
  ASSERT_EQ(read.status, LoadStatus::kLoaded) << read.error;
  const std::string kept = IndexCachePath(path_);
  {
    std::fstream file(kept, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-100, std::ios::end);
    file.put('#');
  }
  EXPECT_FALSE(ReadIndexCache(path_, IndexKeyOf(path_), read.catalogue.stations.size()));
  EXPECT_EQ(LoadStationIndex(path_).catalogue.stations, read.catalogue.stations);
}

// A copy indexed, then overwritten in place with garbage of the same size (which makes
// the library abort): the kept index of the good content must not answer for it.
TEST_F(InstalledDatabase, ChangedFileIsNeverAnsweredFromTheKeptIndex) {
  std::vector<char> bytes = Bytes();
  WriteCopy(bytes, bytes.size());
  ASSERT_EQ(LoadStationIndex(copy_).status, LoadStatus::kLoaded);
  std::fill(bytes.begin() + static_cast<long>(bytes.size() / 2),
            bytes.begin() + static_cast<long>(bytes.size() / 2 + 4096), '\x5a');
  WriteCopy(bytes, bytes.size());
  const LoadResult changed = LoadStationIndex(copy_);
  EXPECT_EQ(changed.status, LoadStatus::kDamaged);
  EXPECT_TRUE(changed.catalogue.stations.empty());
}

TEST_F(InstalledDatabase, WithoutCacheFolderTheIndexIsStillRead) {
  const std::string home = getenv("HOME") == nullptr ? "" : getenv("HOME");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("HOME");
  EXPECT_EQ(IndexCachePath(path_), "");
  const LoadResult read = LoadStationIndex(path_);
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
  EXPECT_EQ(read.status, LoadStatus::kLoaded) << read.error;
  EXPECT_GT(read.catalogue.stations.size(), 3000u);
}

}  // namespace
}  // namespace solunex::harmonics
