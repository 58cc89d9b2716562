/*
 * Carries one replacement from begin through writing to its end, with the Replacement struct
 * holding all state between the calls. BeginReplacement inspects the name, locks an old file and
 * settles on one of two ways, which the later calls tell apart by whether temporary is empty. With
 * a temporary file, descriptor and lockedFile are separate; in a rewrite in place they are the
 * same descriptor, which must be closed only once. After a successful begin, either
 * CommitReplacement or AbandonReplacement has to follow, since these close the descriptors and so
 * drop the lock.
 */
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace solunex::platform {
namespace {

// Rounds of looking again when the file was replaced while this one waited for its lock.
constexpr int kLockRounds = 8;
constexpr int kTemporaryNameTries = 100;
constexpr int kSuffixLength = 6;

std::string RandomSuffix() {
  static constexpr char kCharacters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 generator{std::random_device{}()};
  // The bound is inclusive and sizeof counts the closing zero byte: 62 characters make 63 bytes,
  // so the last index is 61.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
  std::string suffix(kSuffixLength, ' ');
  for (char& c : suffix) c = kCharacters[pick(generator)];
  return suffix;
}

// Creates the temporary file beside the target, with the old file's owner and mode when
// there is one (mode 0666 less the umask otherwise). False with errno set when it cannot
// be made so; nothing is left behind then.
bool MakeTemporary(Replacement& replacement, const struct stat* old) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    std::string name = replacement.target + "." + RandomSuffix();
    const int descriptor =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
      // O_EXCL refuses a name that is already taken, so a clash only costs another try with a new
      // suffix.
      if (errno == EEXIST) continue;
      return false;
    }
    struct stat made {};
    // The owner is set before the mode because a change of owner can clear the set-user-ID and
    // set-group-ID bits, which fchmod then puts back.
    const bool kept =
        old == nullptr ||
        (::fstat(descriptor, &made) == 0 &&
         ((made.st_uid == old->st_uid && made.st_gid == old->st_gid) ||
          ::fchown(descriptor, old->st_uid, old->st_gid) == 0) &&
         ::fchmod(descriptor, old->st_mode & 07777) == 0);
    if (!kept) {
      // close and unlink may change errno, and the caller needs the reason for the failure.
      const int error = errno;
      ::close(descriptor);
      ::unlink(name.c_str());
      errno = error;
      return false;
    }
    replacement.descriptor = descriptor;
    replacement.temporary = std::move(name);
    return true;
  }
  errno = EEXIST;
  return false;
}

// A rename puts another inode under the path while the lock stays on the old one, so device and
// inode are compared, not the name.
bool StillNamed(const std::string& path, const struct stat& locked) {
  struct stat now {};
  return ::stat(path.c_str(), &now) == 0 && now.st_dev == locked.st_dev &&
         now.st_ino == locked.st_ino;
}

// A rename lasts through a crash only once its directory is on disk too.
void SyncDirectory(const std::string& directory) {
  // Failures here are not reported: the rename has already taken place, and the result stays
  // kReplaced.
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// Only lockedFile is closed here; the descriptor of a temporary file must be closed before this
// call, which forgets its number.
void Release(Replacement& replacement) {
  if (replacement.lockedFile >= 0) ::close(replacement.lockedFile);
  replacement = Replacement{};
}

// Opens and locks the old file, then sets up the temporary file or, where none can be
// made or it would break the file's identity, the rewrite in place. Nothing when begun;
// kNotRegular or kNotWritable; or kFailed with EAGAIN when the file was replaced
// again and again while this one waited.
std::optional<ReplaceResult> BeginOnce(const FileTarget& target, Replacement& replacement,
                                       bool& replacedMeanwhile) {
  replacement.target = target.path;
  if (target.kind == TargetKind::kMissing) {
    if (MakeTemporary(replacement, nullptr)) return std::nullopt;
    return ReplaceResult{ReplaceStatus::kNotWritable, errno};
  }
  // Opened without O_TRUNC, so the old content stays whole until the way of writing is settled.
  // O_NONBLOCK keeps a FIFO put there meanwhile from blocking the open.
  replacement.lockedFile =
      ::open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (replacement.lockedFile < 0) return ReplaceResult{ReplaceStatus::kNotWritable, errno};
  struct stat old {};
  if (::fstat(replacement.lockedFile, &old) != 0 || !S_ISREG(old.st_mode)) {
    Release(replacement);
    return ReplaceResult{ReplaceStatus::kNotRegular, 0};
  }
  LockFile(replacement.lockedFile, LockKind::kExclusive);
  // Another writer may have renamed a new file into place during the wait; going on would hold a
  // lock that later writers of this path never meet.
  if (!StillNamed(target.path, old)) {
    Release(replacement);
    replacedMeanwhile = true;
    return ReplaceResult{ReplaceStatus::kFailed, EAGAIN};
  }
  // A rename would part this name from the file's other hard links. Writing then goes through the
  // locked descriptor itself, and the empty name marks the rewrite in place.
  if (old.st_nlink > 1 || !MakeTemporary(replacement, &old)) {
    replacement.descriptor = replacement.lockedFile;
    replacement.temporary.clear();
  }
  return std::nullopt;
}

}  // namespace

