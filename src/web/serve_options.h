// The command line of the server: solunex serve [--listen HOST:PORT] [--threads N]
// [--special-places].
#pragma once

#include <string>

namespace solunex::web {

// Twice the 8 idle connections a browser or two may leave open, so that they never hold
// up another client even for the keep-alive time.
constexpr int kDefaultThreads = 16;
constexpr int kMostThreads = 256;

struct ServeOptions {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: a free port the system picks
  int threads = kDefaultThreads;
  bool specialPlaces = false;  // the profile's special places even off the loopback address
};

struct ServeParse {
  ServeOptions options;
  bool exit = false;  // help, version or an error was printed: end with exitStatus
  int exitStatus = 0;
};

// Reads the arguments after "serve". --listen is HOST:PORT ("127.0.0.1:8080",
// "0.0.0.0:80", "[::1]:8080"), the port 0..65535; --threads 1..kMostThreads. --help and
// --version print to standard output (status 0); a usage error prints one line to
// standard error (status 2).
ServeParse ParseServeOptions(int argc, const char* const* argv);

// Whether a host is a loopback address: 127.0.0.0/8, ::1 or "localhost".
bool IsLoopback(const std::string& host);

}  // namespace solunex::web
