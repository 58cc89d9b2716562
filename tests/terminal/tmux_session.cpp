/*
 * Drives a private tmux server through shell commands and turns its replies into values a test can
 * compare. A server object owns a temporary folder holding the socket and configuration; each
 * session starts one program there under a chosen environment and keeps a reference to the server,
 * which must therefore outlive it. Input goes out through send-keys, and results come back by
 * polling the program's log, a parsed screen capture or a tmux format. Since the program runs on
 * its own, a caller should wait for readiness before using the pid or video mode, and wait for a
 * condition before judging the screen.
 */
#include "tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/command_output.h"

namespace solunex::platform::terminal::testing {
namespace {

constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr auto kWaitStep = std::chrono::milliseconds(5);

using solunex::testing::RunCommand;

// Command output ends in a newline, which would make Format's result differ from a plain expected
// value such as "0".
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Applies one SGR parameter list ("0;1;38;5;11") to a look.
void ApplySgr(const std::string& parameters, CellLook& look) {
  struct FlagCode {
    int code;
    bool CellLook::*flag;
    bool value;
  };
  static constexpr FlagCode kFlagCodes[] = {
      {1, &CellLook::bold, true},    {4, &CellLook::underline, true},
      {5, &CellLook::blink, true},   {7, &CellLook::reverse, true},
      {22, &CellLook::bold, false},  {24, &CellLook::underline, false},
      {25, &CellLook::blink, false}, {27, &CellLook::reverse, false},
  };
  std::vector<int> codes;
  std::istringstream in(parameters);
  std::string part;
  while (std::getline(in, part, ';')) codes.push_back(part.empty() ? 0 : std::stoi(part));
  // An empty list, as in ESC[m, means a reset, the same as a single 0.
  if (codes.empty()) codes.push_back(0);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    if (code == 0) look = CellLook{};
    for (const FlagCode& flag : kFlagCodes) {
      if (flag.code == code) look.*flag.flag = flag.value;
    }
    if (code >= 30 && code <= 37) look.foreground = code - 30;
    // Bright colours follow the eight plain ones: 93 becomes 93 - 90 + 8 = 11.
    if (code >= 90 && code <= 97) look.foreground = code - 90 + 8;
    if (code == 39) look.foreground = -1;
    if (code >= 40 && code <= 47) look.background = code - 40;
    if (code >= 100 && code <= 107) look.background = code - 100 + 8;
    if (code == 49) look.background = -1;
    if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (code == 38 ? look.foreground : look.background) = codes[i + 2];
      // Steps over the 5 and the colour number. Otherwise, in "38;5;11", the 5 would be read as a
      // code of its own and turn on blink.
      i += 2;
    }
  }
}

// Takes the length from the lead byte: 0xE2, which starts "║", gives 3. Any byte below 0xC0 gives
// 1, so the caller's loop always advances.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

