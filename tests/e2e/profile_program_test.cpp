// The profile as the program itself meets it, in processes of its own: two runs at once
// share one profile, in a directory they may write and in one they may not; a directory
// that takes no profile sends it to the configuration folder; a FIFO under the profile's
// name must not stop the program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/program_run.h"
#include "support/file_helpers.h"
#include "support/scratch_directory.h"

namespace solunex::testing {
namespace {

namespace fs = std::filesystem;

// Before the profile was locked and written whole, 5 to 14 of 100 pairs of the sanitizer
// build broke it in a directory the runs could not write (24 of 100 of the release
// build), so 100 pairs catch that fault.
constexpr int kPairsInPlace = 100;
// Where the directory takes a temporary file the renames never broke the profile; fewer
// pairs keep that so.
constexpr int kPairsRenamed = 40;

std::string ProfileOf(char station) {
  return std::string("D A ") + station +
         "  46 LPT1        LAT    LON  TimeZone \r\n"
         "........NAME........ ##,## ###,## ##\r\n"
         "Home                 41,23  72,05  5\r\n"
         "Camp                 41,50  72,30  5\r\n"
         "Pond                 41,40  72,10  5\r\n";
}

// Picks station B or C of the Northern Shores and quits.
std::vector<std::string> Picking(char station) {
  return {"--headless", "--now", "1994-06-20T09:00", "--keys-text",
          std::string("A Left Left D A ") + station + " Esc"};
}

// Runs pairs of the program at once in directory, one picking station B and one C; after
// each pair the profile must be the one or the other, whole.
void RunPairs(const std::string& program, const fs::path& directory, std::optional<User> user,
              int pairs) {
  const fs::path profile = directory / "userpro.fil";
  int broken = 0;
  std::string firstBroken;
  for (int pair = 0; pair < pairs; ++pair) {
    const StartedProgram first = StartProgram(program, Picking('B'), directory, user);
    const StartedProgram second = StartProgram(program, Picking('C'), directory, user);
    const ProgramRun a = WaitForProgram(first);
    const ProgramRun b = WaitForProgram(second);
    ASSERT_TRUE(a.finished && b.finished) << "pair " << pair;
    EXPECT_EQ(a.status, 0) << a.output;
    EXPECT_EQ(b.status, 0) << b.output;
    const std::string text = Contents(profile);
    if (text == ProfileOf('B') || text == ProfileOf('C')) continue;
    if (broken++ == 0) firstBroken = text;
    Write(profile, ProfileOf('C'));  // in place: owner and mode stay
  }
  EXPECT_EQ(broken, 0) << "of " << pairs << " pairs; the first broken profile:\n" << firstBroken;
}

TEST(ProfileProgram, TwoRunsAtOnceLeaveAWholeProfile) {
  ScratchDirectory scratch;
  Write("userpro.fil", ProfileOf('C'));
  RunPairs(BuiltProgram(), scratch.Path(), std::nullopt, kPairsRenamed);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

// A working directory that belongs to nobody, who may not write it (mode 555), and a
// copy of the program that nobody may run.
class AsNobody : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run the program as nobody";
    fs::permissions(scratch_.Root(), fs::perms(0755));
    fs::permissions(scratch_.Path(), fs::perms(0755));
    fs::copy_file(BuiltProgram(), program_);
    fs::permissions(program_, fs::perms(0755));
    fs::create_directory(work_);
    ASSERT_EQ(::chown(work_.c_str(), kNobody.uid, kNobody.gid), 0);
  }
  void TearDown() override {
    if (fs::exists(work_)) fs::permissions(work_, fs::perms(0755));
  }
  void CloseDirectory() { fs::permissions(work_, fs::perms(0555)); }

  ScratchDirectory scratch_;
  const fs::path program_ = scratch_.Path() / "solunex";
  const fs::path work_ = scratch_.Path() / "work";
};

TEST_F(AsNobody, TwoRunsAtOnceLeaveAWholeProfileInADirectoryTheyCannotWrite) {
  const fs::path profile = work_ / "userpro.fil";
  Write(profile, ProfileOf('C'));
  ASSERT_EQ(::chown(profile.c_str(), kNobody.uid, kNobody.gid), 0);
  fs::permissions(profile, fs::perms(0644));
  CloseDirectory();
  RunPairs(program_.string(), work_, kNobody, kPairsInPlace);
  EXPECT_EQ(std::distance(fs::directory_iterator(work_), fs::directory_iterator()), 1);
}

// A read-only working directory without a profile no longer matters: the profile goes to
// the configuration folder; only when that folder cannot be made either does the program
// refuse to start.
TEST_F(AsNobody, NoProfileInADirectoryThatTakesNoneGoesToTheConfigurationFolder) {
  struct Case {
    const char* what;
    bool nobodysConfigFolder;  // else under a folder of root's, closed to nobody
    int status;
    const char* output;
  };
  const Case cases[] = {
      {"a configuration folder nobody may make", true, 0, ""},
      {"no configuration folder nobody may make", false, 1,
       "Sorry, couldn't create a file named \"USERPRO.FIL\"!\n"},
  };
  CloseDirectory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path home = scratch_.Path() / (c.nobodysConfigFolder ? "nobody" : "root");
    fs::create_directory(home);
    if (c.nobodysConfigFolder) {
      ASSERT_EQ(::chown(home.c_str(), kNobody.uid, kNobody.gid), 0);
    }
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    const ProgramRun run =
        WaitForProgram(StartProgram(program_.string(), Picking('B'), work_, kNobody));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.output, c.output);
    EXPECT_TRUE(fs::is_empty(work_));
    EXPECT_EQ(fs::exists(home / "config/solunex/userpro.fil"), c.nobodysConfigFolder);
  }
}

TEST(ProfileProgram, AFifoUnderTheProfilesNameIsNeitherWaitedForNorWritten) {
  ScratchDirectory scratch;
  fs::create_directory("elsewhere");
  ASSERT_EQ(::mkfifo("elsewhere/fifo", 0600), 0);
  for (const bool throughLink : {false, true}) {
    SCOPED_TRACE(throughLink ? "a link to a FIFO" : "a FIFO");
    fs::remove("userpro.fil");
    if (throughLink)
      fs::create_symlink("elsewhere/fifo", "userpro.fil");
    else
      ASSERT_EQ(::mkfifo("userpro.fil", 0600), 0);
    const ProgramRun run = WaitForProgram(
        StartProgram(BuiltProgram(), Picking('B'), scratch.Path()), std::chrono::seconds(10));
    ASSERT_TRUE(run.finished) << "the program waited on the FIFO";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output,
              "userpro.fil is not a regular file: the defaults were used and nothing was saved.\n");
    EXPECT_TRUE(fs::is_fifo("userpro.fil"));
    EXPECT_EQ(fs::is_symlink("userpro.fil"), throughLink);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
  }
}

}  // namespace
}  // namespace solunex::testing
