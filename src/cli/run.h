// Runs the program with the frontend the options choose.
#pragma once

#include "cli/options.h"

namespace solunex::cli {

int Run(const Options& options);
// The whole command line: options, then the run.
int Main(int argc, const char* const* argv);

}  // namespace solunex::cli
