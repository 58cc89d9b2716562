// Hand-made calendar rows for the writers' tests: three summer days of a coastal place
// on Eastern Daylight Time and the autumn changeover day of 2026 (1 November, 25 hours:
// the clock goes back from 02:00 EDT to 01:00 EST at 06:00 UTC), with a period in each
// of the two 01:30s. The values are chosen, not computed: the writers only place them.
#pragma once

#include <memory>
#include <vector>

#include "core/year_tables.h"
#include "predict/calendar.h"
#include "predict/place.h"

namespace solunex::output::fixture {

using namespace predict;

constexpr std::int32_t kEdt = -4 * 3600;
constexpr std::int32_t kEst = -5 * 3600;

// The instant whose clock under the offset reads the date and time.
inline LocalInstant At(int year, int month, int day, int hour, int minute, std::int32_t offset) {
  return {core::DaysFromCivil(year, month - 1, day) * 86400 + hour * 3600 + minute * 60 - offset,
          offset};
}

// A period of an hour each side of its centre (two for a major).
inline CalendarPeriod Period(PeriodKind kind, const LocalInstant& centre) {
  const bool major = kind == PeriodKind::kMajorOverhead || kind == PeriodKind::kMajorUnderfoot;
  const std::int64_t half = major ? 3600 : 1800;
  return {kind, centre, {centre.utc - half, centre.utcOffset}, {centre.utc + half, centre.utcOffset}};
}

class EasternRule final : public ZoneRule {
 public:
  std::int32_t UtcOffsetSeconds(std::int64_t instantUtc) const override {
    // Daylight time from 8 March to 1 November 2026, 06:00 UTC (the only year used).
    return instantUtc >= 1772953200 && instantUtc < 1793512800 ? kEdt : kEst;
  }
  std::int32_t StandardOffsetSeconds(std::int64_t) const override { return kEst; }
};

inline Place OldMystic() {
  Place place;
  place.name = "Old Mystic";
  place.area = "Mystic River, Northern Shores";
  place.latitude = 41.3833;
  place.longitude = -71.9667;
  place.zone = std::make_shared<EasternRule>();
  place.tide = TideSource{};
  return place;
}

inline CalendarDay SummerDay(int day, int shiftMinutes, DayRating rating, double score) {
  const auto t = [&](int hour, int minute) {
    return At(2026, 7, day, hour, minute + shiftMinutes, kEdt);
  };
  CalendarDay row;
  row.date = {2026, 6, day};
  row.dayStart = At(2026, 7, day, 0, 0, kEdt);
  row.dayEnd = At(2026, 7, day + 1, 0, 0, kEdt);
  row.sunrise = t(5, 21);
  row.sunset = t(20, 27);
  row.civilDawn = t(4, 48);
  row.civilDusk = t(21, 0);
  row.moonrise = t(19, 2);
  row.moonset = t(4, 12);
  row.majors = {Period(PeriodKind::kMajorOverhead, t(11, 40)),
                Period(PeriodKind::kMajorUnderfoot, t(23, 10))};
  row.minors = {Period(PeriodKind::kMinorMoonset, t(4, 12)),
                Period(PeriodKind::kMinorMoonrise, t(19, 2))};
  row.phase = day == 1 ? MoonPhase::kWaxingGibbous : MoonPhase::kFull;
  row.illumination = 90.0 + day;
  row.tides = {{t(3, 10), true, 3.12}, {t(9, 25), false, 0.21}, {t(15, 40), true, 2.95},
               {t(21, 50), false, 0.33}};
  row.bestTimes = {{t(11, 30), 0.91}, {t(19, 5), 0.74}, {t(4, 20), 0.52}};
  row.rating = rating;
  row.ratingScore = score;
  return row;
}

// 1 November 2026: a major at 01:30 EDT (05:30 UTC), a minor at 01:30 EST (06:30 UTC);
// no moonrise that day.
inline CalendarDay ChangeoverDay() {
  CalendarDay row;
  row.date = {2026, 10, 1};
  row.dayStart = At(2026, 11, 1, 0, 0, kEdt);
  row.dayEnd = At(2026, 11, 2, 0, 0, kEst);
  row.sunrise = At(2026, 11, 1, 6, 23, kEst);
  row.sunset = At(2026, 11, 1, 16, 39, kEst);
  row.civilDawn = At(2026, 11, 1, 5, 54, kEst);
  row.civilDusk = At(2026, 11, 1, 17, 8, kEst);
  row.moonset = At(2026, 11, 1, 14, 2, kEst);
  row.majors = {Period(PeriodKind::kMajorOverhead, At(2026, 11, 1, 1, 30, kEdt)),
                Period(PeriodKind::kMajorUnderfoot, At(2026, 11, 1, 13, 58, kEst))};
  row.minors = {Period(PeriodKind::kMinorMoonset, At(2026, 11, 1, 1, 30, kEst))};
  row.phase = MoonPhase::kLastQuarter;
  row.illumination = 50.0;
  row.bestTimes = {{At(2026, 11, 1, 6, 40, kEst), 0.66}};
  row.rating = DayRating::kFair;
  row.ratingScore = 0.35;
  return row;
}

inline std::vector<CalendarDay> Days() {
  return {SummerDay(1, 0, DayRating::kGood, 0.61), SummerDay(2, 20, DayRating::kBest, 0.83),
          SummerDay(3, 40, DayRating::kPoor, 0.12), ChangeoverDay()};
}

}  // namespace solunex::output::fixture
