/*
 * Decides where the profile is stored, tells whether its folder could be made, and makes it. The
 * path is worked out without creating anything; the folder functions take that path and climb its
 * parents until one exists.
 */
#include "locations/profile_place.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "locations/profile.h"
#include "platform/file_target.h"

namespace solunex::locations {
namespace {

constexpr mode_t kFolderMode = 0700;

// The value of an environment variable, empty when it is unset.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string HomeFolder() {
  const std::string home = Environment("HOME");
  if (!home.empty()) return home;
  // Looks up the real user, not the effective one. The entry is the library's own storage, so its
  // folder is copied into the returned string.
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

bool IsFolder(const std::string& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string ProfilePath() {
  if (platform::InspectFile(kProfileFileName).kind != platform::TargetKind::kMissing)
    return kProfileFileName;
  const std::string configHome = Environment("XDG_CONFIG_HOME");
  const std::string folder = !configHome.empty() && configHome.front() == '/'
                                 ? configHome
                                 : (HomeFolder().empty() ? "" : HomeFolder() + "/.config");
  if (folder.empty()) return kProfileFileName;
  return folder + "/solunex/" + kProfileFileName;
}

bool ProfileFolderCanBeMade(const std::string& path) {
  std::string folder = platform::DirectoryOf(path);
  // With only /home/u present, /home/u/.config/solunex is climbed in two steps to /home/u, whose
  // permissions then decide. A folder that is its own parent ends the climb.
  while (!Exists(folder)) {
    const std::string above = platform::DirectoryOf(folder);
    if (above == folder) return false;
    folder = above;
  }
  return IsFolder(folder) && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool MakeProfileFolder(const std::string& path) {
  const std::string folder = platform::DirectoryOf(path);
  if (IsFolder(folder)) return true;
  const std::string above = platform::DirectoryOf(folder);
  // The recursion makes the parents first, since mkdir creates one level only.
  if (above != folder && !MakeProfileFolder(folder)) return false;
  // EEXIST counts as success when a folder is there, as when another process made it after the
  // check above.
  return ::mkdir(folder.c_str(), kFolderMode) == 0 || (errno == EEXIST && IsFolder(folder));
}

}  // namespace solunex::locations
