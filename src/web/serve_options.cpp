/*
 * Turns the server's command line into either the options to serve with or an order to end at once
 * with a status. CLI11 writes the thread count and the flag straight into the result, while the
 * address is kept as text and split by ReadListen after the parse. A failure in either step ends
 * in status 2.
 */
#include "web/serve_options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "output/message_text.h"
#include "output/text_forms.h"

namespace solunex::web {
namespace {

constexpr int kUsageError = 2;
constexpr int kMostPort = 65535;
constexpr const char* kVersion = "solunex-serve " SOLUNEX_VERSION;

// Splits HOST:PORT; false with a reason for any other form.
bool ReadListen(const std::string& text, ServeOptions& options, std::string& error) {
  // The last colon splits, since an IPv6 address has colons of its own: [::1]:8080 gives the host
  // [::1] and the port text 8080.
  const std::size_t colon = text.rfind(':');
  error = "--listen: " + output::QuotedForMessage(text) +
          " is not HOST:PORT (such as 127.0.0.1:8080), the port 0..65535";
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  // The brackets belong to the written form only: [::1] is kept as ::1, which is what IsLoopback
  // compares with.
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
  }
  int port = 0;
  if (!output::ParseDecimal(std::string_view(text).substr(colon + 1), kMostPort, port))
    return false;
  // Stored only once host and port have both passed, so a refused text leaves the options as they
  // were.
  options.host = host;
  options.port = port;
  return true;
}

}  // namespace

ServeParse ParseServeOptions(int argc, const char* const* argv) {
  ServeParse result;
  CLI::App app("Serves the predictions as web pages and a JSON API.", "solunex serve");
  std::string listen = "127.0.0.1:8080";
  app.add_option("--listen", listen, "HOST:PORT to listen on (the loopback address unless told)");
  app.add_option("--threads", result.options.threads, "worker threads (at least 1)")
      ->check(CLI::Range(1, kMostThreads));
  app.add_flag("--special-places", result.options.specialPlaces,
               "offer the profile's special places even when not on the loopback address");
  app.set_version_flag("--version", kVersion);
  // CLI::Success derives from CLI::ParseError, so it has to be caught first; otherwise --help
  // would end as a usage error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    result.exit = true;
    result.exitStatus = app.exit(helpOrVersion);
    return result;
  } catch (const CLI::ParseError& failure) {
    std::fprintf(stderr, "solunex serve: %s\n",
                 output::EscapedForMessage(failure.what(), 200).c_str());
    result.exit = true;
    result.exitStatus = kUsageError;
    return result;
  }
  std::string error;
  if (!ReadListen(listen, result.options, error)) {
    std::fprintf(stderr, "solunex serve: %s\n", error.c_str());
    result.exit = true;
    result.exitStatus = kUsageError;
  }
  return result;
}

bool IsLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.starts_with("127.");
}

}  // namespace solunex::web
