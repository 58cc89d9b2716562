/*
 * Builds an iCalendar text from predicted days with libical, and parses the list that picks which
 * kinds of event go in. The zone and the place key are settled once and handed to a Writer, which
 * appends events day by day. An event first gets the properties common to all kinds, then its
 * times, and is then attached to the calendar, which owns it from there on. The finished tree is
 * serialised once and freed.
 */
#include "output/calendar_ics.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "output/calendar_words.h"
#include "output/local_time_text.h"
#include "output/message_text.h"

namespace solunex::output {
namespace {

using predict::CalendarDay;
using predict::LocalInstant;

constexpr const char* kProductId = "-//Solunex//Solunar calendar 1.0//EN";
constexpr const char* kEmDash = " \u2014 ";
// A name's position here is its index into both flag arrays of ParseIcsEvents, so the three orders
// must stay the same.
constexpr std::string_view kKindNames[] = {"major", "minor", "best", "tide", "phase"};

struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// How the file writes its times: in a zone of libical's, named as the database names it,
// or in UTC.
struct FileZone {
  icaltimezone* zone = nullptr;  // libical's builtin zone; null for UTC
  std::string name;
};

// An empty name, or one libical does not know, gives the null zone, and timed events are then
// written in UTC with no error raised. The prefix is a libical setting for the whole process, not
// just for this lookup.
FileZone ZoneOfName(const std::string& name) {
  if (name.empty()) return {};
  icaltimezone_set_tzid_prefix("");
  icaltimezone* zone = icaltimezone_get_builtin_timezone(name.c_str());
  return zone != nullptr ? FileZone{zone, name} : FileZone{};
}

// The zone's VTIMEZONE with the database's name as its TZID (libical would put its own
// prefix before the name).
icalcomponent* TimezoneComponent(const FileZone& zone) {
  // The builtin component belongs to libical, so a clone is renamed instead; the caller owns it
  // until it is added to a calendar.
  icalcomponent* component = icalcomponent_new_clone(icaltimezone_get_component(zone.zone));
  icalproperty* tzid = icalcomponent_get_first_property(component, ICAL_TZID_PROPERTY);
  icalproperty_set_tzid(tzid, zone.name.c_str());
  return component;
}

icaltimetype UtcTime(std::int64_t utc) {
  return icaltime_from_timet_with_zone(static_cast<time_t>(utc), 0,
                                       icaltimezone_get_utc_timezone());
}

// Seconds to add to UTC for the zone's local time: -14400 for a clock four hours behind.
int OffsetAt(icaltimezone* zone, std::int64_t utc) {
  icaltimetype time = UtcTime(utc);
  return icaltimezone_get_utc_offset_of_utc_time(zone, &time, nullptr);
}

// Whether the zone's clock shows the instant's reading at no other instant (the hour
// after an autumn change is shown twice, and a reader takes its first showing).
bool ReadingIsUnique(icaltimezone* zone, std::int64_t utc) {
  constexpr std::int64_t kDay = 86400;  // a zone changes at most once within two days
  const int offset = OffsetAt(zone, utc);
  for (const std::int64_t near : {utc - kDay, utc + kDay}) {
    const int other = OffsetAt(zone, near);
    // The instant that would show the same reading under the other offset is utc + offset - other,
    // and it counts only if other really applies there. In the last hour before a change from
    // -14400 to -18000 that is utc + 3600, where -18000 holds, so the result is false; the hour
    // after the change finds its twin at utc - 3600. Around a spring change other is not in force
    // at that instant, so the reading is unique.
    if (other != offset && OffsetAt(zone, utc + offset - other) == other) return false;
  }
  return true;
}

// A DTSTART or DTEND of the instant: the zone's local time with its TZID, or UTC where
// there is no zone or the local time is shown twice.
icalproperty* TimeProperty(icalproperty* (*make)(icaltimetype), std::int64_t utc,
                           const FileZone& zone) {
  if (zone.zone == nullptr || !ReadingIsUnique(zone.zone, utc)) return make(UtcTime(utc));
  icaltimetype local = icaltime_from_timet_with_zone(static_cast<time_t>(utc), 0, zone.zone);
  local.zone = nullptr;  // written as a local reading; the TZID names its zone
  icalproperty* property = make(local);
  icalproperty_add_parameter(property, icalparameter_new_tzid(zone.name.c_str()));
  return property;
}

icaltimetype DateValue(const predict::CivilDate& date) {
  // The null date is flagged as having no time of day, which makes libical write a DATE value.
  // CivilDate counts months from 0 and libical from 1, so July goes from 6 to 7.
  icaltimetype value = icaltime_null_date();
  value.year = date.year;
  value.month = date.month + 1;
  value.day = date.day;
  return value;
}

// "4123N07158W": the place's position to the arc minute, as its events' UIDs name it.
std::string PlaceKey(const predict::Place& place) {
  // Rounding to whole minutes comes before the split into degrees and minutes, so the minutes part
  // never reaches 60: a latitude of 41.995 gives 2520, printed as 4200 and not 4160.
  const auto minutes = [](double degrees) { return std::lround(std::fabs(degrees) * 60.0); };
  char text[48];
  std::snprintf(text, sizeof text, "%02ld%02ld%c%03ld%02ld%c", minutes(place.latitude) / 60,
                minutes(place.latitude) % 60, place.latitude < 0 ? 'S' : 'N',
                minutes(place.longitude) / 60, minutes(place.longitude) % 60,
                place.longitude < 0 ? 'W' : 'E');
  return text;
}

std::string DayKey(const predict::CivilDate& date) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month + 1, date.day);
  return text;
}

