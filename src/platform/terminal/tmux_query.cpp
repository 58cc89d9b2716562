/*
 * Asks tmux for six facts in a single line separated by bars and turns the reply into a TmuxFacts.
 * AskTmux builds the argument list, RunTmux spawns the command and collects its output until end
 * of file or a deadline, and ParseTmuxFacts splits the text and checks it. A failure at any of
 * these stages becomes nullopt. The format string, kFactCount and the field indexes in the parser
 * depend on each other and have to change together.
 */
#include "platform/terminal/tmux_query.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace solunex::platform::terminal {
namespace {

constexpr std::size_t kFactCount = 6;

// The views point into text and are valid only as long as its bytes. Empty fields are kept, so
// "1||3" gives three fields and an empty text gives one; the caller can therefore rely on the
// count.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = text.find('|', at);
    fields.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return fields;
    at = end + 1;
  }
}

// A whole non-negative number; -1 for anything else (an empty field included).
int Number(std::string_view field) {
  // At most six digits keep the value at 999999 or less, so atoi cannot overflow.
  if (field.empty() || field.size() > 6 ||
      field.find_first_not_of("0123456789") != std::string_view::npos) {
    return -1;
  }
  return std::atoi(std::string(field).c_str());
}

// Runs tmux with the arguments and returns what it printed; nullopt when it could not be
// run, failed, or took longer than the timeout (then it is stopped).
std::optional<std::string> RunTmux(const std::vector<std::string>& arguments,
                                   int timeoutMilliseconds) {
  int output[2];
  // Both ends close on exec; the duplicate made on standard output does not inherit that flag and
  // stays open in tmux.
  if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its own write end: while that is open, read never reports end of file
  // and the loop below would run to its deadline.
  close(output[1]);
  if (spawned != 0) {
    close(output[0]);
    return std::nullopt;
  }

  using Clock = std::chrono::steady_clock;
  // One fixed deadline bounds all the reading. Each pass waits only for the time left, so output
  // in small pieces or interrupted polls cannot stretch it.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  std::string text;
  bool finished = false;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd pending{output[0], POLLIN, 0};
    const int ready = poll(&pending, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[512];
    const ssize_t n = read(output[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Only end of file counts as complete. After a timeout or an error the text may be cut
      // short, so it is discarded below.
      finished = n == 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(output[0]);
  // The kill comes before waitpid, which blocks until the child has ended; the wait also reaps it,
  // so no zombie stays behind.
  if (!finished) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

}  // namespace

const char* const kTmuxFactsFormat =
    "#{allow-passthrough}|#{pane_top}|#{pane_left}|#{client_cell_width}|#{client_cell_height}|"
    "#{client_termname}";

std::optional<TmuxFacts> ParseTmuxFacts(std::string_view answer) {
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) {
    answer.remove_suffix(1);
  }
  const std::vector<std::string_view> fields = Fields(answer);
  if (fields.size() != kFactCount) return std::nullopt;
  TmuxFacts facts;
  // A flag option in tmux 3.3 ("1"); tmux 3.4 adds "all", which lets even more through.
  facts.passthrough = fields[0] == "1" || fields[0] == "on" || fields[0] == "all";
  facts.paneTop = Number(fields[1]);
  facts.paneLeft = Number(fields[2]);
  // The position is required but the cell size is not: an empty field gives -1, which rejects the
  // answer here and merely leaves cell unset below. "1|0|40|||xterm" is accepted, with paneLeft 40
  // and no cell.
  if (facts.paneTop < 0 || facts.paneLeft < 0) return std::nullopt;
  const int cellWidth = Number(fields[3]);
  const int cellHeight = Number(fields[4]);
  if (cellWidth > 0 && cellHeight > 0) facts.cell = CellSize{cellWidth, cellHeight};
  facts.terminalType = std::string(fields[5]);
  return facts;
}

bool InsideTmux() {
  const char* tmux = std::getenv("TMUX");
  return tmux != nullptr && tmux[0] != '\0';
}

std::optional<TmuxFacts> AskTmux(int timeoutMilliseconds) {
  std::vector<std::string> arguments = {"tmux", "display-message", "-p"};
  // A pane id is "%" and a number; anything else is not passed on.
  const char* pane = std::getenv("TMUX_PANE");
  // Testing for "%" first keeps pane + 1 inside the string. "%12" is passed on; a lone "%" leaves
  // an empty number, gives -1, and the command runs without -t.
  if (pane != nullptr && pane[0] == '%' && Number(pane + 1) >= 0) {
    arguments.push_back("-t");
    arguments.push_back(pane);
  }
  arguments.push_back(kTmuxFactsFormat);
  const std::optional<std::string> answer = RunTmux(arguments, timeoutMilliseconds);
  if (!answer) return std::nullopt;
  return ParseTmuxFacts(*answer);
}

}  // namespace solunex::platform::terminal
