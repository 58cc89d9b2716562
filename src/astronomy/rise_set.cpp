#include "astronomy/rise_set.h"

#include <algorithm>
#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/moon.h"
#include "astronomy/sun.h"

namespace solunex::astronomy {
namespace {

constexpr double kSolarPerSidereal = 0.9972695677;
constexpr double kSiderealDayHours = 23.9344696248;       // 24 x kSolarPerSidereal
constexpr double kSiderealDayShortfall = 0.0655303752;    // 24 - kSiderealDayHours
constexpr double kConvergedHours = 0.004166666666666667;  // 15 seconds
constexpr std::int16_t kNotConverged = 6;
constexpr double kMissingRise = 0.0;
constexpr double kMissingSet = 24.0;

void ToggleWorking(const EventSearch& search) {
  if (search.toggleWorking) search.toggleWorking();
}

bool SunOutOfDay(double clockHours) {
  return clockHours <= kSiderealDayShortfall || clockHours >= kSiderealDayHours;
}

// Takes the refinement just run into `time`, or the fixed time when it did not converge.
void StoreRefined(EventSearch& search, double& time, double missing, std::int16_t notConverged,
                  std::int16_t outOfDay) {
  if (search.passCount == kNotConverged) {
    search.outcome |= notConverged;
    time = missing;
    return;
  }
  time = 12.0 + search.noonOffset;
  if (search.bodyCode == kSunBody && SunOutOfDay(time)) search.outcome |= outOfDay;
}

// The search's body at d from its track, when it has one that gives the position.
std::optional<TrackedCrossing> TrackedCrossingAt(EventSearch& search, DayNumber d) {
  if (search.bodyCode == kSunBody && search.sunTrack) {
    return search.sunTrack->CrossingAt(d, search.frames.At(d));
  }
  if (search.bodyCode == kMoonBody && search.moonTrack) {
    return search.moonTrack->CrossingAt(d, search.frames.At(d));
  }
  return std::nullopt;
}

}  // namespace

RiseSetSiderealTimes RiseSetSidereal(double ra, double dec, const Observer& observer,
                                     double verticalShift) {
  const HorizonCircle circle = HorizonCircleOf(dec, observer, verticalShift);
  RiseSetSiderealTimes times;
  times.status = circle.status;
  if (circle.status != HorizonCrossing::kRisesAndSets) return times;
  times.rise = Degrees(ra - circle.hourAngle) / 15.0 + 24.0;
  WrapToRange(times.rise, 24.0);
  times.set = Degrees(ra + circle.hourAngle) / 15.0;
  WrapToRange(times.set, 24.0);
  return times;
}

DayNumber LocalNoon(DayNumber dayBase, double zoneHours) {
  return MidnightOf(dayBase - zoneHours / 24.0) + (12.0 + zoneHours) / 24.0;
}

void BodyAt(EventSearch& search, DayNumber d) {
  const std::optional<TrackedCrossing> crossing = TrackedCrossingAt(search, d);
  if (crossing) {
    search.riseSetStatus = HorizonCrossing::kRisesAndSets;
    search.riseSidereal = crossing->riseSidereal;
    search.setSidereal = crossing->setSidereal;
    if (search.bodyCode == kMoonBody)
      search.lastLunarParallax = static_cast<float>(crossing->parallax);
    return;
  }
  double ra = 0.0;
  double dec = 0.0;
  double shift = kVerticalShift;
  if (search.bodyCode == kSunBody) {
    const Equatorial sun = ApparentSun(d, search.frames.At(d));
    ra = sun.rightAscension;
    dec = sun.declination;
  } else if (search.bodyCode == kMoonBody) {
    const MoonEquatorial moon = ApparentMoon(d, search.frames.At(d));
    ra = moon.rightAscension;
    dec = moon.declination;
    shift = MoonVerticalShift(moon.parallax);
    search.lastLunarParallax = static_cast<float>(moon.parallax);
  } else {
    return;
  }
  const RiseSetSiderealTimes times = RiseSetSidereal(ra, dec, search.observer, shift);
  search.riseSetStatus = times.status;
  if (times.status == HorizonCrossing::kRisesAndSets) {
    search.riseSidereal = times.rise;
    search.setSidereal = times.set;
  }
}

bool NoEvent(EventSearch& search) {
  switch (search.riseSetStatus) {
    case HorizonCrossing::kRisesAndSets:
      return false;
    case HorizonCrossing::kStaysBelow:
      search.outcome = kNeverRises;
      return true;
    default:
      search.outcome = kNeverSetsOrUndefined;
      return true;
  }
}

void RefineEvent(EventSearch& search, int which, double noonSidereal, DayNumber noon) {
  double previous = 1000.0;
  search.passCount = 1;
  while (search.passCount < kNotConverged) {
    ToggleWorking(search);
    const double sidereal = which == 1 ? search.riseSidereal : search.setSidereal;
    search.noonOffset = (sidereal - noonSidereal) * kSolarPerSidereal;
    if (search.noonOffset > 12.0) {
      search.noonOffset -= kSiderealDayHours;
    } else if (search.noonOffset < -12.0) {
      search.noonOffset += kSiderealDayHours;
    }
    BodyAt(search, noon + search.noonOffset / 24.0);
    ToggleWorking(search);
    if (NoEvent(search)) return;
    if (std::fabs(search.noonOffset - previous) < kConvergedHours) return;
    previous = search.noonOffset;
    ++search.passCount;
  }
}

void FindRiseSet(EventSearch& search) {
  search.outcome = 0;
  const DayNumber noon = LocalNoon(search.dayBase, search.zoneHours);
  const double noonSidereal = LocalSiderealTime(noon, search.observer.eastLongitude);

  BodyAt(search, noon);
  if (!NoEvent(search)) {
    RefineEvent(search, 1, noonSidereal, noon);
    StoreRefined(search, search.riseTime, kMissingRise, kRiseNotConverged, kSunRiseOutOfDay);
    // The set starts from the position at the rise estimate, not from noon.
    RefineEvent(search, 0, noonSidereal, noon);
    StoreRefined(search, search.setTime, kMissingSet, kSetNotConverged, kSunSetOutOfDay);
  }
  // A body that does not rise and set that day has neither time.
  if ((search.outcome & (kNeverRises | kNeverSetsOrUndefined)) != 0) {
    search.riseTime = kMissingRise;
    search.setTime = kMissingSet;
  }
}

}  // namespace solunex::astronomy
