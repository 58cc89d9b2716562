// A temporary working directory that is removed again: a test runs inside it, so that
// the files it makes never land in the source tree. HOME and XDG_CONFIG_HOME name folders
// beside it for as long as it lives, so that no run reads or writes the user's own
// profile; a profile written to the configuration folder lands in ConfigProfile().
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace solunex::testing {

class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "solunex-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    path_ = root_ / "work";
    std::filesystem::create_directory(path_);
    std::filesystem::create_directory(Home());
    std::filesystem::current_path(path_);
    Set("HOME", Home().string(), previousHome_);
    Set("XDG_CONFIG_HOME", ConfigHome().string(), previousConfigHome_);
  }
  ~ScratchDirectory() {
    Restore("HOME", previousHome_);
    Restore("XDG_CONFIG_HOME", previousConfigHome_);
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  // The working directory.
  const std::filesystem::path& Path() const { return path_; }
  // The folder that holds the working directory, HOME and XDG_CONFIG_HOME.
  const std::filesystem::path& Root() const { return root_; }
  // HOME: an empty folder.
  std::filesystem::path Home() const { return root_ / "home"; }
  // XDG_CONFIG_HOME: not made until a run writes its profile there.
  std::filesystem::path ConfigHome() const { return root_ / "config"; }
  // Where a run writes its profile when the working directory holds none.
  std::filesystem::path ConfigProfile() const { return ConfigHome() / "solunex" / "userpro.fil"; }

 private:
  static void Set(const char* name, const std::string& value,
                  std::optional<std::string>& previous) {
    if (const char* old = ::getenv(name)) previous = old;
    ::setenv(name, value.c_str(), 1);
  }
  static void Restore(const char* name, const std::optional<std::string>& previous) {
    if (previous)
      ::setenv(name, previous->c_str(), 1);
    else
      ::unsetenv(name);
  }

  std::filesystem::path previous_;
  std::filesystem::path root_;
  std::filesystem::path path_;
  std::optional<std::string> previousHome_;
  std::optional<std::string> previousConfigHome_;
};

}  // namespace solunex::testing
