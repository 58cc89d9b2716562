// The clock and local time. The time zone comes from TZ (platform/clock_zone.h: a zone of
// the system's database or a POSIX rule; EST5EDT when unset, empty or no zone), and every
// instant takes the offset its zone has at that instant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock_zone.h"

namespace solunex::platform {

// The zone from the environment's TZ, read on first use; tests may set another.
const TimeZone& CurrentTimeZone();
void SetTimeZone(const TimeZone& zone);
// The current zone's warning (TimeZone::Warning): one line, empty when TZ named a zone.
const std::string& ZoneWarning();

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

// The local clock of an instant (seconds since 1970 UTC) in a zone; daylight is the
// zone's daylight flag at that instant.
LocalTime ToLocalTime(std::int64_t secondsUtc, const TimeZone& zone);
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
// seconds since 1970 UTC (TimeZone::InstantOfLocal: a reading shown twice gives the
// earlier instant); nothing when the text is not such a time.
std::optional<std::int64_t> ParseLocalDateTime(std::string_view text);

}  // namespace solunex::platform