// Holds references and a bare calendar pointer, so it must not outlive the place, the settings or
// the calendar. Its methods are const yet still add to the calendar.
struct Writer {
  const predict::Place& place;
  const IcsSettings& settings;
  FileZone zone;
  std::string placeKey;
  icalcomponent* calendar;

  // A VEVENT with its UID, stamp, summary, place and description; the caller adds its
  // times and then Add()s it.
  icalcomponent* NewEvent(const CalendarDay& day, const std::string& kind, int number,
                          const std::string& summary, const std::string& description) const {
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    // The UID leaves out the time of day, so a later run with slightly shifted times repeats it
    // and a calendar program can update the event instead of adding a second. An example is
    // 20260701-best-1-4123N07158W@solunex. Kind and number together must be unique within a day.
    const std::string uid =
        DayKey(day.date) + "-" + kind + "-" + std::to_string(number) + "-" + placeKey + "@solunex";
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(UtcTime(settings.stampUtc)));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
    const std::string location = place.area.empty() ? place.name : place.name + ", " + place.area;
    icalcomponent_add_property(event, icalproperty_new_location(location.c_str()));
    icalcomponent_add_property(event, icalproperty_new_geo({place.latitude, place.longitude}));
    icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
  }

  void AddTimed(icalcomponent* event, const std::string& summary, std::int64_t start,
                std::optional<std::int64_t> end) const {
    icalcomponent_add_property(event, TimeProperty(&icalproperty_new_dtstart, start, zone));
    // Without an end the event has only a DTSTART and takes up no time, as for best times and
    // tides.
    if (end) icalcomponent_add_property(event, TimeProperty(&icalproperty_new_dtend, *end, zone));
    if (settings.alarmMinutes) {
      icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
      icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
      icalcomponent_add_property(alarm, icalproperty_new_description(summary.c_str()));
      icaltriggertype trigger{};
      // A trigger holds either a time or a duration, and the null time makes libical write the
      // duration. It is negative to fire before the start: 15 minutes becomes -900 seconds.
      trigger.time = icaltime_null_time();
      trigger.duration = icaldurationtype_from_int(-*settings.alarmMinutes * 60);
      icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
      icalcomponent_add_component(event, alarm);
    }
    icalcomponent_add_component(calendar, event);
  }

  void AddPeriods(const CalendarDay& day, const std::vector<predict::CalendarPeriod>& periods,
                  const char* kind) const {
    int number = 0;
    for (const predict::CalendarPeriod& p : periods) {
      const std::string summary = std::string(PeriodTitle(p.kind)) + kEmDash +
                                  std::string(DayRatingName(day.rating)) + " day";
      const std::string description = "Centred on " + std::string(PeriodCentre(p.kind)) +
                                      " at " + ClockText(p.centre) + ", " +
                                      ClockText(p.start) + " to " + ClockText(p.end) + ".";
      AddTimed(NewEvent(day, std::string(kind) + "-" + std::string(PeriodKey(p.kind)), ++number,
                        summary, description),
               summary, p.start.utc, p.end.utc);
    }
  }

  void AddBestTimes(const CalendarDay& day) const {
    int rank = 0;
    for (const predict::CalendarBestTime& best : day.bestTimes) {
      const std::string summary =
          "Best time" + std::string(kEmDash) + std::string(DayRatingName(day.rating)) + " day";
      char description[96];
      // rank is raised only in the NewEvent call below, so rank + 1 here keeps the text and the
      // UID on the same number.
      std::snprintf(description, sizeof description, "Activity peak %d of the day at %s.",
                    rank + 1, ClockText(best.at).c_str());
      AddTimed(NewEvent(day, "best", ++rank, summary, description), summary, best.at.utc,
               std::nullopt);
    }
  }

  void AddTides(const CalendarDay& day) const {
    int number = 0;
    for (const predict::CalendarTide& tide : day.tides) {
      char summary[64];
      std::snprintf(summary, sizeof summary, "%s water, %.1f ft", tide.high ? "High" : "Low",
                    tide.heightFeet);
      AddTimed(NewEvent(day, std::string(TideKey(tide)), ++number, summary,
                        std::string(summary) + " at " + ClockText(tide.at) + "."),
               summary, tide.at.utc, std::nullopt);
    }
  }

  void AddPhase(const CalendarDay& day) const {
    char summary[64];
    std::snprintf(summary, sizeof summary, "Moon: %s (%.0f%% lit)",
                  MoonPhaseName(day.phase).data(), day.illumination);
    icalcomponent* event = NewEvent(day, "phase", 1, summary, std::string(summary) + ".");
    icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(day.date)));
    // The end date of an all-day event is exclusive, so the next day is needed to cover just this
    // one.
    icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(core::NextDay(day.date))));
    icalcomponent_add_component(calendar, event);
  }
};

}  // namespace

