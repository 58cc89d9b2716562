// Work run in forked children: answers come back in order, and a child that fails, dies,
// hangs or sends too much is named in one line, with every child reaped and every pipe
// closed afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "harmonics/child_readers.h"

namespace solunex::harmonics {
namespace {

constexpr ChildLimits kTestLimits{1000, std::chrono::milliseconds(400)};

std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

bool NoChildLeft() {
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

ChildWork Answer(std::string text) {
  return [text](int output) { return WriteAll(output, text) ? 0 : 1; };
}

TEST(ChildReaders, AnswersComeBackInOrder) {
  const std::size_t before = OpenDescriptors();
  const ChildrenResult result =
      RunInChildren({Answer("first"), Answer(""), Answer(std::string(999, 'x'))}, kTestLimits);
  EXPECT_EQ(result.problem, "");
  ASSERT_EQ(result.answers.size(), 3u);
  EXPECT_EQ(result.answers[0], "first");
  EXPECT_EQ(result.answers[1], "");
  EXPECT_EQ(result.answers[2], std::string(999, 'x'));
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_TRUE(NoChildLeft());
}

TEST(ChildReaders, FailuresAreNamedAndEveryChildReaped) {
  struct Case {
    const char* what;
    ChildWork work;
    const char* problem;
    int exitStatus;
  };
  const Case cases[] = {
      {"exits with a failure", [](int) { return 7; }, "exited with status 7", 7},
      {"calls exit", [](int) { std::exit(9); return 0; }, "exited with status 9", 9},
      {"aborts", [](int) { std::abort(); return 0; }, "was killed by signal 6", 0},
      {"is killed", [](int) { raise(SIGKILL); return 0; }, "was killed by signal 9", 0},
      {"throws", [](int) -> int { throw std::runtime_error("no"); }, "exited with status 126",
       126},
      {"hangs", [](int) { pause(); return 0; }, "took longer than 400 ms and was stopped", 0},
      {"closes its pipe and hangs", [](int output) { close(output); pause(); return 0; },
       "was killed by signal 9", 0},
      {"sends too much", Answer(std::string(1001, 'x')), "sent more than 1000 bytes", 0},
  };
  const std::size_t before = OpenDescriptors();
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    // A well-behaved sibling on either side: the failure is still reported.
    const ChildrenResult result = RunInChildren({Answer("ok"), c.work, Answer("ok")}, kTestLimits);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
    EXPECT_EQ(result.problem.rfind(c.problem, 0), 0u) << c.what << ": " << result.problem;
    EXPECT_EQ(result.exitStatus, c.exitStatus) << c.what;
    EXPECT_TRUE(result.answers.empty()) << c.what;
    EXPECT_TRUE(NoChildLeft()) << c.what;
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

// A descriptor the parent holds open (without close-on-exec) is not the child's.
TEST(ChildReaders, ChildHoldsNoneOfTheParentsDescriptors) {
  const int held = open("/dev/null", O_RDONLY);
  ASSERT_GE(held, 0);
  const ChildWork look = [held](int) { return fcntl(held, F_GETFD) < 0 && errno == EBADF ? 0 : 1; };
  EXPECT_EQ(RunInChildren({look}, kTestLimits).problem, "");
  close(held);
}

// With SIGCHLD ignored the children are reaped by the system: their fate is unknown,
// and that is a failure, not a success.
TEST(ChildReaders, IgnoredChildSignalIsAFailure) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction saved {};
  sigaction(SIGCHLD, &ignore, &saved);
  const ChildrenResult result = RunInChildren({Answer("ok")}, kTestLimits);
  sigaction(SIGCHLD, &saved, nullptr);
  EXPECT_EQ(result.problem, "could not be waited for");
}

// Output the parent has buffered but not written, and children that leave by exit:
// the output is written once, by the parent alone.
TEST(ChildReaders, BufferedOutputIsNotWrittenByChildren) {
  const std::string path = std::filesystem::temp_directory_path() /
                           ("solunex_child_output_" + std::to_string(getpid()));
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("pending", file);
  const ChildWork leave = [](int) { std::exit(0); return 0; };
  EXPECT_EQ(RunInChildren({leave, leave}, kTestLimits).problem, "");
  std::fclose(file);
  std::ifstream in(path);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, "pending");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace solunex::harmonics
