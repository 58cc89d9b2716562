// What the program writes to standard output, checked: a full disk or a closed pipe is
// an error, never a cut file and success.
#pragma once

#include <string_view>

namespace solunex::cli {

// Writes the text to standard output and flushes it. 0 when all of it got there; 1 with
// "solunex: cannot write the output: <cause>" on standard error otherwise (the stream's
// error flag is cleared again, so a later write reports its own failure).
int WriteOutput(std::string_view text);

}  // namespace solunex::cli
