/*
 * Turns parsed query parameters into the typed inputs of a page or download: place, date, chart
 * choice, span of days and calendar file settings. Each Read function returns false with the fault
 * filled at the first problem, and its output is then not to be used, as parts of it may already
 * be set. ReadPlace has to come before ReadChartChoice, whose default mode and test for coastal
 * modes depend on the place found.
 */
#include "web/request_checks.h"

#include "harmonics/station_tide.h"
#include "locations/place_search.h"
#include "output/coordinate_argument.h"
#include "output/message_text.h"
#include "output/text_forms.h"
#include "predict/prediction.h"

namespace solunex::web {
namespace {

// Returns false so that callers can refuse in one statement. The suggestions stay empty; only a
// failed ResolvePlace supplies them, through ReadPlace.
bool Refuse(ParameterFault& fault, std::string parameter, std::string message) {
  fault = ParameterFault{std::move(parameter), std::move(message), {}};
  return false;
}

// The text as "LAT, LON" (or "LAT,LON") when both halves read as coordinates.
bool SplitCoordinates(std::string_view text, std::string_view& latitude,
                      std::string_view& longitude) {
  // Exactly one comma is wanted. "41.3554, -71.9659" splits into "41.3554" and " -71.9659", the
  // blank being left to CoordinateOfArgument; "Noank, Mystic River entry" also splits, but its
  // halves are no coordinates, so it stays a name.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
    return false;
  // Both views are written even when the result is false, so the caller may use them only after
  // true.
  latitude = text.substr(0, comma);
  longitude = text.substr(comma + 1);
  std::string ignored;
  return output::CoordinateOfArgument(latitude, output::CoordinateAxis::kLatitude, ignored) &&
         output::CoordinateOfArgument(longitude, output::CoordinateAxis::kLongitude, ignored);
}

// The tide of the published height station nearest the free place found.
bool AddNearestTide(const output::PlaceCatalogue& catalogue, output::ResolvedPlace& found,
                    ParameterFault& fault) {
  const output::KnownPlace* nearest = nullptr;
  double nearestKm = 0.0;
  for (const output::KnownPlace& known : catalogue.places) {
    if (known.kind != output::KnownPlaceKind::kPublishedStation) continue;
    const double km = locations::GreatCircleKilometres(found.place.latitude, found.place.longitude,
                                                       known.place.latitude, known.place.longitude);
    // The first station is taken whatever its distance, and the strict comparison keeps the
    // earlier of two equally near ones.
    if (nearest == nullptr || km < nearestKm) {
      nearest = &known;
      nearestKm = km;
    }
  }
  if (nearest == nullptr)
    return Refuse(fault, "tide", "no published tide stations are installed here");
  // A station exactly at the limit is still accepted. The refusal names the nearest one and its
  // distance.
  if (nearestKm > output::kNearestTideKilometres)
    return Refuse(fault, "tide", output::NoStationNearMessage(nearest->place.name, nearestKm));
  found.place.tide = nearest->place.tide;
  // Set after the station's tide is taken over, which would otherwise overwrite it. The offset
  // comes from the place's own zone, not the station's, and the zone must already be present, so
  // ResolvePlace has to run first.
  found.place.tide->timeOffset = harmonics::UniversalTimeOffsetOf(*found.place.zone);
  found.tideStation = nearest->tideStation;
  // Must follow the assignment above for the same reason: the distance belongs to this request,
  // not to the catalogue's station.
  found.tideStation->distanceKm = nearestKm;
  found.place.name = output::NameWithNearestTide(found.place.name, nearest->place.name, nearestKm);
  return true;
}

}  // namespace

bool ReadPlace(const output::PlaceCatalogue& catalogue, const QueryParameters& query,
               output::ResolvedPlace& found, ParameterFault& fault) {
  output::PlaceQuery place;
  place.place = query.Find("place").value_or("");
  place.latitude = query.Find("lat");
  place.longitude = query.Find("lon");
  place.zone = query.Find("zone");
  place.name = query.Find("name");
  // A place text that reads as two coordinates is treated as if lat and lon had been given. This
  // has to happen before the tide test below, which accepts tide=nearest only for a free place.
  if (!place.Free() && query.Find("place")) {
    std::string_view latitude, longitude;
    if (SplitCoordinates(place.place, latitude, longitude)) {
      place.latitude = latitude;
      place.longitude = longitude;
    }
  } else if (place.Free() && query.Find("place")) {
    return Refuse(fault, "place", "give either place or lat and lon, not both");
  }
  const std::optional<std::string_view> tide = query.Find("tide");
  if (tide && *tide != "nearest")
    return Refuse(fault, "tide",
                  "tide " + output::QuotedForMessage(*tide) + " is not 'nearest', the one known");
  if (tide && !place.Free())
    return Refuse(fault, "tide", "tide=nearest is for a latitude and longitude, not a named place");
  output::PlaceFailure failure;
  if (!output::ResolvePlace(catalogue, place, found, failure)) {
    fault = ParameterFault{failure.parameter, failure.message, failure.suggestions};
    return false;
  }
  // By now found holds the resolved position and zone that AddNearestTide works from; without the
  // tide parameter the place is complete as it is.
  return !tide || AddNearestTide(catalogue, found, fault);
}

bool ReadDate(const QueryParameters& query, const output::DateRules& rules,
              predict::CivilDate& date, ParameterFault& fault) {
  const std::optional<std::string_view> text = query.Find("date");
  // Only an absent date means today; an empty "date=" counts as given and goes to DateOfArgument.
  if (!text) {
    date = rules.today;
    return true;
  }
  std::string error;
  const std::optional<core::CalendarDate> read = output::DateOfArgument(*text, rules, error);
  if (!read) return Refuse(fault, "date", error);
  date = *read;
  return true;
}

bool ReadChartChoice(const QueryParameters& query, const predict::Place& place, ChartChoice& choice,
                     ParameterFault& fault) {
  // The default for the place stands unless the query gives a mode.
  choice.mode = predict::DefaultPlotMode(place);
  if (const std::optional<std::string_view> mode = query.Find("mode")) {
    int value = 0;
    // The bound of 3 is the highest mode offered, so the cast below gets a number that ChoiceForm
    // also knows.
    if (!output::ParseDecimal(*mode, 3, value))
      return Refuse(fault, "mode",
                    "plot mode " + output::QuotedForMessage(*mode) + " is not one of 0, 1, 2, 3");
    choice.mode = static_cast<predict::PlotMode>(value);
    // A well-formed mode can still be wrong for the place, so this test needs the resolved place
    // as well as the number.
    if (predict::IsCoastalMode(choice.mode) && !predict::IsTideStation(place))
      return Refuse(fault, "mode",
                    "plot mode " + std::to_string(value) + " needs a coastal tide station, not " +
                        output::QuotedForMessage(place.name));
  }
  choice.screen = predict::ScreenClass::kVga;
  // An explicit "vga" enters no branch and keeps the default set above. The comparison is exact,
  // so "VGA" is refused.
  if (const std::optional<std::string_view> screen = query.Find("screen")) {
    if (*screen == "ega") {
      choice.screen = predict::ScreenClass::kEga;
    } else if (*screen == "cga") {
      choice.screen = predict::ScreenClass::kCga;
    } else if (*screen != "vga") {
      return Refuse(fault, "screen",
                    "screen " + output::QuotedForMessage(*screen) + " is not one of vga, ega, cga");
    }
  }
  return true;
}

bool ReadSpan(const QueryParameters& query, const output::DateRules& rules,
              output::CalendarSpan& span, ParameterFault& fault) {
  // Absent parameters stay unset in the request, and CalendarSpanOf judges the combination.
  output::CalendarRequest request;
  if (const auto month = query.Find("month")) request.month = std::string(*month);
  if (const auto from = query.Find("from")) request.from = std::string(*from);
  if (const auto days = query.Find("days")) {
    int value = 0;
    // ParseDecimal is given only an upper bound, so 0 needs its own test.
    if (!output::ParseDecimal(*days, output::kMaxCalendarDays, value) || value == 0)
      return Refuse(fault, "days",
                    "days " + output::QuotedForMessage(*days) + " is not a whole number 1.." +
                        std::to_string(output::kMaxCalendarDays));
    request.days = value;
  }
  std::string error;
  const std::optional<output::CalendarSpan> read = output::CalendarSpanOf(request, rules, error);
  // CalendarSpanOf returns only a text, so the parameter to blame is picked here: month if given,
  // else from, else days.
  if (!read) return Refuse(fault, request.month ? "month" : request.from ? "from" : "days", error);
  span = *read;
  return true;
}

bool ReadIcsChoice(const QueryParameters& query, output::IcsSettings& settings,
                   ParameterFault& fault) {
  std::string error;
  // Without an events parameter settings.events keeps what the caller put there.
  if (const auto events = query.Find("events");
      events && !output::ParseIcsEvents(*events, settings.events, error))
    return Refuse(fault, "events", error);
  if (const auto alarm = query.Find("alarm")) {
    int minutes = 0;
    // Unlike days, 0 is a valid number of minutes. A refusal here can leave settings with its
    // events already changed.
    if (!output::ParseDecimal(*alarm, output::kMaxAlarmMinutes, minutes))
      return Refuse(fault, "alarm",
                    "alarm " + output::QuotedForMessage(*alarm) +
                        " is not a whole number of minutes 0.." +
                        std::to_string(output::kMaxAlarmMinutes));
    settings.alarmMinutes = minutes;
  }
  return true;
}

}  // namespace solunex::web
