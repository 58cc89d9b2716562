/*
 * Answers a GET from its path and query. Service::Get picks a handler by path; the handler has
 * ParametersOf parse the query against its list of allowed names, runs the checks of
 * request_checks.h, computes, and wraps the result with Ok. The first check that fails ends the
 * request through Refused, as JSON or HTML by path. Day and Chart share ReadDay, so a page and its
 * chart read their parameters alike. The handlers are const and share the settings, the chart
 * images and one lock for iCalendar files.
 */
#include "web/service.h"

#include <nlohmann/json.hpp>

#include "output/calendar_csv.h"
#include "output/calendar_ics.h"
#include "output/calendar_json.h"
#include "output/local_time_text.h"
#include "output/message_text.h"
#include "output/report_of_date.h"
#include "predict/calendar.h"
#include "predict/prediction.h"
#include "web/html.h"
#include "web/pages.h"
#include "web/request_checks.h"
#include "web/static_files.h"

namespace solunex::web {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr std::string_view kJson = "application/json";
constexpr std::string_view kHtml = "text/html; charset=utf-8";
constexpr std::string_view kApi = "/api/";

using Parameters = std::vector<std::string_view>;

// Builds an allowed list from the place parameters and the handler's own. The views are not copies
// of the text, so pass only names that live as long as the program, such as literals.
Parameters WithPlace(std::initializer_list<std::string_view> more) {
  Parameters names(std::begin(kPlaceParameters), std::end(kPlaceParameters));
  names.insert(names.end(), more);
  return names;
}

const Parameters kDayParameters = WithPlace({"date", "mode", "screen"});
const Parameters kPredictionParameters = WithPlace({"date"});
const Parameters kSpanParameters = WithPlace({"month", "from", "days"});
const Parameters kIcsParameters = WithPlace({"month", "from", "days", "events", "alarm"});
// The place search takes one text and none of the kPlaceParameters, despite the similar name.
const Parameters kPlacesParameters = {"q"};

Reply Ok(std::string_view type, std::string body) {
  return Reply{200, std::string(type), std::move(body), {}};
}

bool IsApi(std::string_view path) { return path.starts_with(kApi); }

// The refusal of a parameter: JSON {"error": {"status", "parameter", "message",
// "suggestions"}} under /api/, else the fault's page, whose suggestions link to the same
// page with the place meant.
Reply Refused(std::string_view path, const ParameterFault& fault, const QueryParameters* query) {
  // The parameter's name is escaped and cut here, to 40, but the message is passed on as it is:
  // ParameterFault requires its user texts to be escaped and cut already.
  if (IsApi(path)) {
    nlohmann::ordered_json error = {{"status", kBadRequest},
                                    {"parameter", output::EscapedForMessage(fault.parameter, 40)},
                                    {"message", fault.message}};
    // The key is left out when there are no suggestions, so a client must not count on an empty
    // list.
    if (!fault.suggestions.empty()) error["suggestions"] = fault.suggestions;
    return Reply{kBadRequest, std::string(kJson), nlohmann::ordered_json{{"error", error}}.dump(2) + "\n", {}};
  }
  // Only the date, month, mode and screen are carried over. The old place parameters must go,
  // since the link names a new place. The base ends in "place=" for a suggestion to follow: /day
  // with mode=1 gives "/day?mode=1&place=", and with nothing kept "/day?place=".
  std::vector<std::pair<std::string, std::string>> kept;
  if (query)
    for (const auto& [name, value] : query->values)
      if (name == "date" || name == "month" || name == "mode" || name == "screen")
        kept.emplace_back(name, value);
  const std::string base =
      std::string(path) + "?" + (kept.empty() ? "" : QueryOf(kept) + "&") + "place=";
  return Reply{kBadRequest, std::string(kHtml), FaultPage(kBadRequest, fault, base), {}};
}

// The place's parameters as the request gave them, for the links of a page.
std::vector<std::pair<std::string, std::string>> PlaceParameters(const QueryParameters& query) {
  // The pairs come out in the order of kPlaceParameters, whatever the order in the request, and a
  // parameter that was not given is left out.
  std::vector<std::pair<std::string, std::string>> kept;
  for (const std::string_view name : kPlaceParameters)
    if (const auto value = query.Find(name)) kept.emplace_back(name, *value);
  return kept;
}

// The query's parameters, or none with the refusal in refusal.
std::optional<QueryParameters> ParametersOf(std::string_view path, std::string_view query,
                                            const Parameters& allowed, Reply& refusal) {
  QueryFault fault;
  std::optional<QueryParameters> parameters = ParseQuery(query, allowed, fault);
  // The refusal is written only on failure, so callers must test the result before they use
  // either. There are no parsed parameters to carry into the links yet, hence the null.
  if (!parameters) refusal = Refused(path, {fault.parameter, fault.message, {}}, nullptr);
  return parameters;
}

// FNV-1a over the text: a short, stable digest for an ETag.
std::uint64_t Digest(std::string_view text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const char c : text) {
    // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed, and
    // the same UTF-8 name would give another digest on another platform. The multiplication wraps
    // modulo 2^64, which is defined for unsigned values.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// What a chart's pixels depend on, as one text: the place as resolved (names, position,
// zone, tide) and the request's date, mode and screen.
std::string ChartKey(const output::ResolvedPlace& found, const predict::CivilDate& date,
                     const ChartChoice& choice) {
  const predict::Place& p = found.place;
  // The fixed buffer takes only the numbers and the date, whose length is bounded. Names have no
  // such bound, so they are joined as strings below; put a new text field there too.
  char text[160];
  std::snprintf(text, sizeof text, "|%.9f|%.9f|%s|%d|%d|%d|%d", p.latitude, p.longitude,
                output::IsoDate(date).c_str(), static_cast<int>(choice.mode),
                static_cast<int>(choice.screen), p.tide ? p.tide->timeOffset : 0,
                p.tide ? p.tide->heightPercent : 0);
  return p.name + "|" + p.area + "|" + found.zoneName + "|" +
         std::to_string(p.zone->StandardOffsetSeconds(0)) + text;
}

}  // namespace

struct DayAsked {
  output::ResolvedPlace found;
  predict::CivilDate date;
  ChartChoice choice;
};

Service::Service(ServiceSettings settings) : settings_(std::move(settings)) {}

// The plain form of a refusal, for failures that belong to no parameter: its JSON has no
// "parameter" key. The message is escaped for HTML here, so callers pass it unescaped.
Reply Service::Refusal(std::string_view path, int status, std::string_view message) {
  if (IsApi(path))
    return Reply{status, std::string(kJson),
                 nlohmann::ordered_json{{"error", {{"status", status}, {"message", message}}}}
                         .dump(2) + "\n",
                 {}};
  const std::string body = "<h1>" + HtmlEscaped(message) + "</h1>\n<p><a href=\"/\">Home</a></p>\n";
  return Reply{status, std::string(kHtml), HtmlPage("Error " + std::to_string(status), body), {}};
}

output::DateRules Service::RulesNow() const {
  output::DateRules rules;
  // The clock is read once and the year is taken from that same date, so the two agree even when a
  // request falls on midnight at New Year.
  rules.today = settings_.localDate(settings_.now());
  rules.year = core::PredictionYearOf(rules.today.year);
  return rules;
}

Reply Service::Get(std::string_view path, std::string_view query,
                   std::string_view ifNoneMatch) const {
  if (path == "/") {
    Reply refusal;
    // The index page is checked against an empty list of allowed names.
    if (!ParametersOf(path, query, {}, refusal)) return refusal;
    return Ok(kHtml, IndexPage(RulesNow().today));
  }
  if (path == "/day") return Day(query);
  if (path == "/api/v1/places") return Places(query);
  if (path == "/api/v1/prediction") return Prediction(query);
  if (path == "/month" || path == "/api/v1/calendar" || path == "/api/v1/calendar.ics" ||
      path == "/api/v1/calendar.csv")
    return Calendar(path, query);
  if (path == "/api/v1/chart.png") return Chart(query, ifNoneMatch);
  // Looked up after the fixed routes; the query of a static file is not looked at.
  if (const StaticFile* file = StaticFileAt(path)) {
    Reply reply = Ok(file->contentType, std::string(file->body));
    // The static paths carry no version, so after an update a browser may go on using its old copy
    // for up to an hour.
    reply.headers.emplace_back("Cache-Control", "public, max-age=3600");
    return reply;
  }
  return Refusal(path, kNotFound, "no such page");
}

Reply Service::Day(std::string_view query) const {
  Reply refusal;
  DayAsked asked;
  const std::optional<QueryParameters> parameters = ReadDay("/day", query, asked, refusal);
  if (!parameters) return refusal;
  // A day is a calendar of one day, so the day page and the month page get their figures from the
  // same function.
  const std::vector<predict::CalendarDay> days =
      predict::CalendarDays(asked.found.place, asked.date, 1);
  const DayView view{asked.found, PlaceParameters(*parameters), days.front(), asked.choice,
                     predict::IsTideStation(asked.found.place)};
  return Ok(kHtml, DayPage(view));
}

std::optional<QueryParameters> Service::ReadDay(std::string_view path, std::string_view query,
                                                DayAsked& asked, Reply& refusal) const {
  std::optional<QueryParameters> parameters = ParametersOf(path, query, kDayParameters, refusal);
  if (!parameters) return parameters;
  ParameterFault fault;
  // The place is read first because ReadChartChoice needs it, for its default mode and for whether
  // modes 2 and 3 are open to it. The chain stops at the first failure, so the fault describes
  // that one alone.
  if (ReadPlace(settings_.catalogue, *parameters, asked.found, fault) &&
      ReadDate(*parameters, RulesNow(), asked.date, fault) &&
      ReadChartChoice(*parameters, asked.found.place, asked.choice, fault))
    return parameters;
  refusal = Refused(path, fault, &*parameters);
  return std::nullopt;
}

Reply Service::Places(std::string_view query) const {
  constexpr std::string_view path = "/api/v1/places";
  Reply refusal;
  const std::optional<QueryParameters> parameters =
      ParametersOf(path, query, kPlacesParameters, refusal);
  if (!parameters) return refusal;
  const std::string_view text = parameters->Find("q").value_or("");
  const output::PlaceCatalogue& catalogue = settings_.catalogue;
  nlohmann::ordered_json places = nlohmann::ordered_json::array();
  // The matches are indexes into catalogue.places. The reply counts them all but lists at most
  // kMostListedPlaces: 37 matches give "matches": 37 and ten places. A missing q is searched as an
  // empty text.
  const std::vector<std::size_t> matches = catalogue.suggest(text);
  for (std::size_t i = 0; i < matches.size() && i < kMostListedPlaces; ++i) {
    const output::KnownPlace& known = catalogue.places[matches[i]];
    // The last case catches every other kind, so a new KnownPlaceKind would be reported as
    // "inlandPlace" until it gets a line here.
    const char* kind = known.kind == output::KnownPlaceKind::kTideStation    ? "tideStation"
                       : known.kind == output::KnownPlaceKind::kSpecialPlace ? "specialPlace"
                       : known.kind == output::KnownPlaceKind::kPublishedStation
                           ? "publishedStation"
                           : "inlandPlace";
    // The label is the text that places.js shows on its button and writes into the place box; the
    // comma is left out when there is no area.
    places.push_back({{"label", known.place.area.empty() ? known.place.name
                                                         : known.place.name + ", " + known.place.area},
                      {"name", known.place.name},
                      {"area", known.place.area},
                      {"kind", kind},
                      {"latitudeDegrees", known.place.latitude},
                      {"longitudeDegrees", known.place.longitude},
                      {"tideStation", predict::IsTideStation(known.place)}});
  }
  const nlohmann::ordered_json document = {
      {"query", text}, {"matches", matches.size()}, {"places", places}};
  return Ok(kJson, document.dump(2) + "\n");
}

Reply Service::Prediction(std::string_view query) const {
  constexpr std::string_view path = "/api/v1/prediction";
  Reply refusal;
  const std::optional<QueryParameters> parameters =
      ParametersOf(path, query, kPredictionParameters, refusal);
  if (!parameters) return refusal;
  ParameterFault fault;
  output::ResolvedPlace found;
  predict::CivilDate date;
  if (!ReadPlace(settings_.catalogue, *parameters, found, fault) ||
      !ReadDate(*parameters, RulesNow(), date, fault))
    return Refused(path, fault, &*parameters);
  // The facts hold a plain pointer to found's station, null when there is none, so found has to
  // outlive them.
  const output::PlaceFacts facts{found.state, found.tableZoneHours, found.notice,
                                 found.tideStation ? &*found.tideStation : nullptr};
  return Ok(kJson, output::ReportOfDate(found.place, date, facts, output::ReportForm::kJson));
}

Reply Service::Calendar(std::string_view path, std::string_view query) const {
  // Decided once, because it governs both the allowed names and the checks: "events" and "alarm"
  // are on the list for the .ics path alone.
  const bool ics = path.ends_with(".ics");
  Reply refusal;
  const std::optional<QueryParameters> parameters =
      ParametersOf(path, query, ics ? kIcsParameters : kSpanParameters, refusal);
  if (!parameters) return refusal;
  ParameterFault fault;
  output::ResolvedPlace found;
  output::CalendarSpan span;
  output::IcsSettings settings;
  if (!ReadPlace(settings_.catalogue, *parameters, found, fault) ||
      !ReadSpan(*parameters, RulesNow(), span, fault) ||
      (ics && !ReadIcsChoice(*parameters, settings, fault)))
    return Refused(path, fault, &*parameters);
  // All four forms are written from these same days; the branches below differ only in how they
  // present them.
  const std::vector<predict::CalendarDay> days =
      predict::CalendarDays(found.place, span.first, span.count);
  if (path == "/month")
    return Ok(kHtml, MonthPage(found, QueryOf(PlaceParameters(*parameters)), span, days));
  if (path.ends_with(".csv")) {
    Reply reply = Ok("text/csv; charset=utf-8; header=present", output::CalendarCsv(days));
    reply.headers.emplace_back("Content-Disposition", "attachment; filename=\"solunex.csv\"");
    return reply;
  }
  if (!ics) return Ok(kJson, output::CalendarJson(found.place, days, found.tideStation));
  // ReadIcsChoice has set what the request may choose; the zone and the time stamp come from the
  // resolved place and the server's clock.
  settings.zoneName = found.zoneName;
  settings.stampUtc = settings_.now();
  std::string file;
  {
    // The days are worked out before the lock is taken, so other requests wait only while a file
    // is being written. The block releases it before the reply is built.
    const std::lock_guard<std::mutex> one(icsLock_);
    file = output::CalendarIcs(found.place, days, settings);
  }
  Reply reply = Ok("text/calendar; charset=utf-8", std::move(file));
  reply.headers.emplace_back("Content-Disposition", "attachment; filename=\"solunex.ics\"");
  return reply;
}

Reply Service::Chart(std::string_view query, std::string_view ifNoneMatch) const {
  Reply refusal;
  DayAsked asked;
  if (!ReadDay("/api/v1/chart.png", query, asked, refusal)) return refusal;
  const output::ResolvedPlace& found = asked.found;
  const predict::CivilDate& date = asked.date;
  const ChartChoice& choice = asked.choice;
  // The tag is made from what the chart depends on, not from its pixels, so a match is answered
  // without drawing. Anything new that changes the picture must go into ChartKey or
  // contentVersion, or browsers will keep the old image. The text is 18 characters: 16 hex digits
  // and the two quotes an ETag needs.
  char tag[64];
  std::snprintf(tag, sizeof tag, "\"%016llx\"",
                static_cast<unsigned long long>(
                    Digest(settings_.contentVersion + "|" + ChartKey(found, date, choice))));
  const std::vector<std::pair<std::string, std::string>> caching = {
      {"ETag", tag}, {"Cache-Control", "public, max-age=86400"}};
  // The header is compared as a whole, quotes included. The 304 repeats the caching headers, so
  // the browser may use its copy for another 24 hours.
  if (!ifNoneMatch.empty() && (ifNoneMatch == tag || ifNoneMatch == "*"))
    return Reply{304, "", "", caching};
  std::string png, error;
  // A failed drawing leaves through Refusal without the caching headers, so the error is not
  // marked as good for a day.
  if (!charts_.ChartPng(found.place, date, choice.mode, choice.screen, png, error))
    return Refusal("/api/v1/chart.png", kServerError, error);
  Reply reply = Ok("image/png", std::move(png));
  reply.headers = caching;
  return reply;
}

}  // namespace solunex::web
