/*
 * Starts the web server as a child process and speaks HTTP/1.1 to it over loopback sockets. The
 * constructor forks the program with port 0, and a reader thread gathers its standard error from a
 * pipe and picks the port out of the listening line, which the constructor waits for. Get builds a
 * request for Exchange, which sends it, reads until the server closes and parses the bytes;
 * ReadOneAnswer is for connections that stay open. Stop signals and reaps the child, then joins
 * the reader, so the log is complete afterwards.
 */
#include "web/server_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <regex>

namespace solunex::testing {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(20);

// The cast matters: tolower is undefined for negative values, which a plain char above 127 may be.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Ends only when the peer closes or the read fails, so the request must have asked for the
// connection to be closed.
std::string ReadAll(int socket) {
  std::string bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(got));
  return bytes;
}

}  // namespace

HttpAnswer ParseAnswer(const std::string& bytes) {
  HttpAnswer answer;
  const std::size_t end = bytes.find("\r\n\r\n");
  if (end == std::string::npos || bytes.compare(0, 9, "HTTP/1.1 ") != 0) return answer;
  // "HTTP/1.1 " is 9 characters long, so "HTTP/1.1 404 Not Found" is read from "404", and atoi
  // stops at the space.
  answer.status = std::atoi(bytes.c_str() + 9);
  std::size_t line = bytes.find("\r\n") + 2;
  // The last header's line break is the first half of the blank line, so next equals end there and
  // the loop stops. A repeated name keeps its last value.
  while (line < end) {
    const std::size_t next = bytes.find("\r\n", line);
    const std::string header = bytes.substr(line, next - line);
    const std::size_t colon = header.find(':');
    if (colon != std::string::npos)
      answer.headers[Lower(header.substr(0, colon))] =
          header.substr(header.find_first_not_of(' ', colon + 1));
    line = next + 2;
  }
  answer.body = bytes.substr(end + 4);
  return answer;
}

int Connect(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(socket);
    return -1;
  }
  return socket;
}

bool SendAll(int socket, const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end
    // the test program.
    const ssize_t done = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (done <= 0) return false;
    sent += static_cast<std::size_t>(done);
  }
  return true;
}

std::string ReadOneAnswer(int socket, bool head) {
  std::string bytes;
  char buffer[65536];
  while (true) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end != std::string::npos) {
      const HttpAnswer answer = ParseAnswer(bytes);
      // A HEAD or 304 answer may state a length but carries no body. The leading "0" makes a
      // missing header read as 0, while "1234" becomes "01234", still 1234.
      const std::size_t length =
          head || answer.status == 304 ? 0 : std::stoul("0" + answer.Header("content-length"));
      if (bytes.size() >= end + 4 + length) return bytes;
    }
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

HttpAnswer Exchange(int port, const std::string& request) {
  const int socket = Connect(port);
  if (socket < 0) return {};
  // The result is not used: a server may refuse and close before taking the whole request, and its
  // answer is still read.
  SendAll(socket, request);
  const std::string bytes = ReadAll(socket);
  ::close(socket);
  return ParseAnswer(bytes);
}

HttpAnswer Get(int port, const std::string& target, const std::string& moreHeaders) {
  return Exchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + moreHeaders +
                            "Connection: close\r\n\r\n");
}

ServerProcess::ServerProcess(const std::vector<std::string>& arguments,
                             const std::string& profile, const std::string& host) {
  // mkdtemp writes the final name over the X's, so it needs a buffer it can change.
  std::string pattern = (std::filesystem::temp_directory_path() / "solunex-web-XXXXXX").string();
  directory_ = ::mkdtemp(pattern.data());
  if (!profile.empty())
    std::ofstream(std::filesystem::path(directory_) / "userpro.fil", std::ios::binary) << profile;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    if (::chdir(directory_.c_str()) != 0) ::_exit(127);
    // Port 0 lets the system pick a free one. The argv pointers refer into these strings, so the
    // vector must not change once they are taken.
    std::vector<std::string> all = {SOLUNEX_SERVE_PROGRAM, "--listen", host + ":0"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  errorPipe_ = pipeEnds[0];
  reader_ = std::thread([this] {
    static const std::regex kListening(R"(listening on http://[0-9.]+:(\d+)/)");
    char buffer[4096];
    for (ssize_t got; (got = ::read(errorPipe_, buffer, sizeof buffer)) > 0;) {
      const std::lock_guard<std::mutex> hold(logLock_);
      log_.append(buffer, static_cast<std::size_t>(got));
      std::smatch match;
      // The whole log is searched because a line can arrive in pieces. The pattern's closing slash
      // keeps a half-received port number from matching.
      if (port_ == 0 && std::regex_search(log_, match, kListening)) {
        port_ = std::stoi(match[1].str());
        listening_.notify_all();
      }
    }
    const std::lock_guard<std::mutex> hold(logLock_);
    listening_.notify_all();
  });
  std::unique_lock<std::mutex> wait(logLock_);
  listening_.wait_for(wait, kStartLimit, [this] { return port_ != 0; });
}

ServerProcess::~ServerProcess() {
  Stop();
  // The reader uses the pipe until its end, so it is joined before the pipe is closed.
  if (reader_.joinable()) reader_.join();
  if (errorPipe_ >= 0) ::close(errorPipe_);
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

int ServerProcess::Stop() {
  // A second call, such as the destructor's after a test's own Stop, finds no child and does
  // nothing.
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  if (reader_.joinable()) reader_.join();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::Log() {
  const std::lock_guard<std::mutex> hold(logLock_);
  return log_;
}

}  // namespace solunex::testing
