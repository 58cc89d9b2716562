// The planning calendar's rows: made in one run or in pieces, they are the same; their
// events are the predictions'; twilight, the Moon's transits and its phases agree with
// an independent ephemeris; a changeover day keeps each period in its own offset; and
// the day rating's levels stay balanced in a year other than the one that set them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/chart_span.h"
#include "core/year_tables.h"
#include "predict/calendar.h"
#include "sample_places.h"

namespace solunex::predict::testing {
namespace {

// Reference values from astronomy-engine, printed by
//   NODE_PATH=/tmp/ae/node_modules node tools/predict/calendar_reference.js
// at Hartford (41 46 N, 72 41 W), seconds since 1970 UTC.
struct TwilightCase {
  CivilDate date;
  std::int64_t dawn;
  std::int64_t dusk;
};
constexpr std::array<TwilightCase, 4> kTwilight{{
    {{2026, 5, 1}, 1780303500, 1780361560},
    {{2026, 5, 21}, 1782031310, 1782090201},
    {{2026, 6, 15}, 1784105769, 1784163411},
    {{2026, 7, 1}, 1785575609, 1785631195},
}};
struct TransitCase {
  CivilDate date;  // the reference's first transits at or after 04:00 UTC of the date
  std::int64_t upper;
  std::int64_t lower;
};
constexpr std::array<TransitCase, 4> kTransits{{
    {{2026, 5, 3}, 1780470580, 1780515268},
    {{2026, 5, 10}, 1781094496, 1781139169},
    {{2026, 6, 7}, 1783419772, 1783464357},
    {{2026, 6, 20}, 1784585468, 1784540964},
}};
struct QuarterCase {
  int quarter;  // 0 new, 1 first quarter, 2 full, 3 last quarter
  std::int64_t at;
};
constexpr std::array<QuarterCase, 5> kQuarters{{
    {0, 1784022244},
    {1, 1784631971},
    {2, 1785335779},
    {3, 1785982919},
    {0, 1786556231},
}};

// The search converges to 15 seconds and the astronomy's Sun is good to a few seconds
// of arc; the rows keep whole seconds (measured: within 1 second).
constexpr std::int64_t kTwilightBudgetSeconds = 20;
// A transit is solved to a tenth of a second from the astronomy's Moon (good to a few
// tens of seconds of arc, two seconds of time), then given to the minute (30 seconds).
constexpr std::int64_t kTransitBudgetSeconds = 35;

const Place& HartfordPlace() {
  static const Place place = Hartford();
  return place;
}

std::int64_t Floor(double instant) {
  return static_cast<std::int64_t>(std::floor(instant));
}

std::optional<std::int64_t> InstantOf(const std::optional<LocalInstant>& t) {
  if (!t) return std::nullopt;
  return t->utc;
}

std::optional<std::int64_t> InstantOf(const LocalEvent& event) {
  if (!event.found) return std::nullopt;
  return Floor(event.instantUtc);
}

TEST(CalendarRows, AreTheSameInOneRunAndInPiecesAcrossAYearEnd) {
  for (const Place& place : {Hartford(), Bridgeport()}) {
    const std::vector<CalendarDay> whole = CalendarDays(place, {2026, 11, 20}, 24);
    std::vector<CalendarDay> pieces = CalendarDays(place, {2026, 11, 20}, 9);
    for (const CalendarDay& day : CalendarDays(place, {2026, 11, 29}, 15)) pieces.push_back(day);
    ASSERT_EQ(whole.size(), pieces.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
      EXPECT_EQ(whole[i], pieces[i]) << place.name << " row " << i;
    EXPECT_EQ(whole.back().date, (CivilDate{2027, 0, 12}));
  }
}

TEST(CalendarRows, TakeTheirEventsTidesAndSpanFromThePredictionOfTheirDate) {
  for (const Place& place : {Hartford(), Bridgeport()}) {
    const CivilDate first{2026, 2, 5};  // across the spring change
    const std::vector<CalendarDay> rows = CalendarDays(place, first, 6);
    CivilDate date = first;
    for (const CalendarDay& row : rows) {
      const Prediction p = Predict(place, date, CalendarPlotMode(place), kCalendarScreen);
      EXPECT_EQ(row.date, date);
      EXPECT_EQ(row.dayStart.utc, p.dayStarts[1]);
      EXPECT_EQ(row.dayEnd.utc, p.dayStarts[2]);
      const DayLocalEvents& e = p.localEvents[1];
      EXPECT_EQ(InstantOf(row.sunrise), InstantOf(e.sunrise));
      EXPECT_EQ(InstantOf(row.sunset), InstantOf(e.sunset));
      EXPECT_EQ(InstantOf(row.moonrise), InstantOf(e.moonrise));
      EXPECT_EQ(InstantOf(row.moonset), InstantOf(e.moonset));
      if (row.sunrise) {
        EXPECT_EQ(row.sunrise->utcOffset, e.sunrise.utcOffsetSeconds);
      }
      // The tide's turns within the day, heights at the station.
      std::size_t turns = 0;
      for (const tides::TideTurn& turn : p.tide.turns) {
        const std::int64_t at = core::ColumnInstant(p.chartStart, turn.column);
        if (at < row.dayStart.utc || at >= row.dayEnd.utc) continue;
        ASSERT_LT(turns, row.tides.size());
        EXPECT_EQ(row.tides[turns].at.utc, at);
        EXPECT_EQ(row.tides[turns].high, turn.high);
        EXPECT_FLOAT_EQ(static_cast<float>(row.tides[turns].heightFeet),
                        turn.height * static_cast<float>(place.tide->heightPercent) / 100.0f);
        ++turns;
      }
      EXPECT_EQ(turns, row.tides.size());
      if (IsTideStation(place)) {
        EXPECT_GE(row.tides.size(), 3u) << "a day has 3 or 4 turns";
      }
      date = core::NextDay(date);
    }
  }
}

TEST(CalendarRows, HoldOnlyPeriodsAndBestTimesOfTheirDayInOrder) {
  for (const CalendarDay& row : CalendarDays(Bridgeport(), {2026, 6, 1}, 31)) {
    for (const std::vector<CalendarPeriod>* periods : {&row.majors, &row.minors}) {
      for (std::size_t i = 0; i < periods->size(); ++i) {
        const CalendarPeriod& p = (*periods)[i];
        EXPECT_GE(p.centre.utc, row.dayStart.utc);
        EXPECT_LT(p.centre.utc, row.dayEnd.utc);
        EXPECT_LT(p.start.utc, p.centre.utc);
        EXPECT_LT(p.centre.utc, p.end.utc);
        // The curve's Moon periods reach 8 columns before their centre, 7 after it.
        EXPECT_EQ(p.centre.utc - p.start.utc, kMoonBumpBefore * core::kColumnSeconds);
        EXPECT_EQ(p.end.utc - p.centre.utc, (kMoonBumpAfter + 1) * core::kColumnSeconds);
        if (i > 0) {
          EXPECT_LT((*periods)[i - 1].centre.utc, p.centre.utc);
        }
      }
    }
    // A day holds one or two transits of each kind, and a minor period for each of its
    // moonrise and moonset.
    EXPECT_GE(row.majors.size(), 1u);
    EXPECT_LE(row.majors.size(), 3u);
    EXPECT_EQ(row.minors.size(), (row.moonrise ? 1u : 0u) + (row.moonset ? 1u : 0u));
    EXPECT_GE(row.bestTimes.size(), 1u);
    EXPECT_LE(row.bestTimes.size(), 3u);
    for (std::size_t i = 0; i < row.bestTimes.size(); ++i) {
      EXPECT_GE(row.bestTimes[i].at.utc, row.dayStart.utc);
      EXPECT_LT(row.bestTimes[i].at.utc, row.dayEnd.utc);
      EXPECT_LE(row.bestTimes[i].value, 2.0 * row.ratingScore) << "highest below 2 x score";
      if (i > 0) {
        EXPECT_GE(row.bestTimes[i - 1].value, row.bestTimes[i].value);
      }
    }
  }
}

TEST(CalendarTwilight, CivilDawnAndDuskAgreeWithTheEphemerisAndLieAboutHalfAnHourOut) {
  for (const TwilightCase& c : kTwilight) {
    const CalendarDay row = CalendarDays(HartfordPlace(), c.date, 1).front();
    ASSERT_TRUE(row.civilDawn && row.civilDusk && row.sunrise && row.sunset);
    EXPECT_NEAR(row.civilDawn->utc, c.dawn, kTwilightBudgetSeconds) << c.date.month << " " << c.date.day;
    EXPECT_NEAR(row.civilDusk->utc, c.dusk, kTwilightBudgetSeconds) << c.date.month << " " << c.date.day;
    // At 41 N in summer civil twilight lasts 25 to 40 minutes.
    for (const std::int64_t minutes : {(row.sunrise->utc - row.civilDawn->utc) / 60,
                                       (row.civilDusk->utc - row.sunset->utc) / 60}) {
      EXPECT_GE(minutes, 25);
      EXPECT_LE(minutes, 40);
    }
    EXPECT_EQ(row.civilDawn->utcOffset, -4 * 3600);
  }
}

TEST(CalendarPeriods, MajorsCentreOnTheEphemerisTransitsToTheMinute) {
  for (const TransitCase& c : kTransits) {
    // The reference transits lie within a day and a half of the date's start.
    std::vector<CalendarPeriod> majors;
    for (const CalendarDay& row : CalendarDays(HartfordPlace(), c.date, 3))
      majors.insert(majors.end(), row.majors.begin(), row.majors.end());
    for (const auto& [kind, expected] : {std::pair{PeriodKind::kMajorOverhead, c.upper},
                                         std::pair{PeriodKind::kMajorUnderfoot, c.lower}}) {
      std::int64_t nearest = -1;
      for (const CalendarPeriod& p : majors)
        if (p.kind == kind && (nearest < 0 || std::llabs(p.centre.utc - expected) <
                                                  std::llabs(nearest - expected)))
          nearest = p.centre.utc;
      EXPECT_EQ(nearest % 60, 0) << "centred to the minute";
      EXPECT_NEAR(nearest, expected, kTransitBudgetSeconds)
          << c.date.month << " " << c.date.day << (kind == PeriodKind::kMajorOverhead ? " upper" : " lower");
    }
  }
}

TEST(CalendarMoon, PhasesFollowTheEphemerisQuartersThroughALunation) {
  // 14 July 2026 (new Moon) to 12 August (the next new Moon).
  const std::vector<CalendarDay> rows = CalendarDays(HartfordPlace(), {2026, 6, 14}, 30);
  constexpr std::array<MoonPhase, 4> kPrincipal{MoonPhase::kNew, MoonPhase::kFirstQuarter,
                                                MoonPhase::kFull, MoonPhase::kLastQuarter};
  constexpr std::array<MoonPhase, 4> kAfter{MoonPhase::kWaxingCrescent, MoonPhase::kWaxingGibbous,
                                            MoonPhase::kWaningGibbous, MoonPhase::kWaningCrescent};
  int principalDays = 0;
  double previousIllumination = -1.0;
  for (const CalendarDay& row : rows) {
    std::optional<MoonPhase> expected;
    int lastQuarterBefore = -1;
    for (const QuarterCase& q : kQuarters) {
      if (q.at >= row.dayStart.utc && q.at < row.dayEnd.utc) expected = kPrincipal[static_cast<std::size_t>(q.quarter)];
      if (q.at < row.dayStart.utc) lastQuarterBefore = q.quarter;
    }
    if (!expected) {
      ASSERT_GE(lastQuarterBefore, 0);
      expected = kAfter[static_cast<std::size_t>(lastQuarterBefore)];
    } else {
      ++principalDays;
    }
    EXPECT_EQ(row.phase, *expected) << row.date.month + 1 << "/" << row.date.day << " "
                                    << MoonPhaseName(row.phase);
    // The illumination grows to the full Moon and shrinks after it.
    if (previousIllumination >= 0.0) {
      if (row.dayEnd.utc <= kQuarters[2].at) {
        EXPECT_GT(row.illumination, previousIllumination);
      }
      if (row.dayStart.utc > kQuarters[2].at) {
        EXPECT_LT(row.illumination, previousIllumination);
      }
    }
    previousIllumination = row.illumination;
  }
  EXPECT_EQ(principalDays, 5);
  EXPECT_EQ(MoonPhaseName(rows.front().phase), "new");
}

TEST(CalendarChangeover, PeriodsAndEventsCarryTheOffsetInForceAtThem) {
  struct Change {
    CivilDate date;
    std::int64_t hours;
  };
  for (const Change& change : {Change{{2026, 2, 8}, 23}, Change{{2026, 10, 1}, 25}}) {
    const CalendarDay row = CalendarDays(HartfordPlace(), change.date, 1).front();
    EXPECT_EQ(row.dayEnd.utc - row.dayStart.utc, change.hours * 3600);
    const ZoneRule& zone = *HartfordPlace().zone;
    // The clock changes at 2:00 local time, within the day's first three hours.
    const std::int64_t changeAt = row.dayStart.utc + 2 * 3600;
    std::vector<LocalInstant> instants;
    for (const auto& periods : {row.majors, row.minors})
      for (const CalendarPeriod& p : periods) instants.insert(instants.end(), {p.centre, p.start, p.end});
    for (const auto& event : {row.sunrise, row.sunset, row.moonrise, row.moonset, row.civilDawn, row.civilDusk})
      if (event) instants.push_back(*event);
    for (const CalendarBestTime& best : row.bestTimes) instants.push_back(best.at);
    ASSERT_GE(instants.size(), 10u);
    for (const LocalInstant& t : instants) {
      EXPECT_EQ(t.utcOffset, zone.UtcOffsetSeconds(t.utc));
      const bool daylight = change.hours == 23 ? t.utc >= changeAt + 3600 : t.utc < changeAt;
      if (t.utc >= changeAt - 3600 && t.utc < changeAt + 3600) continue;  // about the change
      EXPECT_EQ(t.utcOffset, daylight ? -4 * 3600 : -5 * 3600) << t.utc;
    }
    EXPECT_EQ(row.dayStart.utcOffset, change.hours == 23 ? -5 * 3600 : -4 * 3600);
    EXPECT_EQ(row.dayEnd.utcOffset, change.hours == 23 ? -4 * 3600 : -5 * 3600);
  }
}

TEST(CalendarRating, LevelsHoldTenToFortyPercentOf2027AtTheReferencePlaces) {
  std::array<int, 4> counts{};
  int days = 0;
  for (const Place& place : RatingReferencePlaces()) {
    for (const CalendarDay& day : CalendarDays(place, {2027, 0, 1}, 365)) {
      ++counts[static_cast<std::size_t>(day.rating)];
      ++days;
      EXPECT_EQ(day.rating, DayRatingOf(day.ratingScore));
    }
  }
  for (std::size_t level = 0; level < counts.size(); ++level) {
    const double share = 100.0 * counts[level] / days;
    EXPECT_GE(share, 10.0) << DayRatingName(static_cast<DayRating>(level));
    EXPECT_LE(share, 40.0) << DayRatingName(static_cast<DayRating>(level));
  }
}

TEST(CalendarRating, LevelsRiseWithTheScoreAtTheFixedThresholds) {
  struct Case {
    double score;
    DayRating rating;
  };
  for (const Case& c : {Case{0.0, DayRating::kPoor}, Case{kFairFrom - 1e-9, DayRating::kPoor},
                        Case{kFairFrom, DayRating::kFair}, Case{kGoodFrom, DayRating::kGood},
                        Case{kBestFrom - 1e-9, DayRating::kGood}, Case{kBestFrom, DayRating::kBest},
                        Case{10.0, DayRating::kBest}})
    EXPECT_EQ(DayRatingOf(c.score), c.rating) << c.score;
  EXPECT_LT(kFairFrom, kGoodFrom);
  EXPECT_LT(kGoodFrom, kBestFrom);
}

}  // namespace
}  // namespace solunex::predict::testing
