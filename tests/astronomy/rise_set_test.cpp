#include "astronomy/rise_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/angles.h"
#include "fixtures.h"

namespace solunex::astronomy {
namespace {

using testing::Clock;

constexpr double kHartfordLatitude = 41.0 + 46.0 / 60.0;
constexpr double kHartfordEast = -(72.0 + 41.0 / 60.0);
constexpr double kMinute = 1.0 / 60.0;

// Searches one local day for a body with `search`, as the driver does: dayBase at 14h24
// UT of the day.
void SearchDayWith(EventSearch& search, std::int16_t body, double latitude, double east,
                   double zone, std::int16_t month, int day, std::int16_t year) {
  search.bodyCode = body;
  search.observer = ObserverAt(Radians(latitude), Radians(east));
  search.zoneHours = zone;
  search.dayBase = DayNumberFromDate(month, day, year) + 0.6;
  FindRiseSet(search);
}

EventSearch SearchDay(std::int16_t body, double latitude, double east, double zone,
                      std::int16_t month, int day, std::int16_t year) {
  EventSearch search;
  SearchDayWith(search, body, latitude, east, zone, month, day, year);
  return search;
}

EventSearch HartfordDay(std::int16_t body, std::int16_t month, int day, std::int16_t year = 1994) {
  return SearchDay(body, kHartfordLatitude, kHartfordEast, 5.0, month, day, year);
}

Observer AtLatitude(double degrees) {
  return ObserverAt(Radians(degrees), 0.0);
}

TEST(RiseSetSidereal, TimesOfABodyOnTheEquatorSeenFromTheEquator) {
  // Six sidereal hours either side of its right ascension of 1h, widened by the shift.
  const RiseSetSiderealTimes plain = RiseSetSidereal(kPi / 12, 0.0, AtLatitude(0.0), 0.0);
  EXPECT_EQ(plain.status, HorizonCrossing::kRisesAndSets);
  EXPECT_NEAR(plain.rise, 19.0, 1e-12);
  EXPECT_NEAR(plain.set, 7.0, 1e-12);
  const RiseSetSiderealTimes shifted =
      RiseSetSidereal(kPi / 12, 0.0, AtLatitude(0.0), kVerticalShift);
  const double widening = Degrees(kVerticalShift) / 15.0;
  EXPECT_NEAR(shifted.rise, 19.0 - widening, 1e-12);
  EXPECT_NEAR(shifted.set, 7.0 + widening, 1e-12);
}

TEST(RiseSetSidereal, StatusesForBodiesThatDoNotCrossTheHorizon) {
  using enum HorizonCrossing;
  struct Case {
    double latitude;     // degrees
    double declination;  // degrees
    HorizonCrossing status;
  };
  const Case cases[] = {
      {90.0, 10.0, kUndefined},                               // observer at a pole: undefined
      {-90.0, -10.0, kUndefined}, {41.8, 60.0, kStaysAbove},  // circumpolar
      {41.8, -60.0, kStaysBelow},                             // never above
      {80.0, 20.0, kStaysAbove},  {80.0, -20.0, kStaysBelow},
      {-80.0, 20.0, kStaysBelow}, {-80.0, -20.0, kStaysAbove},
  };
  for (const Case& c : cases) {
    const RiseSetSiderealTimes times =
        RiseSetSidereal(1.0, Radians(c.declination), AtLatitude(c.latitude), kVerticalShift);
    EXPECT_EQ(times.status, c.status) << c.latitude << " " << c.declination;
  }
}

TEST(RiseSetSidereal, ClampsTheArcCosineArgumentAtTheEdgeOfCircumpolar) {
  // At 70 degrees north a body at -20.5 degrees has sin(latitude) / cos(declination)
  // just above 1, yet the lowered horizon still lets it rise and set: the clamped
  // argument gives no widening, an unclamped one would give NaN times.
  const double ra = 2.0;
  const RiseSetSiderealTimes times =
      RiseSetSidereal(ra, Radians(-20.5), AtLatitude(70.0), kVerticalShift);
  ASSERT_EQ(times.status, HorizonCrossing::kRisesAndSets);
  ASSERT_TRUE(std::isfinite(times.rise) && std::isfinite(times.set));
  // Rise and set lie symmetrically about the right ascension (in sidereal hours).
  const double raHours = Degrees(ra) / 15.0;
  EXPECT_NEAR(std::remainder((times.set - raHours) - (raHours - times.rise), 24.0), 0.0, 1e-9);
  EXPECT_LT(std::remainder(times.set - raHours, 24.0), 2.0);  // a short winter-like day
}

TEST(FindRiseSet, SunAtHartford) {
  struct Case {
    std::int16_t month;
    int day;
    std::int16_t year;
    double rise;
    double set;
  };
  const Case cases[] = {
      {12, 31, 1993, Clock(7, 18), Clock(16, 30)},
      {6, 20, 1994, Clock(4, 16), Clock(19, 29)},  // standard time, as the search is given
  };
  for (const Case& c : cases) {
    const EventSearch& s = HartfordDay(kSunBody, c.month, c.day, c.year);
    EXPECT_EQ(s.outcome, 0) << c.month << "-" << c.day;
    EXPECT_NEAR(s.riseTime, c.rise, kMinute) << c.month << "-" << c.day;
    EXPECT_NEAR(s.setTime, c.set, kMinute) << c.month << "-" << c.day;
  }
}

// Moon times from astronomy-engine's SearchRiseSet (tools/astronomy: the upper limb on
// the horizon with 34' of refraction, seen from the observer's place), in the clock of
// the search. Over six whole years at four places our Moon times differ from it by
// 0.26 min at the 99th percentile and by 0.77 min at worst (at 64 degrees north); at
// these latitudes half a minute holds them, where the Sun's 50' horizon for the Moon
// would put them 1.5 minutes off.
constexpr double kMoonBudget = 0.5 * kMinute;

TEST(FindRiseSet, MoonDaysWithoutARiseOrASetAtHartford) {
  // 4 January: no moonrise; the refinement runs out, the day holds none, the rise reads
  // 0.0.
  const EventSearch& noRise = HartfordDay(kMoonBody, 1, 4);
  EXPECT_EQ(noRise.outcome, kRiseNotConverged);
  EXPECT_EQ(noRise.riseTime, 0.0);
  EXPECT_NEAR(noRise.setTime, 10.92304, kMoonBudget);
  // 19 January: no moonset; the set reads 24.0.
  const EventSearch& noSet = HartfordDay(kMoonBody, 1, 19);
  EXPECT_EQ(noSet.outcome, kSetNotConverged);
  EXPECT_NEAR(noSet.riseTime, 10.74519, kMoonBudget);
  EXPECT_EQ(noSet.setTime, 24.0);
  // 30 April: the rise converges a few minutes before midnight.
  const EventSearch& late = HartfordDay(kMoonBody, 4, 30);
  EXPECT_EQ(late.outcome, 0);
  EXPECT_NEAR(late.riseTime, 23.95282, kMoonBudget);
}

TEST(FindRiseSet, MoonHorizonIsTheUpperLimbWithRefractionLessParallax) {
  // Hartford, 1993 December 31, Eastern standard time.
  const EventSearch& s = HartfordDay(kMoonBody, 12, 31, 1993);
  EXPECT_EQ(s.outcome, 0);
  EXPECT_NEAR(s.riseTime, 19.83910, kMoonBudget);
  EXPECT_NEAR(s.setTime, 8.82118, kMoonBudget);
}

// Moon events within minutes of midnight, where the refinement from noon does not
// settle: each is found inside its day.
TEST(FindRiseSet, MoonEventsNearMidnightAreFoundInsideTheDay) {
  constexpr double kNewLondonLatitude = 41.0 + 21.0 / 60.0;
  constexpr double kNewLondonEast = -(72.0 + 6.0 / 60.0);
  struct Case {
    const char* place;
    double latitude;
    double east;
    double zone;
    std::int16_t year;
    std::int16_t month;
    int day;
    bool rise;
    double expected;  // astronomy-engine, clock hours of the day
  };
  const Case cases[] = {
      // A moonset at 23:55 daylight time that the refinement leaves as "none".
      {"New London", kNewLondonLatitude, kNewLondonEast, 4.0, 2026, 3, 22, false, 23.91243},
      {"Hartford", kHartfordLatitude, kHartfordEast, 5.0, 1994, 1, 18, false, 23.91436},
      {"New London", kNewLondonLatitude, kNewLondonEast, 5.0, 1994, 12, 9, false, 23.96303},
      {"Hartford", kHartfordLatitude, kHartfordEast, 5.0, 2026, 10, 4, true, 23.98654},
      {"New London", kNewLondonLatitude, kNewLondonEast, 5.0, 1994, 6, 1, true, 0.05072},
      {"Hartford", kHartfordLatitude, kHartfordEast, 5.0, 2060, 7, 7, false, 0.04601},
      {"Hartford", kHartfordLatitude, kHartfordEast, 5.0, 2099, 6, 10, true, 0.05859},
  };
  for (const Case& c : cases) {
    const EventSearch& s =
        SearchDay(kMoonBody, c.latitude, c.east, c.zone, c.month, c.day, c.year);
    const std::int16_t notFound = c.rise ? kRiseNotConverged : kSetNotConverged;
    const std::string where = std::string(c.place) + " " + std::to_string(c.year) + "-" +
                              std::to_string(c.month) + "-" + std::to_string(c.day);
    EXPECT_EQ(s.outcome & notFound, 0) << where;
    EXPECT_NEAR(c.rise ? s.riseTime : s.setTime, c.expected, kMoonBudget) << where;
  }
}

TEST(FindRiseSet, NoEventDaysGiveFixedTimesNotAnEarlierSearchs) {
  struct Case {
    double latitude;
    std::int16_t month;
    int day;
    std::int16_t outcome;
  };
  const Case cases[] = {
      {90.0, 6, 21, kNeverSetsOrUndefined},  // at the pole
      {80.0, 12, 21, kNeverRises},           // polar night
      {80.0, 6, 21, kNeverSetsOrUndefined},  // midnight Sun
  };
  for (const Case& c : cases) {
    EventSearch s = HartfordDay(kSunBody, 3, 1);  // leaves ordinary times behind
    SearchDayWith(s, kSunBody, c.latitude, -75.0, 5.0, c.month, c.day, 1994);
    EXPECT_EQ(s.outcome, c.outcome) << c.latitude << " " << c.month;
    EXPECT_EQ(s.riseTime, 0.0) << c.latitude << " " << c.month;
    EXPECT_EQ(s.setTime, 24.0) << c.latitude << " " << c.month;
  }
}

TEST(FindRiseSet, BoundsFlagsMarkSunTimesAtMidnightAndNeverTheMoons) {
  const auto outOfDay = [](double t) { return t <= 0.0655303752 || t >= 23.9344696248; };
  // Near the Arctic Circle at midsummer the Sun sets close to midnight.
  int flaggedSun = 0;
  for (double latitude = 65.0; latitude < 65.8; latitude += 0.01) {
    const EventSearch& s = SearchDay(kSunBody, latitude, -75.0, 5.0, 6, 21, 1994);
    if ((s.outcome & (kNeverRises | kNeverSetsOrUndefined)) != 0) continue;
    if ((s.outcome & kSetNotConverged) == 0) {
      EXPECT_EQ((s.outcome & kSunSetOutOfDay) != 0, outOfDay(s.setTime)) << latitude;
      flaggedSun += (s.outcome & kSunSetOutOfDay) != 0;
    }
    if ((s.outcome & kRiseNotConverged) == 0) {
      EXPECT_EQ((s.outcome & kSunRiseOutOfDay) != 0, outOfDay(s.riseTime)) << latitude;
    }
  }
  EXPECT_GT(flaggedSun, 0) << "no Sun time near midnight was tried";

  int moonNearMidnight = 0;
  for (int day = 1; day <= 365; ++day) {
    const EventSearch& s = HartfordDay(kMoonBody, 1, day);  // day of the year as of January
    EXPECT_EQ(s.outcome & (kSunRiseOutOfDay | kSunSetOutOfDay), 0) << "day " << day;
    if ((s.outcome & kRiseNotConverged) == 0 && outOfDay(s.riseTime)) ++moonNearMidnight;
    if ((s.outcome & kSetNotConverged) == 0 && outOfDay(s.setTime)) ++moonNearMidnight;
  }
  EXPECT_GT(moonNearMidnight, 0) << "no Moon time near midnight was tried";
}

TEST(FindRiseSet, WorkingIndicatorIsToggledInPairs) {
  int toggles = 0;
  EventSearch search;
  search.toggleWorking = [&toggles] { ++toggles; };
  SearchDayWith(search, kSunBody, kHartfordLatitude, kHartfordEast, 5.0, 3, 1, 1994);
  const int sunToggles = toggles;
  // A refinement that runs out: five passes.
  SearchDayWith(search, kMoonBody, kHartfordLatitude, kHartfordEast, 5.0, 1, 4, 1994);
  const int moonToggles = toggles - sunToggles;
  HartfordDay(kSunBody, 3, 2);  // a search of its own tells nobody
  // Two passes at least for each converged event, five at most; two toggles a pass, so
  // the indicator is left as it was found.
  EXPECT_GE(sunToggles, 8);
  EXPECT_LE(sunToggles, 20);
  EXPECT_EQ(sunToggles % 2, 0);
  EXPECT_GE(moonToggles, 5 * 2 + 2 * 2);
  EXPECT_EQ(moonToggles % 2, 0);
  EXPECT_EQ(toggles, sunToggles + moonToggles);
}

TEST(BodyAt, LeavesTheSiderealTimesWhenThereIsNoEvent) {
  EventSearch s;
  s.riseSidereal = 3.25;
  s.setSidereal = 15.5;
  s.riseSetStatus = HorizonCrossing::kRisesAndSets;
  s.bodyCode = 7;  // no such body: nothing happens
  BodyAt(s, 34500.0);
  EXPECT_EQ(s.riseSetStatus, HorizonCrossing::kRisesAndSets);
  EXPECT_EQ(s.riseSidereal, 3.25);
  s.bodyCode = kSunBody;
  s.observer = AtLatitude(90.0);
  BodyAt(s, 34500.0);
  EXPECT_EQ(s.riseSetStatus, HorizonCrossing::kUndefined);
  EXPECT_EQ(s.riseSidereal, 3.25);
  EXPECT_EQ(s.setSidereal, 15.5);
  EXPECT_TRUE(NoEvent(s));
  EXPECT_EQ(s.outcome, kNeverSetsOrUndefined);
}

TEST(BodyAt, KeepsTheMoonsParallaxForTheNearness) {
  EventSearch s;
  s.bodyCode = kMoonBody;
  s.observer = AtLatitude(kHartfordLatitude);
  s.lastLunarParallax = 0.0f;
  BodyAt(s, 34500.0);
  EXPECT_GT(s.lastLunarParallax, Radians(0.89));
  EXPECT_LT(s.lastLunarParallax, Radians(1.03));
}

}  // namespace
}  // namespace solunex::astronomy
