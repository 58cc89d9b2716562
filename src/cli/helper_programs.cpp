#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/run.h"

namespace solunex::cli {
namespace {

constexpr int kNoWindow = 2;
constexpr int kNoWholeProgram = 1;
// Where the helper programs are installed, from the folder this program is installed in.
constexpr const char* kInstalledFromHere = SOLUNEX_HELPERS_FROM_BIN;

// Replaces this process with the helper program of that name, run with the same command
// line. The helper is found from the running program itself, never through PATH or the
// environment: beside it as in the build tree, else where the installation puts it (the
// place a failure names). Returns only when it cannot be started, with what failed in
// `failure` ("cannot find this program: ..." or "<path>: <reason>").
void ExecHelper(const char* name, const char* const* argv, std::string& failure) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    failure = "cannot find this program: " + error.message();
    return;
  }
  const std::filesystem::path here = self.parent_path();
  const std::filesystem::path beside = here / name;
  const std::filesystem::path program = std::filesystem::exists(beside, error)
                                            ? beside
                                            : (here / kInstalledFromHere / name).lexically_normal();
  ::execv(program.c_str(), const_cast<char* const*>(argv));
  failure = program.string() + ": " + std::strerror(errno);
}

}  // namespace

int StartWindowProgram(const char* const* argv) {
  // Only the window program links the window library, whose many shared libraries would
  // slow every other start of the program.
  std::string failure;
  ExecHelper("solunex-window", argv, failure);
  std::fprintf(stderr, "solunex: --window needs %s\n", failure.c_str());
  return kNoWindow;
}

int StartWholeProgram(const char* const* argv) {
  std::string failure;
  ExecHelper("solunex-full", argv, failure);
  std::fprintf(stderr, "solunex: this run needs %s\n", failure.c_str());
  return kNoWholeProgram;
}

}  // namespace solunex::cli
