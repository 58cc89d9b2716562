// The service on the network, through cpp-httplib: a pool of worker threads, short
// keep-alive and read limits, TCP_NODELAY, only GET and HEAD, capped headers, no bodies,
// the security headers on every answer and one log line per request on standard error.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "web/service.h"

namespace httplib {
class Server;
}

namespace solunex::web {

// The most header lines, and the most bytes of all header names and values together, a
// request may bring before it is refused with 431.
constexpr std::size_t kMostHeaders = 64;
constexpr std::size_t kMostHeaderBytes = 8192;
// How long an idle keep-alive connection keeps its worker, and how long a worker waits
// for the next bytes of a request, in seconds.
constexpr int kKeepAliveSeconds = 1;
constexpr int kReadSeconds = 2;
constexpr int kWriteSeconds = 5;
// How many requests one connection may make before the server closes it.
constexpr int kMostRequestsPerConnection = 10;

class HttpServer {
 public:
  // A server of the service with threads workers (1 or more); the service must outlive it.
  HttpServer(const Service& service, int threads);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds host:port (port 0: a free port the system picks); the port bound, or -1 when it
  // cannot be bound.
  int Bind(const std::string& host, int port);
  // Serves until Stop; false when it was not bound or the listening failed.
  bool Serve();
  // Stops accepting; the requests being answered are finished and Serve returns. Safe
  // from any thread (not from a signal handler).
  void Stop();

 private:
  std::unique_ptr<httplib::Server> server_;
};

}  // namespace solunex::web
