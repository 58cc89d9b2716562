// Work that must not run in our own process (a library that asserts on damaged input or
// reads past its buffers) runs in forked children, each writing its answer down a pipe.
// The parent collects the answers with a bounded wait and always reaps the children.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace solunex::harmonics {

// What one child does: writes its answer to the descriptor and returns its exit status
// (0 for success, 1 to 125 for a failure the caller names). Runs in the forked child
// only, with stderr sent to /dev/null, every descriptor of the parent but standard
// input, output and error closed, and the default action for every fatal signal; a
// call of exit there ends the child at once with that status (no exit handler of the
// parent runs, no stdio buffer is written).
using ChildWork = std::function<int(int output)>;

struct ChildLimits {
  std::size_t largestAnswer = 0;       // bytes one child may send
  std::chrono::milliseconds deadline;  // for all children together, from the start
};

struct ChildrenResult {
  // One answer per work, in the order given; empty when problem is not.
  std::vector<std::string> answers;
  // Empty when every child exited with status 0 within the limits; else one line saying
  // what the first failing child did: "exited with status N", "was killed by signal N
  // (NAME)", "took longer than N ms and was stopped", "sent more than N bytes", "could
  // not be waited for" (SIGCHLD ignored), or that a pipe or process could not be made.
  std::string problem;
  int exitStatus = 0;  // the failing child's exit status, when it exited with one; else 0
};

// Forks one child per work (no exec), all at once, and waits for them: at most until
// limits.deadline, after which every child still running is killed. Every child is
// reaped before returning, whatever happened; the pipes are close-on-exec and closed.
// Pending stdio output is flushed first, so that no child holds a copy of it.
// Fork copies only the calling thread: call this before the program starts threads.
ChildrenResult RunInChildren(const std::vector<ChildWork>& works, const ChildLimits& limits);

// Writes all the bytes to the descriptor, retrying after interruptions; false on error.
bool WriteAll(int output, const std::string& bytes);

}  // namespace solunex::harmonics
