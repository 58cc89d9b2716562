/*
 * Builds the calendar's JSON from the inside out: TimeJson turns one instant into an object,
 * PeriodsJson and CalendarDayJson gather those into a day, and CalendarJson puts the days under
 * the place and writes the text. The objects are ordered_json, so keys appear in the order the
 * code adds them, and moving an assignment changes the output. No state is kept between calls.
 */
#include "output/calendar_json.h"

#include "output/calendar_words.h"
#include "output/local_time_text.h"

namespace solunex::output {
namespace {

using Json = nlohmann::ordered_json;

// A missing time is written as null instead of being left out, so every day object has the same
// keys.
Json TimeOrNull(const std::optional<predict::LocalInstant>& at) {
  return at ? TimeJson(*at) : Json(nullptr);
}

Json PeriodsJson(const std::vector<predict::CalendarPeriod>& periods) {
  // Starting from an array makes a day without periods print []; a default Json would print null.
  Json list = Json::array();
  for (const predict::CalendarPeriod& p : periods)
    list.push_back({{"kind", PeriodKey(p.kind)},
                    {"centre", TimeJson(p.centre)},
                    {"start", TimeJson(p.start)},
                    {"end", TimeJson(p.end)}});
  return list;
}

}  // namespace

Json TimeJson(const predict::LocalInstant& at) {
  // Each inner pair begins with a string, which is how the library knows to build an object here
  // and not an array.
  return {{"iso", IsoLocalTime(at)},
          {"hours", DecimalHours(at)},
          {"utc", at.utc},
          {"utcOffsetSeconds", at.utcOffset}};
}

Json CalendarDayJson(const predict::CalendarDay& day) {
  Json json;
  json["date"] = IsoDate(day.date);
  json["weekday"] = WeekdayName(day.date);
  json["sunrise"] = TimeOrNull(day.sunrise);
  json["sunset"] = TimeOrNull(day.sunset);
  json["civilDawn"] = TimeOrNull(day.civilDawn);
  json["civilDusk"] = TimeOrNull(day.civilDusk);
  json["moonrise"] = TimeOrNull(day.moonrise);
  json["moonset"] = TimeOrNull(day.moonset);
  json["majors"] = PeriodsJson(day.majors);
  json["minors"] = PeriodsJson(day.minors);
  json["phase"] = MoonPhaseName(day.phase);
  json["illuminationPercent"] = day.illumination;
  // Set before the loop so that a day without tides still has the key, with an empty array;
  // bestTimes below does the same.
  json["tides"] = Json::array();
  for (const predict::CalendarTide& t : day.tides)
    json["tides"].push_back({{"kind", TideKey(t)}, {"at", TimeJson(t.at)}, {"heightFeet", t.heightFeet}});
  json["bestTimes"] = Json::array();
  for (const predict::CalendarBestTime& b : day.bestTimes)
    json["bestTimes"].push_back({{"at", TimeJson(b.at)}, {"value", b.value}});
  json["rating"] = DayRatingName(day.rating);
  json["ratingScore"] = day.ratingScore;
  return json;
}

std::string CalendarJson(const predict::Place& place, std::span<const predict::CalendarDay> days,
                         const std::optional<TideStationNote>& station) {
  Json document;
  document["place"] = place.name;
  document["area"] = place.area;
  document["latitudeDegrees"] = place.latitude;
  document["longitudeDegrees"] = place.longitude;
  document["tideStation"] = predict::IsTideStation(place);
  // Without a station the key is absent, not null, unlike the times of a day.
  if (station) document["publishedStation"] = TideStationJson(*station);
  document["days"] = Json::array();
  for (const predict::CalendarDay& day : days) document["days"].push_back(CalendarDayJson(day));
  // A special place's name from the profile need not be UTF-8: its bad bytes become U+FFFD.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace solunex::output
