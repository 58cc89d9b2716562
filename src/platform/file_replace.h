// Replacing the whole content of a file so that nobody sees a part of it. The new
// content goes to a temporary file in the file's own directory (through a symbolic
// link, the directory of the file it leads to, so that the link stays), is flushed to
// disk and renamed over the old file; a failure leaves the old file as it was and no
// temporary file behind. The file keeps its mode and owner; a new one gets mode 0666
// less the umask. Where the directory takes no new file, the owner cannot be kept, or
// the file has other hard links, it is rewritten in place instead (written from its
// start, cut to the new length, flushed). Writers of one file take turns through an
// exclusive advisory lock on it, and readers that use OpenLockedForReading
// (platform/file_target.h) wait for a writer in place to finish.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_target.h"

namespace solunex::platform {

enum class ReplaceStatus {
  kReplaced,     // the new content is in place
  kNotRegular,   // a directory, FIFO, device or socket stands there, or a link leads to
                 // one: left untouched
  kBrokenLink,   // a link that leads nowhere: nothing created
  kReadOnly,     // the file's mode gives its owner no write permission: left untouched
  kNotWritable,  // this process may not write the file, or may not create it in its
                 // directory (error tells why): left untouched
  kFailed,       // a write, flush or rename failed (error tells why): the old content is
                 // whole, except after a failed rewrite in place
};

struct ReplaceResult {
  ReplaceStatus status = ReplaceStatus::kReplaced;
  int error = 0;  // errno for kNotWritable and kFailed, else 0
};

// Why a file of that target would not be written: nothing when it would, otherwise
// kNotRegular, kBrokenLink, kReadOnly or kNotWritable. A missing file would be written
// when its directory takes a new file.
std::optional<ReplaceResult> RefusalOf(const FileTarget& target);

// A replacement under way: the new content is written with WriteReplacement, then
// CommitReplacement or AbandonReplacement ends it.
struct Replacement {
  int descriptor = -1;    // where the new content goes
  int lockedFile = -1;    // the old file, locked exclusively until the end; -1 if none
  std::string temporary;  // the temporary file; empty when the file is rewritten in place
  std::string target;     // the file that receives the content
  std::size_t length = 0;  // bytes of new content written so far
};

// Starts replacing the file under name (relative to the working directory). Nothing when
// it has begun; otherwise why not: a refusal of RefusalOf, kNotWritable when no
// temporary file can be made and there is no old file to rewrite, kNotRegular when the
// old file turned into something else, or kFailed with EAGAIN when it was replaced again
// and again while this one waited for its lock.
std::optional<ReplaceResult> BeginReplacement(const std::string& name, Replacement& replacement);
// Appends count bytes to the new content; false with errno set when they could not all be
// written.
bool WriteReplacement(Replacement& replacement, const void* bytes, std::size_t count);
// Puts the new content in place: kReplaced, or kFailed (the temporary file is removed).
ReplaceResult CommitReplacement(Replacement& replacement);
// Drops the new content: the temporary file is removed (a rewrite in place keeps what was
// written so far).
void AbandonReplacement(Replacement& replacement);

// The whole replacement of a file's content in one call (written in one pwrite when
// rewritten in place).
ReplaceResult ReplaceFile(const std::string& name, std::string_view content);

// A short reason for a status other than kReplaced, e.g. "not a regular file",
// "read-only", or the system's words for error.
std::string ReplaceFailureText(const ReplaceResult& result);

}  // namespace solunex::platform
