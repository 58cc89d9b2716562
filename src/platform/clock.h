// The clock and our own local-time conversion. The time zone comes from TZ in the form
// "EST5EDT": three letters naming the standard zone, the signed hours west of
// Greenwich, optionally three letters naming the daylight zone (daylight time applies
// only when they are present). Missing or malformed TZ means EST5EDT. Daylight time
// follows the United States rule of each year, switching at 2:00 local standard time
// on both days: none before 1967; 1967-1973 and 1976-1986 from the last Sunday of April
// to the last Sunday of October; 1974 from 6 January and 1975 from 23 February to the
// last Sunday of October; 1987-2006 from the first Sunday of April to the last Sunday of
// October; from 2007 from the second Sunday of March to the first Sunday of November.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solunex::platform {

struct TimeZoneRule {
  std::string standardName = "EST";
  std::string daylightName = "EDT";
  int hoursWest = 5;
  bool hasDaylight = true;
};

// The rule TZ describes, or the default EST5EDT when text is missing or malformed.
TimeZoneRule ParseTimeZone(const char* text);
// The rule from the environment's TZ, read on first use; tests may set another.
const TimeZoneRule& CurrentTimeZone();
void SetTimeZone(const TimeZoneRule& rule);

struct LocalTime {
  int year = 1970;
  int month = 0;  // 0 = January
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday
  int yearDay = 0;  // 0 = 1 January
  bool daylight = false;
};

// Whether daylight time is in force at a moment given in local standard time
// (seconds since 1970 with the zone's standard offset applied).
bool DaylightAtStandardTime(std::int64_t localStandardSeconds, const TimeZoneRule& rule);

// The moments daylight time starts (inclusive) and ends (exclusive) in a year, in local
// standard time as above; none when the rule has no daylight time or the year none.
struct DaylightSeconds {
  std::int64_t start;
  std::int64_t end;
};
std::optional<DaylightSeconds> DaylightSecondsOf(int year, const TimeZoneRule& rule);

LocalTime ToLocalTime(std::int64_t secondsUtc, const TimeZoneRule& rule);
// Whether daylight time is in force at an instant under the current zone.
bool DaylightInForce(std::int64_t secondsUtc);

// "Mon Jun 20 09:00:00 1994\n": the 24-character date text and a line end; the day of
// the month always has two digits ("Mon Jul 04 ...").
std::string DateText(const LocalTime& time);

// Seconds since 1970-01-01 00:00 UTC: the fixed time when one is set, else the real one.
std::int64_t NowSeconds();
void SetFixedNow(std::optional<std::int64_t> secondsUtc);
// Moves a fixed clock on (headless pauses); no effect on the real clock.
void AdvanceFixedNow(std::int64_t seconds);

// Parses "YYYY-MM-DDTHH:MM" (or with ":SS") as local time of the current zone, giving
// seconds since 1970 UTC; nothing when the text is not such a time.
std::optional<std::int64_t> ParseLocalDateTime(std::string_view text);

}  // namespace solunex::platform
