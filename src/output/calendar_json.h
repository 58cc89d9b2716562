// The calendar as a JSON document: the place, then one object a day with every time as
// local ISO 8601, its offset and its decimal hours.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "predict/calendar.h"
#include "output/tide_station_note.h"
#include "predict/place.h"

namespace solunex::output {

// {"iso": "2026-07-01T05:21:00-04:00", "hours": 5.35, "utc": seconds since 1970,
// "utcOffsetSeconds": -14400}; hours are the local clock's since its own midnight.
nlohmann::ordered_json TimeJson(const predict::LocalInstant& at);

// One day: "date", "weekday", "sunrise" ... "moonset" (a time, or null where the day has
// none), "majors" and "minors" ({"kind", "centre", "start", "end"}), "phase",
// "illuminationPercent", "tides" ({"kind", "at", "heightFeet"}), "bestTimes" ({"at",
// "value"}), "rating" and "ratingScore".
nlohmann::ordered_json CalendarDayJson(const predict::CalendarDay& day);

// {"place", "area", "latitudeDegrees", "longitudeDegrees" (east positive), "tideStation",
// "publishedStation" (TideStationJson) when the tide is a published station's, "days":
// [...]}, indented by two, with a final line end.
std::string CalendarJson(const predict::Place& place, std::span<const predict::CalendarDay> days,
                         const std::optional<TideStationNote>& station = std::nullopt);

}  // namespace solunex::output
