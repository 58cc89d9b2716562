#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/run.h"

namespace solunex::cli {
namespace {

constexpr int kCannotStart = 2;
// The programs built beside this one; only they link the window library and the HTTP
// library, whose many shared libraries would slow every other start of the program.
constexpr const char* kWindowProgram = "solunex-window";
constexpr const char* kServeProgram = "solunex-serve";

// Runs the program of that name found beside the running program itself, never through
// PATH or the environment, with arguments argv (argv[0] first); returns only when it
// cannot, with exit status 2 and a line naming what asked for it.
int StartProgramBeside(const char* name, const char* askedBy, const char* const* argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::fprintf(stderr, "solunex: %s: cannot find this program: %s\n", askedBy,
                 error.message().c_str());
    return kCannotStart;
  }
  const std::string program = (self.parent_path() / name).string();
  ::execv(program.c_str(), const_cast<char* const*>(argv));
  std::fprintf(stderr, "solunex: %s needs %s: %s\n", askedBy, program.c_str(),
               std::strerror(errno));
  return kCannotStart;
}

}  // namespace

int StartWindowProgram(const char* const* argv) {
  return StartProgramBeside(kWindowProgram, "--window", argv);
}

int StartServeProgram(const char* const* argv) {
  // The server's own command line: its name, then what follows "serve".
  std::vector<const char*> arguments = {argv[0]};
  for (const char* const* rest = argv + 2; *rest != nullptr; ++rest) arguments.push_back(*rest);
  arguments.push_back(nullptr);
  return StartProgramBeside(kServeProgram, "serve", arguments.data());
}

}  // namespace solunex::cli