bool ParseIcsEvents(std::string_view list, IcsEvents& events, std::string& error) {
  bool* flags[] = {&events.major, &events.minor, &events.best, &events.tide, &events.phase};
  // Results gather here so that events stays untouched when a later name is refused.
  IcsEvents parsed{false, false, false, false, false};
  bool* parsedFlags[] = {&parsed.major, &parsed.minor, &parsed.best, &parsed.tide,
                         &parsed.phase};
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    // For the last name comma is npos, and substr cuts the oversized count at the end of the list.
    // An empty list or a trailing comma gives an empty name, which is refused as unknown.
    const std::string_view name = list.substr(start, comma - start);
    std::size_t kind = 0;
    while (kind < std::size(kKindNames) && kKindNames[kind] != name) ++kind;
    if (kind == std::size(kKindNames)) {
      error = "unknown event kind " + QuotedForMessage(name) + " in " + QuotedForMessage(list) +
              " (expected a list of major, minor, best, tide, phase)";
      return false;
    }
    if (*parsedFlags[kind]) {
      error = "event kind " + QuotedForMessage(name) + " named twice in " + QuotedForMessage(list);
      return false;
    }
    *parsedFlags[kind] = true;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Every flag is overwritten, so a kind left out of the list is switched off even if it was on
  // before.
  for (std::size_t kind = 0; kind < std::size(kKindNames); ++kind) *flags[kind] = *parsedFlags[kind];
  return true;
}

std::string CalendarIcs(const predict::Place& place, std::span<const CalendarDay> days,
                        const IcsSettings& settings) {
  const Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  const Writer writer{place, settings, ZoneOfName(settings.zoneName), PlaceKey(place),
                      calendar.get()};
  if (writer.zone.zone != nullptr)
    icalcomponent_add_component(calendar.get(), TimezoneComponent(writer.zone));
  const IcsEvents& events = settings.events;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const CalendarDay& day = days[i];
    if (events.major) writer.AddPeriods(day, day.majors, "major");
    if (events.minor) writer.AddPeriods(day, day.minors, "minor");
    if (events.best) writer.AddBestTimes(day);
    if (events.tide) writer.AddTides(day);
    // The first day gets a phase event, later days only when the phase differs from the day
    // before: new, new, crescent gives events on the first and third. This relies on days being in
    // date order.
    if (events.phase && (i == 0 || days[i - 1].phase != day.phase)) writer.AddPhase(day);
  }
  // The _r form returns a buffer the caller must free, hence the copy before the release.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string file = text;
  icalmemory_free_buffer(text);
  return file;
}

}  // namespace solunex::output
