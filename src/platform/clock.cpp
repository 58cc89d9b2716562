#include "platform/clock.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/year_tables.h"

namespace solunex::platform {
namespace {

using core::CivilFromDays;
using core::DaysFromCivil;
using core::WeekdayOfDays;

std::optional<TimeZoneRule> currentRule;
std::optional<std::int64_t> fixedNow;

bool ThreeLetters(std::string_view text, std::size_t at) {
  if (text.size() < at + 3) return false;
  for (std::size_t i = at; i < at + 3; ++i)
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

constexpr int kJanuary = 0, kFebruary = 1, kMarch = 2, kApril = 3, kOctober = 9, kNovember = 10;
constexpr int kSwitchSeconds = 2 * 3600;  // 2:00 local standard time

enum class Week { kFirst, kSecond, kLast };

// Day of the month of the first, second or last Sunday of a month.
int SundayOf(int year, int month, Week week) {
  const int firstDay = week == Week::kLast     ? core::MonthLength(year, month) - 6
                       : week == Week::kSecond ? 8
                                               : 1;
  const int weekday = WeekdayOfDays(DaysFromCivil(year, month, firstDay));  // 0 = Sunday
  return firstDay + (7 - weekday) % 7;
}

struct MonthDay {
  int month;  // 0 = January
  int day;
};

// The day daylight time starts and the day it ends, each at 2:00 local standard time.
struct DaylightSpan {
  MonthDay first;
  MonthDay last;
};

// The United States rule of a year; nothing before 1967.
std::optional<DaylightSpan> DaylightSpanOf(int year) {
  if (year < 1967) return std::nullopt;
  const MonthDay lastOfOctober{kOctober, SundayOf(year, kOctober, Week::kLast)};
  if (year == 1974) return DaylightSpan{{kJanuary, 6}, lastOfOctober};
  if (year == 1975) return DaylightSpan{{kFebruary, 23}, lastOfOctober};
  if (year <= 1986)
    return DaylightSpan{{kApril, SundayOf(year, kApril, Week::kLast)}, lastOfOctober};
  if (year <= 2006)
    return DaylightSpan{{kApril, SundayOf(year, kApril, Week::kFirst)}, lastOfOctober};
  return DaylightSpan{{kMarch, SundayOf(year, kMarch, Week::kSecond)},
                      {kNovember, SundayOf(year, kNovember, Week::kFirst)}};
}

}  // namespace

TimeZoneRule ParseTimeZone(const char* text) {
  if (text == nullptr) return TimeZoneRule{};
  const std::string_view tz(text);
  if (!ThreeLetters(tz, 0)) return TimeZoneRule{};
  std::size_t at = 3;
  int sign = 1;
  if (at < tz.size() && (tz[at] == '+' || tz[at] == '-')) sign = tz[at++] == '-' ? -1 : 1;
  const std::size_t digitsStart = at;
  int hours = 0;
  while (at < tz.size() && std::isdigit(static_cast<unsigned char>(tz[at])) && at - digitsStart < 2)
    hours = hours * 10 + (tz[at++] - '0');
  if (at == digitsStart || hours > 24) return TimeZoneRule{};
  TimeZoneRule rule;
  rule.standardName = std::string(tz.substr(0, 3));
  rule.hoursWest = sign * hours;
  if (at == tz.size()) {
    rule.daylightName.clear();
    rule.hasDaylight = false;
    return rule;
  }
  if (tz.size() != at + 3 || !ThreeLetters(tz, at)) return TimeZoneRule{};
  rule.daylightName = std::string(tz.substr(at, 3));
  rule.hasDaylight = true;
  return rule;
}

const TimeZoneRule& CurrentTimeZone() {
  if (!currentRule) currentRule = ParseTimeZone(std::getenv("TZ"));
  return *currentRule;
}

void SetTimeZone(const TimeZoneRule& rule) {
  currentRule = rule;
}

std::optional<DaylightSeconds> DaylightSecondsOf(int year, const TimeZoneRule& rule) {
  if (!rule.hasDaylight) return std::nullopt;
  const std::optional<DaylightSpan> span = DaylightSpanOf(year);
  if (!span) return std::nullopt;
  return DaylightSeconds{
      DaysFromCivil(year, span->first.month, span->first.day) * 86400 + kSwitchSeconds,
      DaysFromCivil(year, span->last.month, span->last.day) * 86400 + kSwitchSeconds};
}

bool DaylightAtStandardTime(std::int64_t localStandardSeconds, const TimeZoneRule& rule) {
  if (!rule.hasDaylight) return false;
  const std::int64_t days = localStandardSeconds / 86400 - (localStandardSeconds % 86400 < 0);
  int year, month, day;
  CivilFromDays(days, year, month, day);
  const std::optional<DaylightSeconds> span = DaylightSecondsOf(year, rule);
  return span && localStandardSeconds >= span->start && localStandardSeconds < span->end;
}

LocalTime ToLocalTime(std::int64_t secondsUtc, const TimeZoneRule& rule) {
  std::int64_t local = secondsUtc - static_cast<std::int64_t>(rule.hoursWest) * 3600;
  LocalTime time;
  time.daylight = DaylightAtStandardTime(local, rule);
  if (time.daylight) local += 3600;
  std::int64_t days = local / 86400;
  std::int64_t rest = local % 86400;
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
  return ToLocalTime(secondsUtc, CurrentTimeZone()).daylight;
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
  const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d%n:%2d%n", &year, &month, &day,
                                 &hour, &minute, &consumed, &second, &consumed);
  if (fields < 5 || consumed != static_cast<int>(copy.size())) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
      minute < 0 || second < 0)
    return std::nullopt;
  const std::int64_t firstOfNext = DaysFromCivil(year, month, 1);
  if (DaysFromCivil(year, month - 1, day) >= firstOfNext) return std::nullopt;
  const TimeZoneRule& rule = CurrentTimeZone();
  const std::int64_t localStandard =
      DaysFromCivil(year, month - 1, day) * 86400 + hour * 3600 + minute * 60 + second;
  // Local clock time: during daylight time the clock runs an hour ahead of standard.
  std::int64_t standard = localStandard;
  if (DaylightAtStandardTime(localStandard - 3600, rule)) standard -= 3600;
  return standard + static_cast<std::int64_t>(rule.hoursWest) * 3600;
}

}  // namespace solunex::platform
