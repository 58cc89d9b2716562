/*
 * Runs a program as a child process, as another user if asked, and collects its standard output
 * and exit status. StartProgram returns at once with the pid and the pipe's read end, so several
 * programs can run side by side. WaitForProgram polls until the child ends or the limit passes,
 * kills it in the latter case, then closes the pipe; it is called once for each start.
 */
#include "e2e/program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace solunex::testing {
namespace {

constexpr std::chrono::milliseconds kPollPause{5};

// The descriptor is non-blocking, so read fails when the pipe is empty for now and the loop ends
// instead of waiting.
void DrainInto(int descriptor, std::string& text) {
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(got));
}

}  // namespace

const char* BuiltProgram() {
  return SOLUNEX_PROGRAM;
}

StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::filesystem::path& directory, std::optional<User> user) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into words, which must not change until execv has used them.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string where = directory.string();

  int pipeEnds[2];
  // Close-on-exec keeps these ends out of other programs started meanwhile; the copy dup2 makes as
  // descriptor 1 lacks the flag and survives execv.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(pipeEnds[1], 1);
    ::dup2(null, 2);
    // Groups and gid go before the uid, since after setuid the process may no longer change them.
    const bool ready =
        ::chdir(where.c_str()) == 0 &&
        (!user || (::setgroups(0, nullptr) == 0 && ::setgid(user->gid) == 0 &&
                   ::setuid(user->uid) == 0));
    if (ready) ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  if (pid < 0) {
    ::close(pipeEnds[0]);
    return {};
  }
  ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  return {pid, pipeEnds[0]};
}

ProgramRun WaitForProgram(const StartedProgram& started, std::chrono::milliseconds limit) {
  ProgramRun run;
  if (started.pid < 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t ended = 0;
  while ((ended = ::waitpid(started.pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    // Emptied while waiting, or a child that fills the pipe would block and never end.
    DrainInto(started.output, run.output);
    std::this_thread::sleep_for(kPollPause);
  }
  if (ended == 0) {
    ::kill(started.pid, SIGKILL);
    ::waitpid(started.pid, &status, 0);
  } else {
    run.finished = true;
    // A child ended by a signal has no exit status and gets -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  DrainInto(started.output, run.output);
  ::close(started.output);
  return run;
}

}  // namespace solunex::testing
