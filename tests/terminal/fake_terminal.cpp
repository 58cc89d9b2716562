/*
 * Starts the harness under a shell on a pseudo-terminal and plays the terminal at the master end.
 * Pump is the one place that reads: it appends to output_ and answers the questions found there
 * through Type. No thread does this in the background, so questions are answered only while a call
 * such as Output or one of the waits is pumping. The log, the exit status and the modes come from
 * the NotedRun instead.
 */
#include "fake_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace solunex::platform::terminal::testing {
namespace {

// Each wait has this limit to itself; the pump time below is how long one turn of its loop may
// sleep.
constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr int kPumpMilliseconds = 5;
constexpr const char* kDeviceAttributesQuestion = "\033[c";

std::filesystem::path MakeFolder() {
  // mkdtemp writes the final name over the X's, so this must be a writable array. On failure the
  // path is empty.
  char folder[] = "/tmp/solunex-fake-terminal-XXXXXX";
  return mkdtemp(folder) != nullptr ? folder : "";
}

}  // namespace

FakeTerminal::FakeTerminal(const FakeTerminalOptions& options)
    : folder_(MakeFolder()), run_(folder_ / "harness") {
  if (!options.answers.empty()) answers_.push_back({kDeviceAttributesQuestion, options.answers});
  for (const auto& [question, reply] : options.otherAnswers) answers_.push_back({question, reply});
  winsize size{};
  size.ws_col = static_cast<unsigned short>(options.columns);
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_xpixel = static_cast<unsigned short>(options.columns * options.cellWidth);
  size.ws_ypixel = static_cast<unsigned short>(options.rows * options.cellHeight);
  // The harness sees only what the terminal it plays would give it: no tmux, no hints.
  const std::string harness = std::string(TERMINAL_HARNESS) + " " + run_.LogPath().string();
  const std::string program =
      options.around.empty() ? harness : options.around + " '" + harness + "'";
  const std::string script =
      run_.Script("env -i PATH=/usr/bin:/bin LANG=C.UTF-8 TERM=" + options.term + " " + program);
  // Built before the fork, so the child has only to change folder and exec.
  const std::string directory = folder_.string();
  shell_ = forkpty(&master_, nullptr, nullptr, &size);
  if (shell_ == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit keeps the child from running the test program's exit
    // handlers.
    _exit(127);
  }
  // Without O_NONBLOCK, Pump's read loop would hang once the output is drained, and Type would
  // hang on a full input queue.
  if (master_ >= 0) fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

FakeTerminal::~FakeTerminal() {
  if (shell_ > 0) {
    kill(shell_, SIGKILL);
    // Reaps the shell; one that had already ended keeps its pid until here, so the kill cannot hit
    // another process.
    waitpid(shell_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void FakeTerminal::Pump(int milliseconds) {
  if (master_ < 0) return;
  pollfd ready{master_, POLLIN, 0};
  if (poll(&ready, 1, milliseconds) <= 0) return;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    output_.append(buffer, static_cast<std::size_t>(n));
  }
  for (Answer& answer : answers_) {
    for (std::size_t at = output_.find(answer.question, answer.seen); at != std::string::npos;
         at = output_.find(answer.question, answer.seen)) {
      // Moved on before typing, because Type may call Pump again, which would otherwise find and
      // answer the same question twice. A question split between two reads leaves this unchanged
      // and is found once the rest arrives.
      answer.seen = at + 1;
      Type(answer.reply);
    }
  }
}

const std::string& FakeTerminal::Output() {
  Pump(0);
  return output_;
}

bool FakeTerminal::WaitForOutput(const std::function<bool(const std::string&)>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  for (;;) {
    // Tested before the deadline and before any reading, so output already collected can meet it
    // at once.
    if (condition(output_)) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    Pump(kPumpMilliseconds);
  }
}

std::size_t FakeTerminal::WaitForText(const std::string& text, std::size_t from) {
  std::size_t at = std::string::npos;
  WaitForOutput([&](const std::string& output) {
    at = output.find(text, from);
    return at != std::string::npos;
  });
  return at;
}

bool FakeTerminal::WaitForLogLine(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  for (;;) {
    for (const std::string& logged : run_.LogLines()) {
      if (logged.starts_with(text)) return true;
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Pumping goes on while the log is watched, so the harness gets its answers and does not block
    // on a full terminal.
    Pump(kPumpMilliseconds);
  }
}

void FakeTerminal::Type(const std::string& bytes) {
  std::size_t written = 0;
  while (master_ >= 0 && written < bytes.size()) {
    const ssize_t n = write(master_, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno != EAGAIN) return;
    // The input queue is full: reading the harness's output meanwhile lets it get on and take its
    // input. Other errors end the typing above.
    if (n <= 0) {
      Pump(kPumpMilliseconds);
      continue;
    }
    written += static_cast<std::size_t>(n);
  }
}

pid_t FakeTerminal::HarnessPid() const {
  const std::vector<std::string> lines = run_.LogLines();
  if (lines.empty() || !lines.front().starts_with("ready ")) return 0;
  // Skips the six characters of "ready "; atoi stops at the blank after the number, so "ready 4711
  // ..." gives 4711.
  return static_cast<pid_t>(std::atoi(lines.front().c_str() + 6));
}

bool FakeTerminal::WaitForExit() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!run_.Finished()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Pump(kPumpMilliseconds);
  }
  // One more read, for bytes that arrived just before the end.
  Pump(kPumpMilliseconds);
  return true;
}

int FakeTerminal::ExitStatus() const {
  return run_.ExitStatus();
}

std::string FakeTerminal::ModesBefore() const {
  return run_.ModesBefore();
}

std::string FakeTerminal::ModesAfter() const {
  return run_.ModesAfter();
}

}  // namespace solunex::platform::terminal::testing
