// Runs the terminal harness in a real terminal: a tmux server of its own (its own socket
// and configuration in a temporary folder), one session per harness, with helpers to type
// keys, read the harness's log, capture the screen with its colours and read tmux's view
// of the terminal's modes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "noted_run.h"
#include "platform/terminal/cell_look.h"

namespace solunex::platform::terminal::testing {

// One cell of a captured screen: its glyph as UTF-8 and its look (colours as terminal
// colour numbers, -1 for the terminal's default).
struct StyledCell {
  std::string glyph = " ";
  CellLook look;
};

class StyledScreen {
 public:
  explicit StyledScreen(const std::string& capture);
  // A blank default cell outside what was captured.
  StyledCell At(int row, int column) const;
  std::string RowText(int row) const;
  bool Contains(const std::string& text) const;
  int Rows() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<std::vector<StyledCell>> rows_;
};

// Waits (bounded) until the condition holds; false when it never did.
bool WaitFor(const std::function<bool()>& condition);

class TmuxServer {
 public:
  static bool Available();
  // extraConfiguration: more lines for the server's configuration.
  explicit TmuxServer(const std::string& extraConfiguration = "");
  ~TmuxServer();
  TmuxServer(const TmuxServer&) = delete;
  TmuxServer& operator=(const TmuxServer&) = delete;

  // Runs tmux with the arguments (a shell word list) on this server; returns its output.
  std::string Run(const std::string& arguments) const;
  // The command line that runs tmux on this server, for a terminal to run.
  std::string Command() const;
  // The folder the sessions' programs run in; HOME and XDG_CONFIG_HOME are folders in it.
  const std::filesystem::path& Folder() const { return folder_; }
  // Where a program run in a session keeps its profile when Folder() holds none.
  std::filesystem::path ConfigProfile() const { return folder_ / "config/solunex/userpro.fil"; }

 private:
  std::filesystem::path folder_;
};

struct SessionOptions {
  std::string term = "tmux-256color";
  bool noColour = false;
};

class HarnessSession {
 public:
  // Runs the harness, or the given command instead (then there is no log), in the
  // server's folder.
  HarnessSession(const TmuxServer& server, const std::string& name, SessionOptions options = {},
                 const std::string& command = "");

  // Waits for the harness's "ready" line; false when it never came.
  bool WaitUntilReady();
  pid_t Pid() const { return pid_; }
  int VideoMode() const { return mode_; }

  // Types keys by their tmux names, or bytes given in hex ("1b 5b 4d ...").
  void SendKeys(const std::string& keys) const;
  void SendBytes(const std::string& hex) const;
  std::vector<std::string> Log() const;
  // Waits until the log has more than the given number of lines; returns the next line
  // (empty when none came).
  std::string NextLogLine(std::size_t linesSeen) const;
  // Types one key and returns the log line it produced.
  std::string Press(const std::string& key) const;

  StyledScreen Capture() const;
  // tmux's value of a format for this session's pane ("#{cursor_x}").
  std::string Format(const std::string& format) const;
  void Resize(int columns, int rows) const;

  // Waits until the harness has ended and the shell has noted how.
  bool WaitForExit() const;
  int ExitStatus() const;
  std::string ModesBefore() const;
  std::string ModesAfter() const;

 private:
  const TmuxServer& server_;
  std::string name_;
  NotedRun run_;
  pid_t pid_ = 0;
  int mode_ = -1;
};

}  // namespace solunex::platform::terminal::testing
