// Cross-checks against an independent high-precision ephemeris (tools/astronomy). The
// tolerances are what the program's low-precision series can meet; a slip in a table
// term or a constant shows as a difference well beyond them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "astronomy/angles.h"
#include "astronomy/coordinates.h"
#include "astronomy/four_days.h"
#include "astronomy/moon.h"
#include "astronomy/rise_set.h"
#include "astronomy/sun.h"
#include "fixtures.h"
#include "platform/clock.h"

namespace solunex::astronomy {
namespace {

using testing::AngleDifference;
using testing::ChartInstant;
using testing::LoadPositionReference;
using testing::LoadRiseSetReference;
using testing::PlaceOn;
using testing::PositionReference;
using testing::RiseSetReference;

struct Tolerance {
  const char* quantity;
  double limit;
};

// Sun in degrees; Moon in degrees (its longitude error is mostly the minute by which
// Universal Time runs behind the ephemeris' time scale); sidereal time in seconds.
constexpr Tolerance kPositionTolerances[] = {
    {"Sun apparent longitude", 0.006},
    {"Sun right ascension", 0.006},
    {"Sun declination", 0.002},
    {"Moon longitude", 0.02},
    {"Moon latitude", 0.005},
    {"Moon parallax", 0.0002},
    {"Moon right ascension", 0.02},
    {"Moon declination", 0.008},
    {"Greenwich sidereal time (s)", 2.0},
};

TEST(ReferencePositions, SunMoonAndSiderealTimeAgreeWithTheEphemeris) {
  const std::vector<PositionReference> rows = LoadPositionReference();
  ASSERT_GE(rows.size(), 80u) << "tests/astronomy/positions.csv missing or short";
  for (const PositionReference& r : rows) {
    const double d = r.dayNumber;
    const double nutation = Nutation(d).longitude;
    const double sunLongitude = Degrees(SunLongitude(d) + nutation - 9.890199094634533e-05);
    const Equatorial sun = ApparentSun(d, EclipticFrameAt(d));
    const MoonEcliptic moon = MoonPosition(d);
    const MoonEquatorial moonEq = ApparentMoon(d, EclipticFrameAt(d));
    const double gst = GreenwichSiderealTime(MidnightOf(d), HoursSinceMidnight(d));
    const double errors[] = {
        AngleDifference(sunLongitude, r.sunLongitude),
        AngleDifference(Degrees(sun.rightAscension), r.sunRa * 15.0),
        Degrees(sun.declination) - r.sunDec,
        AngleDifference(Degrees(moon.longitude + nutation), r.moonLongitude),
        Degrees(moon.latitude) - r.moonLatitude,
        Degrees(moon.parallax) - r.moonParallax,
        AngleDifference(Degrees(moonEq.rightAscension), r.moonRa * 15.0),
        Degrees(moonEq.declination) - r.moonDec,
        AngleDifference(gst * 15.0, r.gst * 15.0) * 240.0,
    };
    for (std::size_t i = 0; i < std::size(errors); ++i)
      EXPECT_LE(std::fabs(errors[i]), kPositionTolerances[i].limit)
          << kPositionTolerances[i].quantity << " at " << r.utc;
  }
}

// One of the four events of a day, as the driver stores it and as the table has it.
struct EventKind {
  const char* name;
  double DayEvents::*ours;
  std::optional<double> RiseSetReference::*reference;
  bool sun;
  std::int16_t notConverged;  // the outcome bit of a refinement that did not converge
};

constexpr EventKind kEvents[] = {
    {"sunrise", &DayEvents::sunrise, &RiseSetReference::sunrise, true, kRiseNotConverged},
    {"sunset", &DayEvents::sunset, &RiseSetReference::sunset, true, kSetNotConverged},
    {"moonrise", &DayEvents::moonrise, &RiseSetReference::moonrise, false, kRiseNotConverged},
    {"moonset", &DayEvents::moonset, &RiseSetReference::moonset, false, kSetNotConverged},
};

constexpr double kSunMinutes = 1.0;
constexpr double kMoonMinutes = 0.5;
// An event within our error of midnight may be found as the next or previous day's.
constexpr double kNearMidnightMinutes = kMoonMinutes;

double MinutesFromMidnight(double hours) {
  return std::min(hours, 24.0 - hours) * 60.0;
}

struct Place {
  const char* name;
  std::int16_t latitude;
  std::int16_t longitude;
};

// Every day of 1994 at both places: each event our search finds agrees with the
// ephemeris, and an event it misses, or finds on the neighbouring day, lies within our
// error of midnight.
TEST(ReferenceRiseSet, EveryDayOf1994AtHartfordAndNewLondon) {
  const std::vector<RiseSetReference> rows = LoadRiseSetReference();
  ASSERT_EQ(rows.size(), 2u * 365u) << "tests/astronomy/rise_set_1994.csv missing or short";
  const Place places[] = {{"Hartford", 4146, 7241}, {"New London", 4121, 7206}};

  std::string missed;
  int missedCount = 0;
  double worstSun = 0.0;
  double worstMoon = 0.0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RiseSetReference& row = rows[i];
    const Place* place = nullptr;
    for (const Place& p : places)
      if (row.place == p.name) place = &p;
    ASSERT_NE(place, nullptr) << row.place;
    // The selected date is the row's day: it is day 1 of the four.
    const FourDays days =
        ComputeFourDays(PlaceOn(place->latitude, place->longitude, row.month, row.day),
                        ChartInstant(row.month, row.day), &platform::DaylightInForce);
    const DayEvents& ours = days.events[1];
    const DaySearchOutcome& outcome = days.outcomes[1];
    const std::string where =
        row.place + " " + std::to_string(row.month) + "-" + std::to_string(row.day);
    ASSERT_EQ(outcome.zoneHours, row.zone) << where << ": not the same clock";

    for (const EventKind& event : kEvents) {
      const std::int16_t flags = event.sun ? outcome.sun : outcome.moon;
      const bool found = (flags & (event.notConverged | kNeverRises | kNeverSetsOrUndefined)) == 0;
      const double tolerance = event.sun ? kSunMinutes : kMoonMinutes;
      const std::optional<double> reference = row.*event.reference;
      const double time = ours.*event.ours;
      if (found && reference) {
        const double minutes = std::fabs(time - *reference) * 60.0;
        double& worst = event.sun ? worstSun : worstMoon;
        worst = std::max(worst, minutes);
        EXPECT_LE(minutes, tolerance)
            << where << " " << event.name << ": " << time << " against " << *reference;
      } else if (!found && reference) {
        ++missedCount;
        missed += " " + where + " " + event.name;
        EXPECT_LE(MinutesFromMidnight(*reference), kNearMidnightMinutes)
            << where << " " << event.name << " at " << *reference << " missed";
      } else if (found) {
        // The ephemeris has no such event this day: ours must be the neighbouring day's,
        // found just across midnight.
        EXPECT_LE(MinutesFromMidnight(time), kNearMidnightMinutes) << where << " " << event.name;
        const bool late = time > 12.0;
        const std::size_t neighbour = late ? i + 1 : i - 1;
        ASSERT_TRUE(neighbour < rows.size() && rows[neighbour].place == row.place)
            << where << " " << event.name << " at " << time << " has no neighbouring day";
        const std::optional<double> other = rows[neighbour].*event.reference;
        ASSERT_TRUE(other.has_value()) << where << " " << event.name << " at " << time;
        const double shifted = late ? *other + 24.0 : *other - 24.0;
        EXPECT_LE(std::fabs(time - shifted) * 60.0, tolerance)
            << where << " " << event.name << ": " << time << " against " << shifted;
      }
    }
  }
  std::printf("Largest differences: Sun %.2f min, Moon %.2f min\n", worstSun, worstMoon);
  std::printf("Moon events missed within %.1f minutes of midnight: %d:%s\n", kNearMidnightMinutes,
              missedCount, missed.c_str());
  RecordProperty("missedMoonEvents", missedCount);
}

}  // namespace
}  // namespace solunex::astronomy
