/*
 * Collects a command's standard output through a pipe; its exit status is not reported.
 */
#include "support/command_output.h"

#include <cstdio>

namespace solunex::testing {

std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[65536];
  // The count goes to append, so zero bytes survive.
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

}  // namespace solunex::testing
