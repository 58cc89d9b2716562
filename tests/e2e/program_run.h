// Runs the built program as a process of its own, in a given working directory and, when
// asked, as another user, never waiting longer than a limit for it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace solunex::testing {

// The program built beside the tests.
const char* BuiltProgram();

struct User {
  uid_t uid;
  gid_t gid;
};
// The user "nobody" of Debian (65534, group nogroup).
constexpr User kNobody{65534, 65534};

struct StartedProgram {
  pid_t pid = -1;
  int output = -1;  // the read end of its standard output
};

// Starts program with arguments in directory, as user when given (only root can), with
// standard input and standard error on /dev/null.
StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::filesystem::path& directory,
                            std::optional<User> user = std::nullopt);

struct ProgramRun {
  bool finished = false;  // false: it ran past the limit and was killed
  int status = -1;        // its exit status; -1 when a signal ended it
  std::string output;     // what it wrote to standard output
};

// Waits for a started program at most limit, then kills it.
ProgramRun WaitForProgram(const StartedProgram& started,
                          std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace solunex::testing
