// What a file name stands for before the program reads or replaces it: a regular file
// (perhaps reached through symbolic links), nothing, a link that leads nowhere, or
// something that is no regular file (a directory, FIFO, device or socket). Opening a
// FIFO or a device could wait forever or have effects of its own, so the kind is known
// before anything is opened.
#pragma once

#include <sys/types.h>

#include <string>

namespace solunex::platform {

enum class TargetKind {
  kRegular,     // a regular file, perhaps reached through symbolic links
  kMissing,     // nothing stands under the name (or the name cannot be looked at)
  kBrokenLink,  // a symbolic link that leads nowhere, or cannot be followed
  kNotRegular,  // a directory, FIFO, device or socket, or a link to one
};

struct FileTarget {
  TargetKind kind = TargetKind::kMissing;
  bool isLink = false;  // the name itself is a symbolic link
  // The file to read and to replace: for kRegular the name with every link resolved (an
  // absolute path when there was a link), otherwise the name as given.
  std::string path;
  mode_t mode = 0;  // kRegular: the permission bits (07777) of the file
};

// Looks at name (relative to the working directory) without opening it.
FileTarget InspectFile(const std::string& name);

// The directory that holds path: "." for a bare file name.
std::string DirectoryOf(const std::string& path);

enum class LockKind { kShared, kExclusive };

// Takes an advisory lock (flock) on an open descriptor, waiting for another holder at
// most about five seconds so that a stuck process cannot stop this one. True when the
// lock is held; false when the wait ran out or the file takes no lock (the caller goes
// on without it). Closing the descriptor releases the lock.
bool LockFile(int descriptor, LockKind kind);

// Opens a kRegular target for reading without waiting on a FIFO put there meanwhile,
// checks that it is still a regular file, and holds a shared lock on it (LockFile):
// the descriptor, or -1 when it cannot be opened or is no regular file any more.
int OpenLockedForReading(const FileTarget& target);

}  // namespace solunex::platform
