/*
 * Checks that replacing a file's content either succeeds whole or leaves the old content as it
 * was. ReplaceFile does it in one call; BeginReplacement, WriteReplacement and then
 * CommitReplacement or AbandonReplacement do it in steps. The tests work on real files in scratch
 * directories under relative names, and count directory entries to catch temporary files left
 * behind.
 */
#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/file_helpers.h"
#include "support/file_size_limit.h"
#include "support/scratch_directory.h"

namespace solunex::platform {
namespace {

namespace fs = std::filesystem;
using testing::Contents;
using testing::Write;
using testing::ModeOf;
using testing::EntriesOf;

// Every kind of thing under the name, and what a replacement does to it. The working
// directory holds the name "file" and a folder "other".
TEST(ReplaceFile, WhatStandsUnderTheNameDecidesTheOutcome) {
  struct Case {
    const char* what;
    std::function<void()> make;
    ReplaceStatus status;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"a regular file keeps its mode", [] { Write("file", "old old old", 0640); },
       ReplaceStatus::kReplaced,
       [] {
         EXPECT_EQ(Contents("file"), "new");
         EXPECT_EQ(ModeOf("file"), 0640u);
       }},
      {"a new file gets 0666 less the umask", [] {}, ReplaceStatus::kReplaced,
       [] {
         EXPECT_EQ(Contents("file"), "new");
         EXPECT_EQ(ModeOf("file"), 0640u);  // the umask of the test is 027
       }},
      {"a link to a file elsewhere replaces that file and stays",
       [] {
         Write("other/target", "old", 0600);
         fs::create_symlink("other/target", "file");
       },
       ReplaceStatus::kReplaced,
       [] {
         EXPECT_TRUE(fs::is_symlink("file"));
         EXPECT_EQ(Contents("other/target"), "new");
         // A new file would get 0640 under this umask, so 0600 shows that the target's own mode
         // was kept.
         EXPECT_EQ(ModeOf("other/target"), 0600u);
         // The target alone: the entry count of the working directory would not show a temporary
         // file left in this folder.
         EXPECT_EQ(EntriesOf("other"), 1u);
       }},
      {"a file with another hard link is rewritten in place",
       [] {
         // Longer than "new", so a rewrite that did not shorten the file would leave a tail of the
         // old content.
         Write("file", "a longer old content", 0644);
         // Putting a new file under the name would separate the two links and leave the old
         // content under the second one.
         fs::create_hard_link("file", "other/second");
       },
       ReplaceStatus::kReplaced, [] { EXPECT_EQ(Contents("other/second"), "new"); }},
      {"a read-only file is left alone", [] { Write("file", "old", 0444); },
       ReplaceStatus::kReadOnly, [] { EXPECT_EQ(Contents("file"), "old"); }},
      {"a link that leads nowhere creates nothing",
       [] { fs::create_symlink("other/target", "file"); }, ReplaceStatus::kBrokenLink,
       [] { EXPECT_FALSE(fs::exists("other/target")); }},
      {"a FIFO is neither opened nor replaced", [] { ASSERT_EQ(::mkfifo("file", 0600), 0); },
       ReplaceStatus::kNotRegular, [] { EXPECT_TRUE(fs::is_fifo("file")); }},
      {"a link to a FIFO too",
       [] {
         // Opening a FIFO for writing normally waits for a reader, so an attempt to open it could
         // hang the test.
         ASSERT_EQ(::mkfifo("other/fifo", 0600), 0);
         fs::create_symlink("other/fifo", "file");
       },
       ReplaceStatus::kNotRegular, [] { EXPECT_TRUE(fs::is_symlink("file")); }},
      {"a directory is left alone", [] { fs::create_directory("file"); },
       ReplaceStatus::kNotRegular, [] { EXPECT_TRUE(fs::is_empty("file")); }},
      {"a link to a device is left alone", [] { fs::create_symlink("/dev/null", "file"); },
       ReplaceStatus::kNotRegular, [] { EXPECT_TRUE(fs::is_symlink("file")); }},
  };
  // The umask belongs to the whole process, so it is put back after the loop. With 027 a new file
  // gets 0666 less 027, which is 0640.
  const mode_t previousMask = ::umask(027);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchDirectory scratch;
    fs::create_directory("other");
    c.make();
    EXPECT_EQ(ReplaceFile("file", "new").status, c.status);
    c.check();
    // The two entries allowed are "file" and "other".
    EXPECT_LE(EntriesOf("."), 2u);  // no temporary file is left behind
  }
  ::umask(previousMask);
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileWholeAndNothingBehind) {
  testing::ScratchDirectory scratch;
  Write("file", "the old content");
  const std::string big(64 * 1024, 'x');
  ReplaceResult result;
  {
    // The limit is far below the 64 KB to be written, so the write fails partway. The inner block
    // ends the limit before the checks run.
    testing::FileSizeLimit full(4096);
    result = ReplaceFile("file", big);
  }
  EXPECT_EQ(result.status, ReplaceStatus::kFailed);
  EXPECT_EQ(ReplaceFailureText(result), "File too large");
  EXPECT_EQ(Contents("file"), "the old content");
  EXPECT_EQ(EntriesOf("."), 1u);
}

TEST(ReplaceFile, NothingChangesUntilTheCommitAndAnAbandonLeavesNoTrace) {
  testing::ScratchDirectory scratch;
  Write("file", "old");
  // The abandoned round comes first, because it leaves "old" in place for the round that commits.
  for (const bool commit : {false, true}) {
    Replacement replacement;
    // An empty result means that the replacement may go ahead; a value would be the reason it was
    // refused.
    ASSERT_FALSE(BeginReplacement("file", replacement).has_value());
    ASSERT_TRUE(WriteReplacement(replacement, "new", 3));
    // The new bytes are already written here but must not show under the name yet.
    EXPECT_EQ(Contents("file"), "old");
    if (commit)
      EXPECT_EQ(CommitReplacement(replacement).status, ReplaceStatus::kReplaced);
    else
      AbandonReplacement(replacement);
    EXPECT_EQ(Contents("file"), commit ? "new" : "old");
    EXPECT_EQ(EntriesOf("."), 1u);
  }
}

TEST(ReplaceFile, AFileTheProcessMayNotWriteIsRefused) {
  // Permission bits do not hold root back, so the refusal could not be provoked.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  testing::ScratchDirectory scratch;
  fs::create_directory("closed");
  // Without write permission on the directory, no new file can be created in it.
  fs::permissions("closed", fs::perms(0555));
  const ReplaceResult result = ReplaceFile("closed/file", "new");
  EXPECT_EQ(result.status, ReplaceStatus::kNotWritable);
  EXPECT_EQ(ReplaceFailureText(result), "Permission denied");
  fs::permissions("closed", fs::perms(0755));
}

}  // namespace
}  // namespace solunex::platform
