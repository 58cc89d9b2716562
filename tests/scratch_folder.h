// A fresh empty folder for a test, made the working directory while the test runs and
// removed afterwards, so that files a test creates never land in the source tree.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace solunex {

class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("solunex-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace solunex
