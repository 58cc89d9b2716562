/*
 * Runs the server from start to stop. ServeMain reads the options, builds the Service from
 * MakeSettings, binds the address and serves on its own thread, while a second thread waits for a
 * stop signal and tells the server to stop. The signals are blocked before either the server or
 * that thread is made, and the thread starts only after the bind has worked.
 */
#include "web/serve_program.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

#include "harmonics/station_database.h"
#include "platform/clock.h"
#include "platform/zone_database_version.h"
#include "web/http_server.h"
#include "web/place_catalogue.h"
#include "web/serve_options.h"
#include "web/service.h"

namespace solunex::web {
namespace {

constexpr int kCannotServe = 1;

ServiceSettings MakeSettings(bool withSpecialPlaces) {
  ServiceSettings settings;
  std::string warning;
  settings.catalogue =
      MakePlaceCatalogue(withSpecialPlaces, harmonics::DefaultDatabasePath(), &warning);
  // A warning does not stop the start: the server goes on with the catalogue it got.
  if (!warning.empty())
    std::fprintf(stderr, "solunex serve: no published tide stations: %s\n", warning.c_str());
  settings.contentVersion = std::string(SOLUNEX_VERSION) + "+tz" + platform::ZoneDatabaseVersion();
  settings.now = [] { return platform::NowSeconds(); };
  settings.localDate = [](std::int64_t instant) {
    const platform::LocalTime local = platform::ToLocalTime(instant, platform::CurrentTimeZone());
    return core::CalendarDate{local.year, local.month, local.day};
  };
  return settings;
}

}  // namespace

int ServeMain(int argc, const char* const* argv) {
  const ServeParse parsed = ParseServeOptions(argc, argv);
  if (parsed.exit) return parsed.exitStatus;
  const ServeOptions& options = parsed.options;
  if (!platform::ZoneWarning().empty())
    std::fprintf(stderr, "solunex serve: %s\n", platform::ZoneWarning().c_str());
  const Service service(MakeSettings(options.specialPlaces || IsLoopback(options.host)));

  // SIGINT and SIGTERM wait for the thread below, in every thread the server starts.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A new thread inherits its creator's signal mask, so this comes first. In a thread that left
  // SIGTERM unblocked, the default action could end the process before Stop is called.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  HttpServer server(service, options.threads);
  // When options.port is 0 this is the port the system picked, so the listening line prints it and
  // not the option.
  const int port = server.Bind(options.host, options.port);
  if (port < 0) {
    std::fprintf(stderr, "solunex serve: cannot listen on %s:%d\n", options.host.c_str(),
                 options.port);
    return kCannotServe;
  }
  const bool bracketed = options.host.find(':') != std::string::npos;
  std::fprintf(stderr, "solunex serve: listening on http://%s%s%s:%d/ with %d threads\n",
               bracketed ? "[" : "", options.host.c_str(), bracketed ? "]" : "", port,
               options.threads);
  // Started after the bind check, because returning while this thread is still joinable would end
  // the program through std::terminate.
  std::thread stopper([&server, &stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  });
  const bool served = server.Serve();
  // Serving ended without a signal (the listening failed): wake the waiting thread.
  pthread_kill(stopper.native_handle(), SIGTERM);
  // After a real signal the extra SIGTERM finds the thread finished or still blocking it, and
  // changes nothing.
  stopper.join();
  std::fprintf(stderr, "solunex serve: stopped\n");
  return served ? 0 : kCannotServe;
}

}  // namespace solunex::web
