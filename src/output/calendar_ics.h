// The calendar as iCalendar (RFC 5545), written with libical: one VEVENT per major and
// minor period and per best time, and on request per high and low water and per change
// of the Moon's phase.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "predict/calendar.h"
#include "predict/place.h"

namespace solunex::output {

// Which events the file holds.
struct IcsEvents {
  bool major = true;
  bool minor = true;
  bool best = true;
  bool tide = false;   // high and low waters (a tide station's days only have them)
  bool phase = false;  // an all-day event on the first day and on each day the phase changes
  bool operator==(const IcsEvents&) const = default;
};

// The kinds a list names: "major,minor,best,tide,phase", any of them, each at most once,
// comma-separated without spaces. False with a one-line reason (the user's text quoted,
// escaped and cut) for an empty list, an empty or unknown kind, or a repeated one.
bool ParseIcsEvents(std::string_view list, IcsEvents& events, std::string& error);

// The most minutes before an event that an alarm may ring (two days).
constexpr int kMaxAlarmMinutes = 2880;

struct IcsSettings {
  // The zone's database name (platform's TimeZone::Name). When libical has a zone of
  // that name, times are local with TZID that name and the file holds its VTIMEZONE;
  // otherwise (a POSIX rule, or a name libical lacks) times are in UTC.
  std::string zoneName;
  IcsEvents events;
  std::optional<int> alarmMinutes;  // 0..kMaxAlarmMinutes: a display VALARM that long before
  std::int64_t stampUtc = 0;        // DTSTAMP, seconds since 1970 UTC
};

// The file. UIDs are stable across exports: the local date, the kind and its number
// within the day, and the place's position to the arc minute, so that importing again
// updates the events instead of adding them twice. Periods span their start to end;
// best times and tides are instants; summaries carry the day's rating ("Major period
// (Moon overhead) — Good day"). A local time the zone shows twice (an autumn change's hour) is written in
// UTC, so that every reader takes it as the same instant. Lines end in CR LF.
std::string CalendarIcs(const predict::Place& place, std::span<const predict::CalendarDay> days,
                        const IcsSettings& settings);

}  // namespace solunex::output
