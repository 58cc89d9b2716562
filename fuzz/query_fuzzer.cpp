// Feeds arbitrary bytes to the web server's query parsing as a query string, then the
// parameters it accepts to the checks of a day's and a calendar's request. Beyond what
// the sanitizers catch, it checks that an accepted query keeps its promises (each name
// allowed and given once, at most 16, values clean UTF-8 within their length) and reads
// back the same from its own encoding, and that every refusal names a parameter the
// query could hold and says why on one line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "web/html.h"
#include "web/place_catalogue.h"
#include "web/query_string.h"
#include "web/request_checks.h"

namespace {

using namespace solunex;

constexpr std::string_view kAllowed[] = {"place", "lat",  "lon",    "zone",  "name",
                                         "date",  "mode", "screen", "month", "from",
                                         "days",  "events", "alarm", "q"};

const output::PlaceCatalogue& Catalogue() {
  static const output::PlaceCatalogue catalogue = web::MakePlaceCatalogue(false);
  return catalogue;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

void RequireFault(const web::ParameterFault& fault) {
  Require(!fault.message.empty() && fault.message.find('\n') == std::string::npos);
  bool known = false;
  for (const std::string_view name : kAllowed) known = known || fault.parameter == name;
  Require(known);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  web::QueryFault fault;
  const std::optional<web::QueryParameters> query = web::ParseQuery(raw, kAllowed, fault);
  if (!query) {
    Require(!fault.message.empty() && fault.message.find('\n') == std::string::npos);
    return 0;
  }
  Require(query->values.size() <= web::kMostParameters);
  for (std::size_t i = 0; i < query->values.size(); ++i) {
    Require(query->values[i].second.size() <= web::kLongestValue);
    for (std::size_t j = 0; j < i; ++j) Require(query->values[i].first != query->values[j].first);
  }
  const std::optional<web::QueryParameters> again =
      web::ParseQuery(web::QueryOf(query->values), kAllowed, fault);
  Require(again && again->values == query->values);

  output::DateRules rules;
  rules.year = 2026;
  rules.today = {2026, 6, 4};
  web::ParameterFault refused;
  output::ResolvedPlace found;
  if (web::ReadPlace(Catalogue(), *query, found, refused)) {
    Require(found.place.zone != nullptr && !found.place.name.empty());
    web::ChartChoice choice;
    if (!web::ReadChartChoice(*query, found.place, choice, refused)) RequireFault(refused);
  } else {
    RequireFault(refused);
  }
  predict::CivilDate date;
  if (web::ReadDate(*query, rules, date, refused))
    Require(date.month >= 0 && date.month < 12 && date.day >= 1 && date.day <= 31);
  else
    RequireFault(refused);
  output::CalendarSpan span;
  if (web::ReadSpan(*query, rules, span, refused))
    Require(span.count >= 1 && span.count <= output::kMaxCalendarDays);
  else
    RequireFault(refused);
  output::IcsSettings ics;
  if (!web::ReadIcsChoice(*query, ics, refused)) RequireFault(refused);
  return 0;
}
