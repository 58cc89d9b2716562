#include "harmonics/child_readers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace solunex::harmonics {
namespace {

using Clock = std::chrono::steady_clock;

// The exit status of a child whose work threw.
constexpr int kWorkThrew = 126;
constexpr std::size_t kReadChunk = 1 << 16;

struct Child {
  pid_t pid = -1;
  int pipe = -1;  // the read end, -1 once at its end and closed
  std::string answer;
  int waitStatus = 0;
  bool waited = false;
};

// A child leaves by _exit alone, even when the work calls exit (a library's "fatal
// error"): the parent's exit handlers and stdio buffers are not the child's to run.
void LeaveAtOnce(int status, void*) { _exit(status); }

// The child keeps standard input, output and error and its own pipe; every other
// descriptor of the parent (its sockets, its other children's pipes) is closed.
[[noreturn]] void RunChild(const ChildWork& work, int output) {
  on_exit(LeaveAtOnce, nullptr);
  const auto kept = static_cast<unsigned>(output);
  if (kept > 3) close_range(3, kept - 1, 0);
  close_range(kept + 1, ~0u, 0);
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) {
    dup2(quiet, STDERR_FILENO);
    close(quiet);
  }
  for (const int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGPIPE, SIGTERM})
    signal(sig, SIG_DFL);
  int status = kWorkThrew;
  try {
    status = work(output);
  } catch (...) {
  }
  _exit(status);
}

void ClosePipe(Child& child) {
  if (child.pipe < 0) return;
  close(child.pipe);
  child.pipe = -1;
}

// Starts one child per work; the problem when a pipe or a process cannot be made.
std::string StartChildren(const std::vector<ChildWork>& works, std::vector<Child>& children) {
  for (const ChildWork& work : works) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::string("no pipe: ") + std::strerror(errno);
    const pid_t pid = fork();
    if (pid == 0) RunChild(work, ends[1]);
    close(ends[1]);
    if (pid < 0) {
      close(ends[0]);
      return std::string("no process: ") + std::strerror(errno);
    }
    children.push_back({pid, ends[0], {}, 0, false});
  }
  return {};
}

// Reads every pipe to its end; the problem when a child sends too much or the deadline
// passes first.
std::string CollectAnswers(std::vector<Child>& children, const ChildLimits& limits,
                           Clock::time_point end) {
  std::vector<char> chunk(kReadChunk);
  for (;;) {
    std::vector<pollfd> waiting;
    std::vector<Child*> owners;
    for (Child& child : children) {
      if (child.pipe < 0) continue;
      waiting.push_back({child.pipe, POLLIN, 0});
      owners.push_back(&child);
    }
    if (waiting.empty()) return {};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0)
      return "took longer than " + std::to_string(limits.deadline.count()) +
             " ms and was stopped";
    const int ready = poll(waiting.data(), waiting.size(), static_cast<int>(left.count()) + 1);
    if (ready < 0 && errno != EINTR) return std::string("cannot wait: ") + std::strerror(errno);
    for (std::size_t i = 0; ready > 0 && i < waiting.size(); ++i) {
      if (waiting[i].revents == 0) continue;
      Child& child = *owners[i];
      const ssize_t got = read(child.pipe, chunk.data(), chunk.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        ClosePipe(child);
        continue;
      }
      child.answer.append(chunk.data(), static_cast<std::size_t>(got));
      if (child.answer.size() > limits.largestAnswer)
        return "sent more than " + std::to_string(limits.largestAnswer) + " bytes";
    }
  }
}

// Waits for every child to exit, killing those still running at the deadline (or at
// once when kill is set).
void ReapChildren(std::vector<Child>& children, Clock::time_point end, bool kill) {
  for (Child& child : children) {
    ClosePipe(child);
    if (kill) ::kill(child.pid, SIGKILL);
  }
  for (Child& child : children) {
    for (;;) {
      const pid_t done = waitpid(child.pid, &child.waitStatus, WNOHANG);
      child.waited = done == child.pid;
      if (child.waited || (done < 0 && errno != EINTR)) break;
      if (done == 0 && Clock::now() >= end) {
        ::kill(child.pid, SIGKILL);
        pid_t killed = -1;
        while ((killed = waitpid(child.pid, &child.waitStatus, 0)) < 0 && errno == EINTR) {
        }
        child.waited = killed == child.pid;
        break;
      }
      if (done == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
}

// Empty when the child exited with status 0, else what it did.
std::string FateOf(const Child& child, int& exitStatus) {
  // With SIGCHLD ignored the system reaps children itself and their fate is unknown.
  if (!child.waited) return "could not be waited for";
  const int status = child.waitStatus;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFEXITED(status)) {
    exitStatus = WEXITSTATUS(status);
    return "exited with status " + std::to_string(exitStatus);
  }
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    const char* name = strsignal(sig);
    return "was killed by signal " + std::to_string(sig) + " (" +
           (name == nullptr ? "unknown" : name) + ")";
  }
  return "ended in an unknown way";
}

}  // namespace

bool WriteAll(int output, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t wrote = write(output, bytes.data() + sent, bytes.size() - sent);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    sent += static_cast<std::size_t>(wrote);
  }
  return true;
}

ChildrenResult RunInChildren(const std::vector<ChildWork>& works, const ChildLimits& limits) {
  std::fflush(nullptr);  // so that no child holds a copy of output still to be written
  const Clock::time_point end = Clock::now() + limits.deadline;
  std::vector<Child> children;
  children.reserve(works.size());
  ChildrenResult result;
  result.problem = StartChildren(works, children);
  if (result.problem.empty()) result.problem = CollectAnswers(children, limits, end);
  ReapChildren(children, end, !result.problem.empty());
  if (!result.problem.empty()) return result;
  for (const Child& child : children) {
    result.problem = FateOf(child, result.exitStatus);
    if (!result.problem.empty()) return result;
  }
  for (Child& child : children) result.answers.push_back(std::move(child.answer));
  return result;
}

}  // namespace solunex::harmonics
