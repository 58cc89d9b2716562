/*
 * Formats instants and dates for a local clock. ReadingOf adds the UTC offset to the instant and
 * splits the sum into a day number and a second of that day; the ISO time, the clock text and the
 * decimal hours all start from that reading. Dates without a time go through the day-number
 * functions of core or are printed directly.
 */
#include "output/local_time_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace solunex::output {
namespace {

constexpr std::int64_t kDaySeconds = 86400;

struct LocalReading {
  std::int64_t days;    // since 1970-01-01 of the local clock
  std::int64_t second;  // of that local day, 0..86399
};

LocalReading ReadingOf(const LocalInstant& at) {
  const std::int64_t local = at.utc + at.utcOffset;
  std::int64_t days = local / kDaySeconds;
  std::int64_t second = local % kDaySeconds;
  // Division truncates towards zero, so a local time before 1970 leaves a negative remainder. One
  // second before the epoch gives day 0, second -1, which becomes day -1, second 86399.
  if (second < 0) {
    second += kDaySeconds;
    --days;
  }
  return {days, second};
}

constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

}  // namespace

std::string IsoLocalTime(const LocalInstant& at) {
  const LocalReading reading = ReadingOf(at);
  int year, month, day;
  core::CivilFromDays(reading.days, year, month, day);
  // The sign is printed on its own, so the parts are taken from the absolute value: -19800 seconds
  // gives 330 minutes and "-05:30".
  const int offsetMinutes = std::abs(at.utcOffset) / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", year, month + 1,
                day, static_cast<int>(reading.second / 3600),
                static_cast<int>(reading.second / 60 % 60), static_cast<int>(reading.second % 60),
                at.utcOffset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
  return text;
}

LocalInstant ToNearestMinute(double instantUtc, std::int32_t utcOffsetSeconds) {
  return {std::llround(instantUtc / 60.0) * 60, utcOffsetSeconds};
}

std::string ClockText(const LocalInstant& at) {
  // To the nearest minute, half a minute up, as the report shows its times; the last
  // half minute of a day reads 00:00.
  const std::int64_t minute = (ReadingOf(at).second + 30) / 60 % (24 * 60);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minute / 60),
                static_cast<int>(minute % 60));
  return text;
}

double DecimalHours(const LocalInstant& at) {
  // Not rounded, unlike ClockText: 05:20:30 stays about 5.3417.
  return static_cast<double>(ReadingOf(at).second) / 3600.0;
}

std::string IsoDate(const predict::CivilDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month + 1, date.day);
  return text;
}

std::string_view WeekdayName(const predict::CivilDate& date) {
  // Relies on WeekdayOfDays giving 0 for Sunday, the table's first entry.
  return kWeekdays[core::WeekdayOfDays(core::DaysFromCivil(date.year, date.month, date.day))];
}

}  // namespace solunex::output
