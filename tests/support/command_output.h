// Shell commands run by tests, for their standard output.
#pragma once

#include <string>

namespace solunex::testing {

// Runs the command through the shell and returns its standard output, bytes as they
// came (empty when it cannot be started).
std::string RunCommand(const std::string& command);

}  // namespace solunex::testing