StyledScreen::StyledScreen(const std::string& capture) {
  std::istringstream lines(capture);
  std::string line;
  // The look carries on from one captured line to the next.
  CellLook look;
  while (std::getline(lines, line)) {
    std::vector<StyledCell> row;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == '\033' && i + 1 < line.size() && line[i + 1] == '[') {
        // A control sequence runs up to its first letter, @ or backquote. Just those ending in "m"
        // change the look; others are dropped without making a cell.
        const std::size_t end =
            line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz@`", i + 2);
        if (end == std::string::npos) break;
        if (line[end] == 'm') ApplySgr(line.substr(i + 2, end - i - 2), look);
        i = end + 1;
        continue;
      }
      // Each character becomes one cell, so indexes in the row match screen columns as long as
      // every glyph is one column wide.
      const std::size_t length = Utf8Length(static_cast<unsigned char>(line[i]));
      row.push_back({line.substr(i, length), look});
      i += length;
    }
    rows_.push_back(row);
  }
}

StyledCell StyledScreen::At(int row, int column) const {
  // Rows differ in length, since tmux leaves trailing blanks out of a capture; a column past a
  // row's end therefore reads as a blank default cell.
  if (row < 0 || row >= Rows() || column < 0 || column >= static_cast<int>(rows_[row].size())) {
    return StyledCell{};
  }
  return rows_[row][column];
}

std::string StyledScreen::RowText(int row) const {
  std::string text;
  if (row < 0 || row >= Rows()) return text;
  for (const StyledCell& cell : rows_[row]) text += cell.glyph;
  return text;
}

bool StyledScreen::Contains(const std::string& text) const {
  for (int row = 0; row < Rows(); ++row) {
    if (RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  // The condition is tested before the clock, so it runs at least once and one that already holds
  // returns without sleeping. The limit is checked between tests and does not interrupt a slow
  // one.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kWaitStep);
  }
  return true;
}

bool TmuxServer::Available() {
  return std::system("tmux -V > /dev/null 2>&1") == 0;
}

TmuxServer::TmuxServer(const std::string& extraConfiguration) {
  // mkdtemp replaces the X's in place, so this has to be a writable array.
  char folder[] = "/tmp/solunex-terminal-XXXXXX";
  if (mkdtemp(folder) != nullptr) folder_ = folder;
  std::ofstream config(folder_ / "tmux.conf");
  config << "set -g default-shell /bin/sh\n"
            "set -g default-terminal tmux-256color\n"
            "set -s escape-time 0\n"
         << extraConfiguration;
}

TmuxServer::~TmuxServer() {
  // The server goes first because its socket and its sessions' files lie in the folder removed
  // next. The error_code overload keeps a failed removal from throwing out of the destructor.
  Run("kill-server");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TmuxServer::Command() const {
  // The explicit socket keeps these sessions apart from the user's own tmux server. tmux reads the
  // configuration when the server starts, so later edits to it have no effect by themselves.
  return "tmux -S " + (folder_ / "socket").string() + " -f " + (folder_ / "tmux.conf").string();
}

std::string TmuxServer::Run(const std::string& arguments) const {
  return RunCommand(Command() + " " + arguments + " 2>&1");
}

HarnessSession::HarnessSession(const TmuxServer& server, const std::string& name,
                               SessionOptions options, const std::string& command)
    : server_(server), name_(name), run_(server.Folder() / name) {
  // NO_COLOR is first removed so that a value inherited from the test's environment can't switch
  // colours off; it is set again below when the options ask for it. TERM changes what the program
  // believes, while tmux itself stays the same terminal.
  std::string environment = "env -u NO_COLOR LANG=C.UTF-8 TERM=" + options.term +
                            " HOME=" + (server.Folder() / "home").string() +
                            " XDG_CONFIG_HOME=" + (server.Folder() / "config").string();
  if (options.noColour) environment += " NO_COLOR=1";
  const std::string program =
      command.empty() ? std::string(TERMINAL_HARNESS) + " " + run_.LogPath().string() : command;
  const std::string script =
      "cd " + server_.Folder().string() + "; " + run_.Script(environment + " " + program);
  // The script is passed as one shell word in single quotes, so neither it nor a given command may
  // contain a single quote.
  server_.Run("new-session -d -s " + name_ + " -x 80 -y 25 '" + script + "'");
}

// Expects a first line of the form "ready", pid, a word, video mode. Until this has run, Pid() is
// 0 and VideoMode() is -1. A log that starts with another word, such as "error", gives false
// without waiting further.
bool HarnessSession::WaitUntilReady() {
  const bool ready = WaitFor([&] { return !Log().empty(); });
  if (!ready) return false;
  std::istringstream line(Log().front());
  std::string word;
  std::string modeWord;
  line >> word >> pid_ >> modeWord >> mode_;
  return word == "ready";
}

void HarnessSession::SendKeys(const std::string& keys) const {
  server_.Run("send-keys -t " + name_ + " " + keys);
}

void HarnessSession::SendBytes(const std::string& hex) const {
  server_.Run("send-keys -t " + name_ + " -H " + hex);
}

std::vector<std::string> HarnessSession::Log() const {
  return run_.LogLines();
}

// The count doubles as the index of the wanted line: with 3 lines seen, lines[3] is the fourth.
// Later lines may already be there, but the one right after those seen is returned.
std::string HarnessSession::NextLogLine(std::size_t linesSeen) const {
  std::vector<std::string> lines;
  WaitFor([&] {
    lines = Log();
    return lines.size() > linesSeen;
  });
  return lines.size() > linesSeen ? lines[linesSeen] : std::string();
}

std::string HarnessSession::Press(const std::string& key) const {
  // Counted before the key is sent; afterwards the program might already have logged its answer,
  // and the wait would be for a line beyond it.
  const std::size_t seen = Log().size();
  SendKeys(key);
  return NextLogLine(seen);
}

StyledScreen HarnessSession::Capture() const {
  return StyledScreen(server_.Run("capture-pane -p -e -t " + name_));
}

std::string HarnessSession::Format(const std::string& format) const {
  // The quotes keep the shell from taking "#" as the start of a comment and from splitting a
  // format at its spaces.
  return Trimmed(server_.Run("display-message -p -t " + name_ + " '" + format + "'"));
}

void HarnessSession::Resize(int columns, int rows) const {
  server_.Run("resize-window -t " + name_ + " -x " + std::to_string(columns) + " -y " +
              std::to_string(rows));
}

bool HarnessSession::WaitForExit() const {
  return WaitFor([&] { return run_.Finished(); });
}

int HarnessSession::ExitStatus() const {
  return run_.ExitStatus();
}
std::string HarnessSession::ModesBefore() const {
  return run_.ModesBefore();
}
std::string HarnessSession::ModesAfter() const {
  return run_.ModesAfter();
}

}  // namespace solunex::platform::terminal::testing
