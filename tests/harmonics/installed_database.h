// The fixture of the tests that read the installed harmonics database: its path, its
// bytes, a scratch copy to damage, and a cache folder of the test's own (removed after),
// so that no test reads or leaves a kept index in the user's cache.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harmonics/station_database.h"

namespace solunex::harmonics {

class InstalledDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = DefaultDatabasePath();
    if (path_.empty()) GTEST_SKIP() << "no harmonics database installed";
    const std::filesystem::path scratch = std::filesystem::temp_directory_path();
    const std::string pid = std::to_string(getpid());
    copy_ = (scratch / ("solunex_harmonics_" + pid + ".tcd")).string();
    cache_ = (scratch / ("solunex_cache_" + pid)).string();
    setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
  }
  void TearDown() override {
    std::filesystem::remove(copy_);
    std::filesystem::remove_all(cache_);
  }

  std::vector<char> Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Writes the first length bytes as the copy, replacing what was there.
  void WriteCopy(const std::vector<char>& bytes, std::size_t length) const {
    std::ofstream out(copy_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(length));
  }

  std::string path_;
  std::string copy_;
  std::string cache_;
};

}  // namespace solunex::harmonics
