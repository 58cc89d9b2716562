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
// The programs built beside this one and installed in a folder of their own; only they
// link the window library, the terminal frontend, the iCalendar writer and the HTTP
// library, whose many shared libraries would slow every other start of the program.
constexpr const char* kWindowProgram = "solunex-window";
constexpr const char* kWholeProgram = "solunex-full";
constexpr const char* kServeProgram = "solunex-serve";
// Where they are installed, from the folder this program is installed in.
constexpr const char* kInstalledFromHere = SOLUNEX_HELPERS_FROM_BIN;

// Runs the program of that name with arguments argv (argv[0] first), found from the
// running program itself, never through PATH or the environment: beside it as in the
// build tree, else where the installation puts it (the place a failure names). Returns
// only when it cannot, with exit status 2 and a line naming what asked for it.
int StartHelperProgram(const char* name, const char* askedBy, const char* const* argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::fprintf(stderr, "solunex: %s: cannot find this program: %s\n", askedBy,
                 error.message().c_str());
    return kCannotStart;
  }
  const std::filesystem::path here = self.parent_path();
  const std::filesystem::path beside = here / name;
  const std::filesystem::path program = std::filesystem::exists(beside, error)
                                            ? beside
                                            : (here / kInstalledFromHere / name).lexically_normal();
  ::execv(program.c_str(), const_cast<char* const*>(argv));
  std::fprintf(stderr, "solunex: %s needs %s: %s\n", askedBy, program.c_str(),
               std::strerror(errno));
  return kCannotStart;
}

}  // namespace

int StartWindowProgram(const char* const* argv) {
  return StartHelperProgram(kWindowProgram, "--window", argv);
}

int StartWholeProgram(const char* const* argv) {
  return StartHelperProgram(kWholeProgram, "this run", argv);
}

int StartServeProgram(const char* const* argv) {
  // The server's own command line: its name, then what follows "serve".
  std::vector<const char*> arguments = {argv[0]};
  for (const char* const* rest = argv + 2; *rest != nullptr; ++rest) arguments.push_back(*rest);
  arguments.push_back(nullptr);
  return StartHelperProgram(kServeProgram, "serve", arguments.data());
}

}  // namespace solunex::cli
