// What the server answers, as values: a request's method-free path, query and
// If-None-Match header in, the status, headers and body out. It knows the pages, the API
// and the static files; http_server.h puts it on the network. Every answer is made from
// values held since start-up: no request reads or writes a file. Safe from many threads
// at once.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/year_tables.h"
#include "output/date_argument.h"
#include "output/place_resolver.h"
#include "web/chart_image.h"
#include "web/query_string.h"

namespace solunex::web {

struct Reply {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Type
};

struct DayAsked;  // what a day's page and its chart are asked for (service.cpp)

struct ServiceSettings {
  output::PlaceCatalogue catalogue;
  // What a chart's ETag is made of besides its request: the program's version and the
  // zone database's ("1.0+tz2025b").
  std::string contentVersion;
  // The clock (seconds since 1970 UTC) and the local date of an instant in the run's
  // zone; both must be safe from many threads.
  std::function<std::int64_t()> now;
  std::function<core::CalendarDate(std::int64_t)> localDate;
};

// The most places /api/v1/places lists.
constexpr std::size_t kMostListedPlaces = 10;

class Service {
 public:
  explicit Service(ServiceSettings settings);

  // The answer to a GET of path with the query (what follows '?', without it):
  // - "/", "/day", "/month": HTML pages (web/pages.h);
  // - "/api/v1/places?q=", "/api/v1/prediction", "/api/v1/calendar": JSON;
  //   "/api/v1/chart.png" (with ETag and Cache-Control; 304 without a body when
  //   ifNoneMatch names its ETag), "/api/v1/calendar.ics", "/api/v1/calendar.csv";
  // - "/static/solunex.css", "/static/places.js";
  // - 400 for a bad parameter (JSON under /api/, else HTML, naming the parameter and the
  //   problem, with suggestions for a place), 404 for any other path.
  Reply Get(std::string_view path, std::string_view query, std::string_view ifNoneMatch) const;

  // A reply of status with a body that says why, JSON under /api/, else HTML.
  static Reply Refusal(std::string_view path, int status, std::string_view message);

 private:
  output::DateRules RulesNow() const;
  Reply Day(std::string_view query) const;
  // The place, date and chart choice of a day's query; none with the refusal otherwise.
  std::optional<QueryParameters> ReadDay(std::string_view path, std::string_view query,
                                         DayAsked& asked, Reply& refusal) const;
  Reply Places(std::string_view query) const;
  Reply Prediction(std::string_view query) const;
  // The month page and the calendar documents, by path.
  Reply Calendar(std::string_view path, std::string_view query) const;
  Reply Chart(std::string_view query, std::string_view ifNoneMatch) const;

  ServiceSettings settings_;
  ChartImages charts_;
  // libical's zone cache is filled as files are written: one iCalendar file at a time.
  mutable std::mutex icsLock_;
};

}  // namespace solunex::web
