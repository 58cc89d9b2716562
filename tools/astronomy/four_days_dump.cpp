// Prints the four-day astronomy of every date of a year at a few places, to full double
// precision, so that two builds can be compared (compare_four_days.py): one line per
// place, date and day of the four, with the day's events, outcomes, zone, illumination
// and nearness. Usage: four_days_dump YEAR
//
// four_days_dump --utc YEAR prints instead each local day of the year at each place, in
// the place's standard time all year, with its events as UTC instants (seconds since
// 1970, "-" for an event the search did not find) and its search outcomes: one line per
// place and day, "place date zoneHours sunrise sunset moonrise moonset sunOutcome
// moonOutcome", for a cross-check against another ephemeris.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astronomy/four_days.h"
#include "core/chart_span.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "platform/clock.h"

namespace {

using namespace solunex;

struct Place {
  const char* name;
  std::int16_t latitude;   // packed, north positive
  std::int16_t longitude;  // packed, west positive
  std::int16_t timeZone;   // hours west
  bool tableLatitude;      // within the tables' 41 to 42 degrees north, US daylight rule
};

constexpr Place kPlaces[] = {
    {"Hartford", 4146, 7241, 5, true},     {"New-London", 4121, 7205, 5, true},
    {"Greenwich", 4101, 7338, 5, true},    {"Salisbury", 4159, 7325, 5, true},
    {"Equator", 0, 7800, 5, false},        {"London", 5130, 0, 0, false},
    {"Reykjavik", 6408, 2156, 1, false},   {"Anchorage", 6113, 14954, 9, false},
    {"Sydney", -3352, -15112, -10, false}, {"Santiago", -3327, 7040, 4, false},
    {"S50", -5000, 7000, 5, false},        {"S40", -4000, -17500, -12, false},
    {"S30", -3000, -3000, -2, false},      {"S20", -2000, 4500, 3, false},
    {"S10", -1000, -12000, -8, false},     {"N10", 1000, 9000, 6, false},
    {"N20", 2000, -8000, -5, false},       {"N30", 3000, -3500, -2, false},
    {"N40", 4000, 10500, 7, false},        {"N50", 5000, -14000, -9, false},
    {"N55", 5500, 3000, 2, false},         {"N60", 6000, -2500, -2, false},
};

bool NoDaylight(std::int64_t) {
  return false;
}

constexpr std::int16_t kRiseMissing = astronomy::kRiseNotConverged | astronomy::kNeverRises |
                                      astronomy::kNeverSetsOrUndefined;
constexpr std::int16_t kSetMissing = astronomy::kSetNotConverged | astronomy::kNeverRises |
                                     astronomy::kNeverSetsOrUndefined;

// An event at `hours` of the local day that begins at `midnightUtc`, as seconds since
// 1970, or "-" where `outcome` has one of the `missing` bits.
void PrintInstant(std::int64_t midnightUtc, double hours, std::int16_t outcome,
                  std::int16_t missing) {
  if ((outcome & missing) != 0) {
    std::printf(" -");
  } else {
    std::printf(" %.3f", static_cast<double>(midnightUtc) + hours * 3600.0);
  }
}

// Every local day of the year at every place, in standard time, as UTC instants.
void PrintUtcDays(int year) {
  const std::int64_t first = core::DaysFromCivil(year, 0, 1);
  const int days = 365 + core::LeapYear(year);
  for (const Place& place : kPlaces) {
    const core::Selection where = [&place] {
      core::Selection s;
      s.latitude = place.latitude;
      s.longitude = place.longitude;
      return s;
    }();
    const astronomy::Observer observer = astronomy::ObserverOf(where);
    const double zoneHours = place.timeZone;
    for (int n = 0; n < days; ++n) {
      int y = 0, month = 0, day = 0;
      core::CivilFromDays(first + n, y, month, day);
      // 14h24 UT of the day's date, as the four-day driver takes it (ComputeDay moves it
      // into the day of a zone far east).
      const astronomy::DayNumber dayBase =
          astronomy::DayNumberFromDate(static_cast<std::int16_t>(month + 1), day,
                                       static_cast<std::int16_t>(year)) +
          0.6;
      const astronomy::DayAstronomy r = astronomy::ComputeDay(observer, dayBase, zoneHours);
      const std::int64_t midnightUtc =
          (first + n) * 86400 + static_cast<std::int64_t>(zoneHours * 3600.0);
      std::printf("%s %04d-%02d-%02d %.1f", place.name, year, month + 1, day, zoneHours);
      PrintInstant(midnightUtc, r.events.sunrise, r.outcome.sun, kRiseMissing);
      PrintInstant(midnightUtc, r.events.sunset, r.outcome.sun, kSetMissing);
      PrintInstant(midnightUtc, r.events.moonrise, r.outcome.moon, kRiseMissing);
      PrintInstant(midnightUtc, r.events.moonset, r.outcome.moon, kSetMissing);
      std::printf(" %d %d\n", r.outcome.sun, r.outcome.moon);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool utc = argc == 3 && std::strcmp(argv[1], "--utc") == 0;
  if (argc != 2 && !utc) {
    std::fprintf(stderr, "usage: four_days_dump [--utc] YEAR\n");
    return 2;
  }
  const char* yearText = argv[argc - 1];
  const int year = std::atoi(yearText);
  if (year < core::kFirstPredictionYear || year > core::kLastPredictionYear) {
    std::fprintf(stderr, "four_days_dump: year %s out of range\n", yearText);
    return 2;
  }
  if (utc) {
    PrintUtcDays(year);
    return 0;
  }
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  const std::int64_t first = core::DaysFromCivil(year, 0, 1);
  const int days = 365 + core::LeapYear(year);
  for (const Place& place : kPlaces) {
    for (int n = 0; n < days; ++n) {
      int y = 0, month = 0, day = 0;
      core::CivilFromDays(first + n, y, month, day);
      core::Selection s;
      s.year = static_cast<std::int16_t>(year);
      s.month = static_cast<std::int16_t>(month);
      s.day = static_cast<std::int16_t>(day);
      s.latitude = place.latitude;
      s.longitude = place.longitude;
      s.timeZone = place.timeZone;
      const astronomy::FourDays r = astronomy::ComputeFourDays(
          s, core::ChartStartInstant(year, month, day, place.timeZone),
          place.tableLatitude ? &platform::DaylightInForce : &NoDaylight);
      for (std::size_t k = 0; k < 4; ++k) {
        const core::DayEvents& e = r.events[k];
        std::printf("%s %d %04d-%02d-%02d %zu %.17g %.17g %.17g %.17g %d %d %.1f %.9g %.9g\n",
                    place.name, place.tableLatitude ? 1 : 0, year, month + 1, day, k, e.sunrise,
                    e.sunset, e.moonrise, e.moonset, r.outcomes[k].sun, r.outcomes[k].moon,
                    r.outcomes[k].zoneHours, r.illumination[k], r.nearness[k]);
      }
    }
  }
  return 0;
}
