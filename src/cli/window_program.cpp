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
// The window program is built beside this one; only it links the window library, whose
// many shared libraries would slow every other start of the program.
constexpr const char* kWindowProgram = "solunex-window";

}  // namespace

int StartWindowProgram(const char* const* argv) {
  // Found beside the running program itself, never through PATH or the environment.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::fprintf(stderr, "solunex: --window: cannot find this program: %s\n",
                 error.message().c_str());
    return kNoWindow;
  }
  const std::string program = (self.parent_path() / kWindowProgram).string();
  ::execv(program.c_str(), const_cast<char* const*>(argv));
  std::fprintf(stderr, "solunex: --window needs %s: %s\n", program.c_str(), std::strerror(errno));
  return kNoWindow;
}

}  // namespace solunex::cli