std::optional<ReplaceResult> RefusalOf(const FileTarget& target) {
  switch (target.kind) {
    case TargetKind::kNotRegular:
      return ReplaceResult{ReplaceStatus::kNotRegular, 0};
    case TargetKind::kBrokenLink:
      return ReplaceResult{ReplaceStatus::kBrokenLink, 0};
    case TargetKind::kRegular:
      // The owner's bits, not access(2): root may write anything, yet a profile its owner
      // made read-only stays as it is.
      if ((target.mode & S_IWUSR) == 0) return ReplaceResult{ReplaceStatus::kReadOnly, 0};
      if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
        return ReplaceResult{ReplaceStatus::kNotWritable, errno};
      return std::nullopt;
    case TargetKind::kMissing:
      if (::faccessat(AT_FDCWD, DirectoryOf(target.path).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return ReplaceResult{ReplaceStatus::kNotWritable, errno};
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<ReplaceResult> BeginReplacement(const std::string& name, Replacement& replacement) {
  std::optional<ReplaceResult> refusal;
  for (int round = 0; round < kLockRounds; ++round) {
    // Starts clean in each round; descriptors still open in the caller's struct would be lost, so
    // it must not hold a replacement under way.
    replacement = Replacement{};
    const FileTarget target = InspectFile(name);
    refusal = RefusalOf(target);
    if (refusal) return refusal;
    bool replacedMeanwhile = false;
    refusal = BeginOnce(target, replacement, replacedMeanwhile);
    if (!replacedMeanwhile) return refusal;
  }
  return refusal;
}

bool WriteReplacement(Replacement& replacement, const void* bytes, std::size_t count) {
  const char* next = static_cast<const char*>(bytes);
  while (count > 0) {
    // pwrite may take only part: if 4 of 10 bytes go out, the next call writes the other 6 at
    // offset 4. The explicit offset also makes a rewrite in place start at byte 0.
    const ssize_t written =
        ::pwrite(replacement.descriptor, next, count, static_cast<off_t>(replacement.length));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes sets no errno, so one is supplied for the caller's message.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    next += written;
    count -= static_cast<std::size_t>(written);
    replacement.length += static_cast<std::size_t>(written);
  }
  return true;
}

ReplaceResult CommitReplacement(Replacement& replacement) {
  ReplaceResult result;
  if (replacement.temporary.empty()) {
    // The cut comes after the writing: 60 new bytes over 100 old ones would otherwise leave the
    // last 40 old bytes behind.
    if (::ftruncate(replacement.descriptor, static_cast<off_t>(replacement.length)) != 0 ||
        ::fsync(replacement.descriptor) != 0)
      result = {ReplaceStatus::kFailed, errno};
    Release(replacement);
    return result;
  }
  // The content is flushed before the rename, so that the name does not lead to data a crash could
  // still lose.
  bool done = ::fsync(replacement.descriptor) == 0;
  int error = errno;
  // close can report a late write error, but an earlier fsync error is kept as the first cause.
  if (::close(replacement.descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(replacement.temporary.c_str(), replacement.target.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (done) {
    SyncDirectory(DirectoryOf(replacement.target));
  } else {
    ::unlink(replacement.temporary.c_str());
    result = {ReplaceStatus::kFailed, error};
  }
  // The lock is held until after the rename, so a waiting writer then finds the inode changed and
  // looks again.
  Release(replacement);
  return result;
}

void AbandonReplacement(Replacement& replacement) {
  // In a rewrite in place descriptor is lockedFile, which Release closes; closing it here too
  // would close it twice.
  if (!replacement.temporary.empty()) {
    ::close(replacement.descriptor);
    ::unlink(replacement.temporary.c_str());
  }
  Release(replacement);
}

ReplaceResult ReplaceFile(const std::string& name, std::string_view content) {
  Replacement replacement;
  if (const std::optional<ReplaceResult> refusal = BeginReplacement(name, replacement))
    return *refusal;
  if (!WriteReplacement(replacement, content.data(), content.size())) {
    const int error = errno;
    AbandonReplacement(replacement);
    return {ReplaceStatus::kFailed, error};
  }
  return CommitReplacement(replacement);
}

std::string ReplaceFailureText(const ReplaceResult& result) {
  switch (result.status) {
    case ReplaceStatus::kReplaced:
      return {};
    case ReplaceStatus::kNotRegular:
      return "not a regular file";
    case ReplaceStatus::kBrokenLink:
      return "a link that leads nowhere";
    case ReplaceStatus::kReadOnly:
      return "read-only";
    case ReplaceStatus::kNotWritable:
    case ReplaceStatus::kFailed:
      break;
  }
  // Both remaining statuses carry an errno value in error.
  return std::strerror(result.error);
}

}  // namespace solunex::platform
