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
// The window program is built beside this one and installed in its own folder; only it
// links the window library, whose many shared libraries would slow every other start of
// the program.
constexpr const char* kWindowProgram = "solunex-window";
// Where it is installed, from the folder this program is installed in.
constexpr const char* kInstalledFromHere = SOLUNEX_WINDOW_FROM_BIN;

}  // namespace

int StartWindowProgram(const char* const* argv) {
  // Found from the running program itself, never through PATH or the environment: beside
  // it as in the build tree, else where the installation puts it (the place a failure
  // names).
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::fprintf(stderr, "solunex: --window: cannot find this program: %s\n",
                 error.message().c_str());
    return kNoWindow;
  }
  const std::filesystem::path here = self.parent_path();
  const std::filesystem::path installed =
      (here / kInstalledFromHere / kWindowProgram).lexically_normal();
  const std::filesystem::path beside = here / kWindowProgram;
  const std::filesystem::path& program =
      std::filesystem::exists(beside, error) ? beside : installed;
  ::execv(program.c_str(), const_cast<char* const*>(argv));
  std::fprintf(stderr, "solunex: --window needs %s: %s\n", program.c_str(), std::strerror(errno));
  return kNoWindow;
}

}  // namespace solunex::cli
