/*
 * Converts between UTC seconds and local calendar time, and supplies the current time. Two
 * file-wide values steer it: the current zone, used for parsing and the daylight query, and an
 * optional fixed time that replaces the system clock. ToLocalTime takes its zone as an argument
 * and touches neither.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/year_tables.h"

namespace solunex::platform {
namespace {

using core::CivilFromDays;
using core::DaysFromCivil;
using core::WeekdayOfDays;

// Filled by the first CurrentTimeZone call or by SetTimeZone; once it holds a zone, TZ is not read
// again.
std::optional<TimeZone> currentZone;
std::optional<std::int64_t> fixedNow;

}  // namespace

const TimeZone& CurrentTimeZone() {
  if (!currentZone) currentZone = ParseTimeZone(std::getenv("TZ"));
  return *currentZone;
}

void SetTimeZone(const TimeZone& zone) {
  currentZone = zone;
}

const std::string& ZoneWarning() {
  return CurrentTimeZone().Warning();
}

LocalTime ToLocalTime(std::int64_t secondsUtc, const TimeZone& zone) {
  const ZoneOffset offset = zone.OffsetAt(secondsUtc);
  const std::int64_t local = secondsUtc + offset.utcOffsetSeconds;
  LocalTime time;
  time.daylight = offset.daylight;
  std::int64_t days = local / 86400;
  std::int64_t rest = local % 86400;
  // Division truncates toward zero, so times before 1970 need a borrowed day: local -1 gives day
  // 0, rest -1, corrected to day -1 and 86399, which is 23:59:59 on 31 December 1969.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  CivilFromDays(days, time.year, time.month, time.day);
  time.hour = static_cast<int>(rest / 3600);
  time.minute = static_cast<int>(rest / 60 % 60);
  time.second = static_cast<int>(rest % 60);
  time.weekday = WeekdayOfDays(days);
  time.yearDay = static_cast<int>(days - DaysFromCivil(time.year, 0, 1));
  return time;
}

bool DaylightInForce(std::int64_t secondsUtc) {
  return CurrentTimeZone().OffsetAt(secondsUtc).daylight;
}

std::string DateText(const LocalTime& time) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %4d\n", kDays[time.weekday],
                kMonths[time.month], time.day, time.hour, time.minute, time.second, time.year);
  return text;
}

std::int64_t NowSeconds() {
  if (fixedNow) return *fixedNow;
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void SetFixedNow(std::optional<std::int64_t> secondsUtc) {
  fixedNow = secondsUtc;
}

void AdvanceFixedNow(std::int64_t seconds) {
  if (fixedNow) *fixedNow += seconds;
}

std::optional<std::int64_t> ParseLocalDateTime(std::string_view text) {
  int year, month, day, hour, minute, second = 0, consumed = 0;
  const std::string copy(text);
  // Each %n stores the characters read so far and does not count in fields. "2024-05-01T09:30"
  // gives 5 fields and consumed 16, its full length; with a trailing ":" consumed stays 16 against
  // a size of 17, and the text is refused.
  const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d%n:%2d%n", &year, &month, &day,
                                 &hour, &minute, &consumed, &second, &consumed);
  if (fields < 5 || consumed != static_cast<int>(copy.size())) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
      minute < 0 || second < 0)
    return std::nullopt;
  // DaysFromCivil counts months from 0, so the typed month passed unchanged means the following
  // one. 31 April lands on 1 May, which is not before firstOfNext, and is refused; leap years need
  // no separate test.
  const std::int64_t firstOfNext = DaysFromCivil(year, month, 1);
  if (DaysFromCivil(year, month - 1, day) >= firstOfNext) return std::nullopt;
  const std::int64_t local =
      DaysFromCivil(year, month - 1, day) * 86400 + hour * 3600 + minute * 60 + second;
  return CurrentTimeZone().InstantOfLocal(local);
}

}  // namespace solunex::platform
