// The profile as a user lives with it: a place picked in one run is there in the next;
// a damaged profile gives the defaults; a profile kept elsewhere through a link, or made
// read-only, or of a mode of its own, stays so; a working directory that holds one keeps
// using it, any other run keeps it in the configuration folder (made on first write); a
// profile nothing changed is not written again; the commands find the special places
// where the screen keeps them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "e2e/headless_run.h"
#include "e2e/program_run.h"
#include "support/file_helpers.h"

namespace solunex::testing {
namespace {

// Both runs share one scratch directory. The second presses nothing but Esc, so the station it
// shows on its first screen was not picked in that run.
TEST(ProfileStory, PickedCoastalStationIsKeptForTheNextRun) {
  ScratchDirectory scratch;
  // Pick: back to the region menu, Coastal Area, Northern Shores, Noank; then quit.
  const HeadlessRun first = RunHeadless("A Left Left D A C Esc");
  ASSERT_FALSE(first.screens.empty());
  EXPECT_TRUE(first.screens.back().Contains("Predictions for Noank, Mystic River entry"));
  EXPECT_TRUE(first.screens.back().Contains("Northern Shores, Connecticut"));
  EXPECT_TRUE(first.screens.back().Contains("Located 41°19' N, 71°59' W; Time Zone 5"));

  const HeadlessRun second = RunHeadless("Esc");
  ASSERT_FALSE(second.screens.empty());
  EXPECT_TRUE(second.screens.front().Contains("Predictions for Noank, Mystic River entry"));
  const std::string line = ProfileFirstLine();
  // The line begins with the three menu letters: the D, A and C typed after the two Lefts come
  // back as "D A C".
  EXPECT_EQ(line.substr(0, 5), "D A C");
}

TEST(ProfileStory, DamagedProfileGivesTheDefaults) {
  ScratchDirectory scratch;
  {
    // The inner block closes the stream, and so flushes it, before the run reads the profile.
    std::ofstream damaged("userpro.fil", std::ios::binary);
    // The NUL bytes come from a counted std::string, since a plain literal would be cut off at its
    // first NUL.
    damaged << "\xff\xfe garbage ~~~ 99999 ../../etc/passwd\n" << std::string(5000, '\0') << "\n";
  }
  const HeadlessRun run = RunHeadless("Esc");
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(run.screens.front().Contains("Predictions for Aqua Vista on June 20, 1994"));
  EXPECT_TRUE(run.screens.front().Contains("Printer output styled for Epson MX-80 » LPT1"));
  const std::string line = ProfileFirstLine();
  // getline stops at the line feed and drops only that, so the carriage return of the CRLF ending
  // is still part of the line. The whole line is compared, which shows that the garbage was
  // replaced by the defaults although the run only pressed Esc.
  EXPECT_EQ(line, "A A A  46 LPT1        LAT    LON  TimeZone \r");
}

namespace fs = std::filesystem;

// Station C is the starting point, so that picking station B is a real change that calls for a
// save.
const std::string kOldProfile =
    "D A C  46 COM2        LAT    LON  TimeZone \r\n"
    "........NAME........ ##,## ###,## ##\r\n"
    "Home                 41,23  72,05  5\r\n";
// Differs from kOldProfile in the station letter alone. Comparing the whole text therefore also
// shows that the COM2 port and the Home entry survive a save.
const std::string kNewProfile =
    "D A B  46 COM2        LAT    LON  TimeZone \r\n"
    "........NAME........ ##,## ###,## ##\r\n"
    "Home                 41,23  72,05  5\r\n";
// Picks station B of the Northern Shores, then quits.
const char* const kPickStationB = "A Left Left D A B Esc";
// The notices are compared with the outcome's message as a whole, so wording and final line feed
// must match the program's exactly.
const char* const kReadOnlyNotice =
    "userpro.fil is read-only: the changes of this run were not saved.\n";
const char* const kNotRegularNotice =
    "userpro.fil is not a regular file: the defaults were used and nothing was saved.\n";
const char* const kBrokenLinkNotice =
    "userpro.fil is a link that leads nowhere: the defaults were used and nothing was saved.\n";

TEST(ProfileStory, WhatStandsUnderTheProfilesNameDecidesWhatASaveDoes) {
  // One row of the table: make sets up the working directory before the run, notice is the message
  // expected from it (empty for a save without trouble), and check looks at the files afterwards.
  struct Case {
    const char* what;
    std::function<void()> make;  // in the working directory, beside the folder "elsewhere"
    std::string notice;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"a profile of mode 0640 keeps it", [] { Write("userpro.fil", kOldProfile, 0640); }, "",
       [] {
         EXPECT_EQ(Contents("userpro.fil"), kNewProfile);
         EXPECT_EQ(ModeOf("userpro.fil"), 0640u);
         // The two entries are the profile and the folder "elsewhere"; a temporary file left
         // behind would make it three.
         EXPECT_EQ(EntriesOf("."), 2u);
       }},
      {"a read-only profile is left alone", [] { Write("userpro.fil", kOldProfile, 0444); },
       kReadOnlyNotice,
       [] {
         EXPECT_EQ(Contents("userpro.fil"), kOldProfile);
         // Mode bits do not keep root from writing, so when the tests run as root this depends on
         // the program heeding the mode itself.
         EXPECT_EQ(ModeOf("userpro.fil"), 0444u);
       }},
      {"a link to a profile elsewhere stays a link",
       [] {
         // An uncommon mode on purpose: a file made anew under the usual umask of 022 would get
         // 0644, so 0604 afterwards shows that the mode was carried over.
         Write("elsewhere/profile", kOldProfile, 0604);
         fs::create_symlink("elsewhere/profile", "userpro.fil");
       },
       "",
       [] {
         // A save that renamed a new file over the name would turn the link into a regular file.
         EXPECT_TRUE(fs::is_symlink("userpro.fil"));
         EXPECT_EQ(Contents("elsewhere/profile"), kNewProfile);
         EXPECT_EQ(ModeOf("elsewhere/profile"), 0604u);
         // Only the target itself may be there, so no temporary file is left beside it either.
         EXPECT_EQ(EntriesOf("elsewhere"), 1u);
         EXPECT_EQ(EntriesOf("."), 2u);
       }},
      {"a link that leads nowhere creates nothing",
       [] { fs::create_symlink("elsewhere/profile", "userpro.fil"); }, kBrokenLinkNotice,
       [] {
         EXPECT_TRUE(fs::is_symlink("userpro.fil"));
         // Asked by the target's own path, because the link is still there and only its target
         // must not have been created.
         EXPECT_FALSE(fs::exists("elsewhere/profile"));
       }},
      {"a link to a directory is left alone",
       [] { fs::create_symlink("elsewhere", "userpro.fil"); }, kNotRegularNotice,
       [] { EXPECT_TRUE(fs::is_empty("elsewhere")); }},
      {"a link to a device is left alone", [] { fs::create_symlink("/dev/null", "userpro.fil"); },
       kNotRegularNotice, [] { EXPECT_TRUE(fs::is_symlink("userpro.fil")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made inside the loop, so each case starts in an empty directory. It must outlive c.check(),
    // which still reads the files by relative names.
    ScratchDirectory scratch;
    fs::create_directory("elsewhere");
    c.make();
    const HeadlessRun run = RunHeadless(kPickStationB);
    EXPECT_EQ(run.outcome.exitStatus, 0);
    EXPECT_EQ(run.outcome.message, c.notice);
    c.check();
  }
}

TEST(ProfileStory, ANewProfileTakesTheUmask) {
  ScratchDirectory scratch;
  // The umask belongs to the whole process and the run happens in it, so the old value is put back
  // straight after the run, before a check can fail. With 027 the expected mode is 0666 less those
  // bits, 0640.
  const mode_t previous = ::umask(027);
  const HeadlessRun run = RunHeadless(kPickStationB);
  ::umask(previous);
  EXPECT_EQ(run.outcome.message, "");
  EXPECT_EQ(ModeOf(scratch.ConfigProfile()), 0640u);
}

TEST(ProfileStory, ASaveKeepsTheProfilesOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give the profile to another user";
  ScratchDirectory scratch;
  Write("userpro.fil", kOldProfile, 0644);
  // Any owner but root serves here: a save that put a new file in place without handing over the
  // ownership would leave it with user 0.
  ASSERT_EQ(::chown("userpro.fil", 65534, 65534), 0);
  RunHeadless(kPickStationB);
  struct stat info {};
  ASSERT_EQ(::stat("userpro.fil", &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  EXPECT_EQ(Contents("userpro.fil"), kNewProfile);
}

// What a run from no profile writes after picking station B of the Northern Shores.
const std::string kFreshProfileB =
    "D A B  46 LPT1        LAT    LON  TimeZone \r\n"
    "........NAME........ ##,## ###,## ##\r\n";

// The inode and modification time of a file: both stay when it is not written again.
struct FileStamp {
  // A rewrite through a rename gives a new inode, while a rewrite in place keeps the inode but
  // moves the modification time, so both are needed to notice either kind.
  ino_t inode = 0;
  timespec modified{};
  bool operator==(const FileStamp& other) const {
    return inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
};

// Writes the profile with a modification time of long ago, so that a rewrite shows.
void WriteOld(const fs::path& path, const std::string& text) {
  // A bare "userpro.fil" has an empty parent path, which is no folder to create.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  Write(path, text);
  // utimensat takes the access time first and the modification time second; StampOf looks at the
  // second only.
  const timespec times[2] = {{946684800, 0}, {946684800, 0}};
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

FileStamp StampOf(const fs::path& path) {
  struct stat info{};
  // The struct is zeroed above, so a failed stat reports the failure and returns an all-zero
  // stamp, not stray values.
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return {info.st_ino, info.st_mtim};
}

TEST(ProfilePlaceStory, TheProfileIsKeptWhereTheRunFindsIt) {
  struct Case {
    const char* what;
    // Takes the scratch directory because the configuration folder's path is known only from it;
    // the working directory's profile is reached by its relative name.
    std::function<void(const ScratchDirectory&)> make;
    const char* keys;
    std::function<void(const ScratchDirectory&)> check;
  };
  const Case cases[] = {
      {"none anywhere: made with its folder in the configuration folder",
       [](const ScratchDirectory&) {}, kPickStationB,
       [](const ScratchDirectory& scratch) {
         EXPECT_EQ(Contents(scratch.ConfigProfile()), kFreshProfileB);
         EXPECT_TRUE(fs::is_empty(scratch.Path()));
         // With XDG_CONFIG_HOME set, nothing may appear under HOME; the last case unsets it to
         // reach the .config folder there.
         EXPECT_TRUE(fs::is_empty(scratch.Home()));
       }},
      {"the working directory's profile wins over the configuration folder's",
       [](const ScratchDirectory& scratch) {
         // Both files start with the same text, so the one that holds kNewProfile afterwards is
         // the one the run wrote.
         WriteOld(scratch.ConfigProfile(), kOldProfile);
         WriteOld("userpro.fil", kOldProfile);
       },
       kPickStationB,
       [](const ScratchDirectory& scratch) {
         EXPECT_EQ(Contents("userpro.fil"), kNewProfile);
         EXPECT_EQ(Contents(scratch.ConfigProfile()), kOldProfile);
       }},
      {"the configuration folder's profile is read and written",
       [](const ScratchDirectory& scratch) { WriteOld(scratch.ConfigProfile(), kOldProfile); },
       kPickStationB,
       [](const ScratchDirectory& scratch) {
         EXPECT_EQ(Contents(scratch.ConfigProfile()), kNewProfile);
         // Saving must not leave a second profile in the working directory, which would win over
         // this one in the next run.
         EXPECT_TRUE(fs::is_empty(scratch.Path()));
       }},
      {"HOME's .config without XDG_CONFIG_HOME",
       [](const ScratchDirectory&) { ::unsetenv("XDG_CONFIG_HOME"); }, kPickStationB,
       [](const ScratchDirectory& scratch) {
         EXPECT_EQ(Contents(scratch.Home() / ".config/solunex/userpro.fil"), kFreshProfileB);
         EXPECT_FALSE(fs::exists(scratch.ConfigHome()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchDirectory scratch;
    // Runs before the shell does, in the same process, so a change to the environment made here
    // reaches the run.
    c.make(scratch);
    const HeadlessRun run = RunHeadless(c.keys);
    EXPECT_EQ(run.outcome.exitStatus, 0);
    EXPECT_EQ(run.outcome.message, "");
    c.check(scratch);
  }
}

TEST(ProfilePlaceStory, AProfileTheRunLeftAsItWasIsNotWrittenAgain) {
  for (const bool inConfigFolder : {false, true}) {
    SCOPED_TRACE(inConfigFolder ? "in the configuration folder" : "in the working directory");
    const ScratchDirectory scratch;
    const fs::path profile = inConfigFolder ? scratch.ConfigProfile() : fs::path("userpro.fil");
    WriteOld(profile, kOldProfile);
    // Taken once and compared after every run below, so the first two runs together must leave the
    // file untouched.
    const FileStamp before = StampOf(profile);
    const HeadlessRun unchanged = RunHeadless("Esc");
    EXPECT_EQ(unchanged.outcome.message, "");
    EXPECT_TRUE(StampOf(profile) == before) << "rewritten although nothing changed";
    // Picking the station it already holds changes nothing either.
    RunHeadless("A Left Left D A C Esc");
    EXPECT_TRUE(StampOf(profile) == before) << "rewritten although nothing changed";
    RunHeadless(kPickStationB);
    EXPECT_EQ(Contents(profile), kNewProfile);
    // The counter-check: a real change does move the stamp, so the equal stamps above mean
    // something.
    EXPECT_FALSE(StampOf(profile) == before);
  }
}

TEST(ProfilePlaceStory, TheCommandsFindTheSpecialPlacesInTheConfigurationFolder) {
  const ScratchDirectory scratch;
  WriteOld(scratch.ConfigProfile(), kOldProfile);
  // Started as a process of its own, with the test's environment passed on by execv, so it looks
  // for the configuration folder where the test does. "Home" is the entry in kOldProfile.
  const ProgramRun run = WaitForProgram(StartProgram(
      BuiltProgram(), {"report", "--place", "Home", "--date", "06-20", "--year", "1994"},
      scratch.Path()));
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("Home"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_empty(scratch.Path()));
}

}  // namespace
}  // namespace solunex::testing
