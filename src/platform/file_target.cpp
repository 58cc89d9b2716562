/*
 * Classifies a name by lstat, stat and realpath, and takes flock locks on files already open. The
 * path InspectFile resolves is what OpenLockedForReading opens, checking the kind again because
 * the file may have changed in between.
 */
#include "platform/file_target.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace solunex::platform {
namespace {

constexpr int kLockTries = 500;
constexpr std::chrono::milliseconds kLockPause{10};

}  // namespace

FileTarget InspectFile(const std::string& name) {
  FileTarget target;
  target.path = name;
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) return target;
  target.isLink = S_ISLNK(info.st_mode);
  // stat overwrites info, so the kind and mode below are those of the file the link leads to.
  if (target.isLink && ::stat(name.c_str(), &info) != 0) {
    target.kind = TargetKind::kBrokenLink;
    return target;
  }
  if (!S_ISREG(info.st_mode)) {
    target.kind = TargetKind::kNotRegular;
    return target;
  }
  if (target.isLink) {
    char* resolved = ::realpath(name.c_str(), nullptr);
    if (resolved == nullptr) {
      target.kind = TargetKind::kBrokenLink;
      return target;
    }
    target.path = resolved;
    std::free(resolved);
  }
  target.kind = TargetKind::kRegular;
  target.mode = info.st_mode & 07777;
  return target;
}

std::string DirectoryOf(const std::string& path) {
  // "a/b" gives "a", "/b" gives "/" and "b" gives ".".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool LockFile(int descriptor, LockKind kind) {
  // LOCK_NB makes flock return at once, so the wait is bounded by the loop: 500 tries with pauses
  // of 10 ms.
  const int operation = (kind == LockKind::kShared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  for (int attempt = 0; attempt < kLockTries; ++attempt) {
    if (::flock(descriptor, operation) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(kLockPause);
  }
  return false;
}

int OpenLockedForReading(const FileTarget& target) {
  const int descriptor =
      ::open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(descriptor);
    return -1;
  }
  // The result is ignored on purpose: without the lock the file is still read.
  LockFile(descriptor, LockKind::kShared);
  return descriptor;
}

}  // namespace solunex::platform
