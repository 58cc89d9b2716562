// Files as the tests look at them: a file's bytes, a file written with a mode, a mode
// read back, and the count of a directory's entries.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace solunex::testing {

// The file's bytes; empty when it cannot be read.
inline std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes text to the file (created or emptied) and sets its permission bits.
inline void Write(const std::filesystem::path& path, const std::string& text,
                  unsigned mode = 0644) {
  std::ofstream(path, std::ios::binary) << text;
  std::filesystem::permissions(path, std::filesystem::perms(mode));
}

// The permission bits (07777) of what the path names, following links; a failed stat
// fails the test.
inline unsigned ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

inline std::size_t EntriesOf(const std::filesystem::path& directory) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(directory),
                                                std::filesystem::directory_iterator()));
}

}  // namespace solunex::testing
