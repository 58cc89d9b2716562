// The texts and numbers a document shows for an instant on a local clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "predict/calendar.h"

namespace solunex::output {

using predict::LocalInstant;

// "2026-11-01T01:30:00-05:00": the local clock at the instant, with its offset.
std::string IsoLocalTime(const LocalInstant& at);
// The instant to the nearest whole minute (half a minute up), its offset kept.
LocalInstant ToNearestMinute(double instantUtc, std::int32_t utcOffsetSeconds);
// "05:21": hours and minutes of the local clock, to the nearest minute (05:20:30 is
// "05:21", 23:59:30 "00:00"), as the report shows its times.
std::string ClockText(const LocalInstant& at);
// The local clock's hours since its own midnight, 0 <= hours < 24 (05:15:00 is 5.25).
double DecimalHours(const LocalInstant& at);
// "2026-07-01".
std::string IsoDate(const predict::CivilDate& date);
// "Wednesday" (full) for the date.
std::string_view WeekdayName(const predict::CivilDate& date);

}  // namespace solunex::output
