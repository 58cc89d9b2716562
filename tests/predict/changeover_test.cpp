// Predictions over the days the clock changes, in the zone of the text program
// (EST5EDT through the ZoneRule interface). The tests hold whether the autumn change
// comes at 2:00 standard or at 2:00 daylight time: they ask the zone, not the rule's
// hour, where the change falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astronomy/four_days.h"
#include "core/chart_span.h"
#include "core/year_tables.h"
#include "predict/prediction.h"
#include "sample_places.h"

namespace solunex::predict::testing {
namespace {

// The astronomy's own search in a fixed clock and the day's search in its noon clock
// converge to 15 seconds each; an event found in both agrees within this.
constexpr double kSameEventSeconds = 60.0;

Place At(const char* name, std::int16_t packedLatitude, std::int16_t packedWestLongitude,
         const char* zone = "EST5EDT") {
  return {.name = name,
          .area = "",
          .latitude = DegreesOfPacked(packedLatitude),
          .longitude = -DegreesOfPacked(packedWestLongitude),
          .zone = ZoneNamed(zone),
          .tide = std::nullopt};
}

struct Case {
  Place place;
  CivilDate sunday;  // the change day, day 1 of the chart
  bool spring;
};

std::vector<Case> Changeovers() {
  const Place newLondon = At("New London", 4122, 7206);
  const Place greenwich = At("Greenwich", 4101, 7337);
  return {{newLondon, {1994, 3, 3}, true},   {newLondon, {1976, 9, 31}, false},
          {newLondon, {2030, 2, 10}, true},  {newLondon, {2027, 10, 7}, false},
          {newLondon, {2026, 2, 8}, true},   {newLondon, {2026, 10, 1}, false},
          {greenwich, {1994, 9, 30}, false}, {Hartford(), {2026, 10, 1}, false},
          // The change days of other rules and years, as python's zoneinfo lists them:
          // war time (1942, 1945), the emergency starts (1974, 1975), the rules of 1987
          // and 2007, and past the database's own table (2038, 2060, 2099).
          {Hartford(), {1942, 1, 9}, true},  {Hartford(), {1945, 8, 30}, false},
          {Hartford(), {1974, 0, 6}, true},  {Hartford(), {1975, 1, 23}, true},
          {Hartford(), {1987, 3, 5}, true},  {Hartford(), {2007, 2, 11}, true},
          {Hartford(), {2038, 2, 14}, true}, {Hartford(), {2038, 10, 7}, false},
          {Hartford(), {2060, 10, 7}, false}, {Hartford(), {2099, 2, 8}, true},
          // The southern hemisphere: autumn in April, spring in October.
          {At("Sydney", -3352, -15112, "Australia/Sydney"), {2026, 3, 5}, false},
          {At("Sydney", -3352, -15112, "Australia/Sydney"), {2026, 9, 4}, true}};
}

std::string Name(const Case& c) {
  return c.place.name + " " + std::to_string(c.sunday.year) + "-" +
         std::to_string(c.sunday.month + 1) + "-" + std::to_string(c.sunday.day);
}

Prediction PredictSunday(const Case& c) {
  return Predict(c.place, c.sunday, PlotMode::kInlandLegend, ScreenClass::kVga);
}

int LocalMinuteOfDay(const ColumnClock& clock) {
  return clock.hour * 60 + clock.minute;
}

// The change day's columns: 23 or 25 hours of them, all of its date, the clock going
// on 6 minutes a column but once, where it jumps an hour forward (spring) or back
// (autumn) in the small hours, and the daylight flag turns there.
TEST(Changeover, ColumnClocksOfTheChangeDay) {
  for (const Case& c : Changeovers()) {
    const Prediction p = PredictSunday(c);
    const std::int64_t start = p.dayStarts[1];
    const std::int64_t end = p.dayStarts[2];
    EXPECT_EQ(end - start, (c.spring ? 23 : 25) * 3600) << Name(c);
    ASSERT_EQ((start - p.chartStart) % core::kColumnSeconds, 0) << Name(c);
    const int first = static_cast<int>((start - p.chartStart) / core::kColumnSeconds) + 1;
    const int last = static_cast<int>((end - p.chartStart) / core::kColumnSeconds);
    EXPECT_EQ(LocalMinuteOfDay(p.clocks[first]), 0) << Name(c);
    EXPECT_EQ(LocalMinuteOfDay(p.clocks[last]), 23 * 60 + 54) << Name(c);
    int jumps = 0;
    for (int k = first; k <= last; ++k) {
      const ColumnClock& clock = p.clocks[static_cast<std::size_t>(k)];
      EXPECT_EQ(clock.day, c.sunday.day) << Name(c) << " column " << k;
      if (k == first) continue;
      const ColumnClock& before = p.clocks[static_cast<std::size_t>(k - 1)];
      const int step = LocalMinuteOfDay(clock) - LocalMinuteOfDay(before);
      if (step == 6) {
        EXPECT_EQ(clock.daylight, before.daylight) << Name(c) << " column " << k;
        continue;
      }
      ++jumps;
      EXPECT_EQ(step, c.spring ? 66 : -54) << Name(c) << " column " << k;
      EXPECT_GE(before.hour, 1) << Name(c);
      EXPECT_LE(before.hour, 2) << Name(c);
      EXPECT_EQ(clock.daylight, c.spring) << Name(c);
      EXPECT_EQ(before.daylight, !c.spring) << Name(c);
    }
    EXPECT_EQ(jumps, 1) << Name(c);
  }
}

// A zone without daylight time: every local day of the chart is 24 hours and its
// clock goes on 6 minutes a column throughout.
TEST(Changeover, AZoneWithoutDaylightTimeNeverJumps) {
  const Prediction p = Predict(At("Hartford", 4146, 7241, "UTC"), {2026, 2, 8},
                               PlotMode::kInlandLegend, ScreenClass::kVga);
  for (std::size_t d = 0; d < 4; ++d) EXPECT_EQ(p.dayStarts[d + 1] - p.dayStarts[d], 86400) << d;
  for (std::size_t k = 2; k < p.clocks.size(); ++k) {
    const int step = (LocalMinuteOfDay(p.clocks[k]) - LocalMinuteOfDay(p.clocks[k - 1]) + 1440) % 1440;
    EXPECT_EQ(step, 6) << k;
    EXPECT_FALSE(p.clocks[k].daylight) << k;
  }
}

// An event of the independent tiling: the window's days searched in Eastern Standard
// Time all through, whose windows (00:00 to 24:00 EST of each date) follow each other
// without gap or overlap.
struct ReferenceEvent {
  double instantUtc;
  int kind;  // 0 sunrise, 1 sunset, 2 moonrise, 3 moonset
};

const LocalEvent& EventOf(const DayLocalEvents& day, int kind) {
  switch (kind) {
    case 0:
      return day.sunrise;
    case 1:
      return day.sunset;
    case 2:
      return day.moonrise;
    default:
      return day.moonset;
  }
}

std::vector<ReferenceEvent> StandardTimeEvents(const Case& c) {
  core::Selection record;
  record.year = static_cast<std::int16_t>(c.sunday.year);
  record.month = static_cast<std::int16_t>(c.sunday.month);
  record.day = static_cast<std::int16_t>(c.sunday.day);
  record.latitude = PackedOfDegrees(c.place.latitude);
  record.longitude = PackedOfDegrees(-c.place.longitude);
  record.timeZone = 5;
  const astronomy::FourDayArguments arguments =
      astronomy::FourDayArgumentsOf(record, [](std::int64_t) { return 5.0; });
  std::vector<ReferenceEvent> events;
  const std::int64_t firstDay = core::DaysFromCivil(c.sunday.year, c.sunday.month, c.sunday.day) - 1;
  for (std::size_t k = 0; k < 4; ++k) {
    const astronomy::DayAstronomy day =
        astronomy::ComputeDay(arguments.observer, arguments.dayBases[k], 5.0);
    const double midnight = static_cast<double>((firstDay + static_cast<std::int64_t>(k)) * 86400 + 5 * 3600);
    const double times[4] = {day.events.sunrise, day.events.sunset, day.events.moonrise,
                             day.events.moonset};
    const bool found[4] = {astronomy::RiseFound(day.outcome.sun), astronomy::SetFound(day.outcome.sun),
                           astronomy::RiseFound(day.outcome.moon),
                           astronomy::SetFound(day.outcome.moon)};
    for (int kind = 0; kind < 4; ++kind)
      if (found[kind]) events.push_back({midnight + times[kind] * 3600.0, kind});
  }
  return events;
}

// Over the span both cover, every event of the standard-time tiling is the event of
// exactly one local day, the day whose span holds it, and no day has an event the
// tiling lacks; each is read in the offset in force at its instant.
TEST(Changeover, EveryEventOnceInTheDayThatHoldsItInTheOffsetThere) {
  for (const Case& c : Changeovers()) {
    // The tiling searches the place's days in Eastern Standard Time, which finds its
    // events only for places of the Americas' side of the world.
    if (c.place.longitude > 0.0) continue;
    const Prediction p = PredictSunday(c);
    const std::int64_t firstDay =
        core::DaysFromCivil(c.sunday.year, c.sunday.month, c.sunday.day) - 1;
    const double from = std::max<double>(p.dayStarts[0], static_cast<double>(firstDay * 86400 + 5 * 3600));
    const double to = std::min<double>(p.dayStarts[4], static_cast<double>((firstDay + 4) * 86400 + 5 * 3600));
    const std::vector<ReferenceEvent> reference = StandardTimeEvents(c);
    for (const ReferenceEvent& r : reference) {
      if (r.instantUtc < from || r.instantUtc >= to) continue;
      int matches = 0;
      for (int d = 0; d < 4; ++d) {
        const LocalEvent& e = EventOf(p.localEvents[static_cast<std::size_t>(d)], r.kind);
        if (!e.found || std::abs(e.instantUtc - r.instantUtc) > kSameEventSeconds) continue;
        ++matches;
        EXPECT_LE(p.dayStarts[static_cast<std::size_t>(d)], e.instantUtc) << Name(c);
        EXPECT_LT(e.instantUtc, p.dayStarts[static_cast<std::size_t>(d) + 1]) << Name(c);
      }
      EXPECT_EQ(matches, 1) << Name(c) << " kind " << r.kind << " at " << r.instantUtc;
    }
    for (int d = 0; d < 4; ++d) {
      for (int kind = 0; kind < 4; ++kind) {
        const LocalEvent& e = EventOf(p.localEvents[static_cast<std::size_t>(d)], kind);
        if (!e.found || e.instantUtc < from || e.instantUtc >= to) continue;
        bool inReference = false;
        for (const ReferenceEvent& r : reference)
          inReference |= r.kind == kind && std::abs(e.instantUtc - r.instantUtc) <= kSameEventSeconds;
        EXPECT_TRUE(inReference) << Name(c) << " day " << d << " kind " << kind;
        // The reading of the zone at the instant, to the minute.
        const auto second = static_cast<std::int64_t>(std::floor(e.instantUtc));
        EXPECT_EQ(e.utcOffsetSeconds, c.place.zone->UtcOffsetSeconds(second)) << Name(c);
        const ColumnClock local = LocalClockAt(*c.place.zone, second);
        const double reading = local.hour + local.minute / 60.0 + static_cast<double>((second % 60 + 60) % 60) / 3600.0;
        EXPECT_NEAR(e.clockHours, reading, 1.0 / 3600.0) << Name(c) << " day " << d << " kind " << kind;
        int year, month, day;
        core::CivilFromDays(firstDay + d, year, month, day);
        EXPECT_EQ(local.day, day) << Name(c) << " day " << d << " kind " << kind;
      }
    }
  }
}


// The four faults of one clock for a whole day, at New London: each Moon event now on
// its day once, in the offset of its instant. Expected times are an independent
// almanac's; the budget of 3 minutes holds the search's Moon shift of up to 2 minutes.
TEST(Changeover, TheMoonEventsTheDaysOneClockGotWrong) {
  constexpr double kBudgetHours = 3.0 / 60.0;
  struct Fault {
    CivilDate sunday;
    int day;  // 0 the Saturday, 1 the Sunday
    bool rise;
    double clockHours;  // < 0: none on that day
    std::int32_t offset;
  };
  const Fault faults[] = {
      {{1994, 3, 3}, 1, true, 1 + 16 / 60.0, -5 * 3600},    // was 02:14, an hour late
      {{1976, 9, 31}, 1, false, 1 + 13 / 60.0, -4 * 3600},  // was 00:15, an hour early
      {{2030, 2, 10}, 0, false, 23 + 29 / 60.0, -5 * 3600}, // Saturday's moonset ...
      {{2030, 2, 10}, 1, false, -1.0, 0},                   // ... not again on Sunday
      {{2027, 10, 7}, 1, false, 0 + 42 / 60.0, -4 * 3600},  // was missing
  };
  const Place newLondon = At("New London", 4122, 7206);
  for (const Fault& f : faults) {
    const Prediction p = Predict(newLondon, f.sunday, PlotMode::kInlandLegend, ScreenClass::kVga);
    const DayLocalEvents& day = p.localEvents[static_cast<std::size_t>(f.day)];
    const LocalEvent& e = f.rise ? day.moonrise : day.moonset;
    const std::string where = std::to_string(f.sunday.year) + " day " + std::to_string(f.day);
    // The day's flags say what it shows: "holds no set" exactly when it shows none.
    const std::int16_t noneBit = f.rise ? astronomy::kRiseNotConverged : astronomy::kSetNotConverged;
    const astronomy::DaySearchOutcome shown =
        OutcomeAsPlaced(p.fourDays.outcomes[static_cast<std::size_t>(f.day)], day);
    EXPECT_EQ((shown.moon & noneBit) != 0, f.clockHours < 0) << where << ": " << shown.moon;
    if (f.clockHours < 0) {
      EXPECT_FALSE(e.found) << where << ": " << e.clockHours;
      continue;
    }
    ASSERT_TRUE(e.found) << where;
    EXPECT_NEAR(e.clockHours, f.clockHours, kBudgetHours) << where;
    EXPECT_EQ(e.utcOffsetSeconds, f.offset) << where;
  }
}

// The first column at or after an instant.
int ColumnAtOrAfter(const Prediction& p, double instantUtc) {
  return 1 + static_cast<int>(std::ceil((instantUtc - static_cast<double>(p.chartStart)) /
                                        core::kColumnSeconds));
}

// The sweep by instants: each Moon and Sun event inside the swept columns gives exactly
// one bump of its factor, at the column where the body's instant is passed (a rise at
// the first column at or after it, a set at the first column after it), and no bump
// lies elsewhere, save the closing ones at the window's edges. A clock hour repeated
// or skipped adds and loses none.
TEST(Changeover, TheSweepBumpsOncePerEventWhereItsInstantFalls) {
  for (const Case& c : Changeovers()) {
    const Prediction p = PredictSunday(c);
    struct Expected {
      Factor factor;
      int kind;
      bool rise;
    };
    const Expected kinds[] = {{Factor::kSunrise, 0, true},
                              {Factor::kSunset, 1, false},
                              {Factor::kMoonrise, 2, true},
                              {Factor::kMoonset, 3, false}};
    for (const Expected& x : kinds) {
      std::vector<int> expected;
      for (const DayLocalEvents& day : p.localEvents) {
        const LocalEvent& e = EventOf(day, x.kind);
        if (!e.found) continue;
        // A set exactly on a column instant still counts as up there.
        const int column = x.rise ? ColumnAtOrAfter(p, e.instantUtc)
                                  : ColumnAtOrAfter(p, std::nextafter(e.instantUtc, 1e300));
        if (column > core::kFirstSweptColumn && column < core::kLastSweptColumn)
          expected.push_back(column);
      }
      std::vector<int> centres;
      for (const Bump& bump : p.bumps)
        if (bump.factor == x.factor && bump.centre > core::kFirstSweptColumn &&
            bump.centre < core::kLastSweptColumn)
          centres.push_back(bump.centre);
      std::sort(centres.begin(), centres.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(centres, expected) << Name(c) << " kind " << x.kind;
    }
  }
}

}  // namespace
}  // namespace solunex::predict::testing
