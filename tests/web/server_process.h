// The web server program run by a test: started on a free loopback port in a scratch
// directory, spoken to over plain sockets, stopped by a signal.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace solunex::testing {

// What came back for one request on its own connection.
struct HttpAnswer {
  int status = 0;  // 0 when nothing readable came back
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  bool Has(const std::string& name) const { return headers.count(name) != 0; }
  std::string Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
  }
};

// Parses a whole answer (status line, headers, body) as read from the socket.
HttpAnswer ParseAnswer(const std::string& bytes);

// A connection to the loopback port: -1 when it cannot be made.
int Connect(int port);
// Sends all the bytes; false when the connection failed.
bool SendAll(int socket, const std::string& bytes);
// Reads one answer whose body is Content-Length long (or none for a 304 or a HEAD).
std::string ReadOneAnswer(int socket, bool head = false);
// The request on a connection of its own that the server closes after it.
HttpAnswer Exchange(int port, const std::string& request);
// "GET target HTTP/1.1" with Host and "Connection: close".
HttpAnswer Get(int port, const std::string& target, const std::string& moreHeaders = "");

class ServerProcess {
 public:
  // Runs the server program with --listen HOST:0 and the arguments, in a scratch working
  // directory holding profile (as userpro.fil) when it is not empty; Port() is 0 when it
  // did not report listening within a few seconds.
  explicit ServerProcess(const std::vector<std::string>& arguments = {},
                         const std::string& profile = "",
                         const std::string& host = "127.0.0.1");
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  // Sends SIGTERM and waits: the exit status, or -1 when it did not end normally.
  int Stop();
  // Everything the server wrote to standard error so far.
  std::string Log();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  int errorPipe_ = -1;
  std::string directory_;
  std::mutex logLock_;
  std::condition_variable listening_;  // the port was read from the log, or the log ended
  std::string log_;
  std::thread reader_;
};

}  // namespace solunex::testing
