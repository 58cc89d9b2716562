// A terminal of the test's own: the harness runs on a pseudo-terminal whose other end
// the test holds. The test sees every byte the harness sends, answers the frontend's
// questions (the device attributes ask, "\e[c") as the terminal it plays would, and
// types keys. As in the tmux sessions, a shell notes the terminal's modes before and
// after the harness.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "noted_run.h"

namespace solunex::platform::terminal::testing {

struct FakeTerminalOptions {
  std::string term = "xterm-256color";
  int columns = 100;
  int rows = 40;
  int cellWidth = 10;  // pixels, reported in the window size
  int cellHeight = 20;
  // Sent each time the device attributes are asked for; empty: no answer at all.
  std::string answers{};
  // Other questions ("\e[>c") and their answers.
  std::vector<std::pair<std::string, std::string>> otherAnswers{};
  // A command the harness runs under (tmux), given the harness's command line as one
  // more word; empty: the harness runs in the terminal itself.
  std::string around{};
};

class FakeTerminal {
 public:
  explicit FakeTerminal(const FakeTerminalOptions& options);
  ~FakeTerminal();
  FakeTerminal(const FakeTerminal&) = delete;
  FakeTerminal& operator=(const FakeTerminal&) = delete;

  // Everything the harness has sent so far.
  const std::string& Output();
  // Waits (bounded) until the output so far meets the condition; false when it never did.
  bool WaitForOutput(const std::function<bool(const std::string&)>& condition);
  // Waits until the output holds the text after position from; returns where it starts,
  // or npos.
  std::size_t WaitForText(const std::string& text, std::size_t from = 0);
  // Waits until the harness's log has a line that begins with the text; false when it
  // never came.
  bool WaitForLogLine(const std::string& text);
  void Type(const std::string& bytes);
  // The harness's process, from its "ready PID ..." line; 0 before that line.
  pid_t HarnessPid() const;
  // Waits until the harness has ended and the shell has noted the modes after it.
  bool WaitForExit();
  int ExitStatus() const;
  std::string ModesBefore() const;
  std::string ModesAfter() const;

 private:
  // Reads what has arrived (waiting up to the given time) and answers questions.
  void Pump(int milliseconds);

  struct Answer {
    std::string question;
    std::string reply;
    std::size_t seen = 0;  // where to look for the question next
  };
  std::vector<Answer> answers_;
  std::filesystem::path folder_;
  NotedRun run_;
  int master_ = -1;
  pid_t shell_ = 0;
  std::string output_;
};

}  // namespace solunex::platform::terminal::testing
