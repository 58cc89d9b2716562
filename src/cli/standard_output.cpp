/*
 * Writes text to standard output and counts it as written only once the flush has succeeded too.
 */
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace solunex::cli {
namespace {

constexpr int kFailure = 1;

}  // namespace

int WriteOutput(std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // Taken before the flush, which may overwrite errno; the flush's own cause serves only when this
  // is zero.
  int cause = errno;
  const bool flushed = std::fflush(stdout) == 0;
  if (cause == 0) cause = errno;
  if (written && flushed && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "solunex: cannot write the output: %s\n",
               cause != 0 ? std::strerror(cause) : "write error");
  std::clearerr(stdout);
  return kFailure;
}

}  // namespace solunex::cli
