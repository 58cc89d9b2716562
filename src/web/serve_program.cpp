#include "web/serve_program.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "core/location_database.h"
#include "locations/place_of_selection.h"
#include "locations/place_search.h"
#include "locations/profile.h"
#include "locations/special_places.h"
#include "output/place_resolver.h"
#include "platform/clock.h"
#include "platform/zone_database_version.h"
#include "web/http_server.h"
#include "web/serve_options.h"
#include "web/service.h"

namespace solunex::web {
namespace {

constexpr int kCannotServe = 1;

locations::PlaceSource SourceOf(output::KnownPlaceKind kind) {
  switch (kind) {
    case output::KnownPlaceKind::kTideStation:
    case output::KnownPlaceKind::kPublishedStation:
      return locations::PlaceSource::kTideStation;
    case output::KnownPlaceKind::kSpecialPlace:
      return locations::PlaceSource::kSpecialPlace;
    case output::KnownPlaceKind::kInlandPlace:
      break;
  }
  return locations::PlaceSource::kInlandPlace;
}

// The name search's ranking (locations::MatchPlaces) over the catalogue's places, as
// indices into them; the entries are made once and only read afterwards.
output::PlaceSuggestions SuggestionsOver(const std::vector<output::KnownPlace>& places) {
  auto entries = std::make_shared<std::vector<locations::PlaceEntry>>();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const predict::Place& p = places[i].place;
    entries->push_back({SourceOf(places[i].kind), p.name, p.area, 0, 0, static_cast<int>(i),
                        p.latitude, p.longitude});
  }
  return [entries](std::string_view text) {
    std::vector<std::size_t> indices;
    for (const locations::PlaceMatch& match : locations::MatchPlaces(text, *entries))
      indices.push_back(static_cast<std::size_t>(match.entry->place));
    return indices;
  };
}

// Zones of the database by name, each made once (the database holds a few hundred) and
// shared afterwards.
output::ZoneOfName ZonesByName() {
  struct Zones {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const predict::ZoneRule>, std::less<>> made;
  };
  auto zones = std::make_shared<Zones>();
  return [zones](std::string_view name) -> std::shared_ptr<const predict::ZoneRule> {
    const std::lock_guard<std::mutex> one(zones->lock);
    if (const auto found = zones->made.find(name); found != zones->made.end())
      return found->second;
    const std::string text(name);
    const platform::TimeZone zone = platform::ParseTimeZone(text.c_str());
    // A zone of the database, not a POSIX rule nor the default standing in for a name.
    if (zone.Name().empty() || !zone.Warning().empty()) return nullptr;
    return zones->made.emplace(text, locations::ZoneOf(zone)).first->second;
  };
}

output::PlaceCatalogue MakeCatalogue(bool withSpecialPlaces) {
  output::PlaceCatalogue catalogue;
  catalogue.places = output::BuiltInKnownPlaces();
  if (withSpecialPlaces) {
    locations::LoadSpecialPlaces();
    for (int i = 0; i < locations::SpecialPlaceCount(); ++i) {
      const locations::SpecialPlace& special = locations::SpecialPlaceAt(i);
      catalogue.places.push_back(output::SpecialKnownPlace(special.name, special.latitude,
                                                           special.longitude, special.timeZone));
    }
  }
  // Published tide stations join here once their catalogue can be loaded at start-up.
  const platform::TimeZone& zone = platform::CurrentTimeZone();
  catalogue.zone = locations::ZoneOf(zone);
  catalogue.zoneName = zone.Name();
  catalogue.state = core::StateName();
  catalogue.suggest = SuggestionsOver(catalogue.places);
  catalogue.zoneOfName = ZonesByName();
  return catalogue;
}

ServiceSettings MakeSettings(bool withSpecialPlaces) {
  ServiceSettings settings;
  settings.catalogue = MakeCatalogue(withSpecialPlaces);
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
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  HttpServer server(service, options.threads);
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
  std::thread stopper([&server, &stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  });
  const bool served = server.Serve();
  // Serving ended without a signal (the listening failed): wake the waiting thread.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  std::fprintf(stderr, "solunex serve: stopped\n");
  return served ? 0 : kCannotServe;
}

}  // namespace solunex::web
