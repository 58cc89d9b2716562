// A harness run in a shell that notes, in files beside the harness's log, the terminal's
// modes before and after the run and how the run ended (128 + the signal when a signal
// ended it). The tmux sessions and the test's own terminal both run the harness so.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace solunex::platform::terminal::testing {

class NotedRun {
 public:
  // The files are prefix.log, prefix.before, prefix.status and prefix.after.
  explicit NotedRun(std::filesystem::path prefix) : prefix_(std::move(prefix)) {}

  // The shell script that runs the command and notes; the shell then stays (sleeping),
  // so that the terminal is still there to be looked at.
  std::string Script(const std::string& command) const;
  std::filesystem::path LogPath() const { return File("log"); }
  // The log's whole lines: the harness may be writing the next one.
  std::vector<std::string> LogLines() const;
  // Whether the run has ended and the shell has noted the modes after it.
  bool Finished() const;
  int ExitStatus() const;
  std::string ModesBefore() const;
  std::string ModesAfter() const;

 private:
  std::filesystem::path File(const std::string& suffix) const;

  std::filesystem::path prefix_;
};

}  // namespace solunex::platform::terminal::testing
