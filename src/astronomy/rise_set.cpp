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

// Takes the event found, as solar hours from noon, into `time`, or the fixed time when
// there is none.
void StoreEvent(EventSearch& search, std::optional<double> noonOffset, double& time,
                double missing, std::int16_t notConverged, std::int16_t outOfDay) {
  if (!noonOffset) {
    search.outcome |= notConverged;
    time = missing;
    return;
  }
  time = 12.0 + *noonOffset;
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

// What a bracketing search of the day leaves as the refinement left it.
struct SearchPosition {
  double riseSidereal;
  double setSidereal;
  HorizonCrossing status;
  float lunarParallax;
};

SearchPosition PositionOf(const EventSearch& search) {
  return {search.riseSidereal, search.setSidereal, search.riseSetStatus, search.lastLunarParallax};
}

void RestorePosition(EventSearch& search, const SearchPosition& position) {
  search.riseSidereal = position.riseSidereal;
  search.setSidereal = position.setSidereal;
  search.riseSetStatus = position.status;
  search.lastLunarParallax = position.lunarParallax;
}

// Solar hours from `noonOffset` to the rise (which = 1) or the set (which = 0) as the
// body's position at that offset places it, wrapped to half a sidereal day either way:
// positive before the event, falling through zero at it (the refinement's fixed point),
// jumping from minus to plus half a sidereal day opposite it. Empty where the body does
// not cross the horizon there. Toggles the Working indicator around the position.
std::optional<double> HoursToEvent(EventSearch& search, int which, double noonSidereal,
                                   DayNumber noon, double noonOffset) {
  ToggleWorking(search);
  BodyAt(search, noon + noonOffset / 24.0);
  ToggleWorking(search);
  if (search.riseSetStatus != HorizonCrossing::kRisesAndSets) return std::nullopt;
  const double sidereal = which == 1 ? search.riseSidereal : search.setSidereal;
  return std::remainder((sidereal - noonSidereal) * kSolarPerSidereal - noonOffset,
                        kSiderealDayHours);
}

// Steps of the scan of the day for a crossing, and the width to which a crossing found is
// narrowed (solar hours).
constexpr double kScanStepHours = 2.0;
constexpr double kSolvedHours = 1e-7;
constexpr int kMostSolvingSteps = 60;

// The event that falls within the bracket [before, after] of offsets from noon, where
// the hours to it are hoursBefore > 0 and hoursAfter <= 0: regula falsi with the
// Illinois halving of the retained end.
double SolveBracket(EventSearch& search, int which, double noonSidereal, DayNumber noon,
                    double before, double hoursBefore, double after, double hoursAfter) {
  int retained = 0;  // which end was kept by the last steps: -1 before, +1 after
  for (int step = 0; step < kMostSolvingSteps && after - before > kSolvedHours; ++step) {
    const double offset = after - hoursAfter * (after - before) / (hoursAfter - hoursBefore);
    const std::optional<double> hours = HoursToEvent(search, which, noonSidereal, noon, offset);
    if (!hours) break;
    if (*hours > 0.0) {
      before = offset;
      hoursBefore = *hours;
      if (retained == 1) hoursAfter *= 0.5;
      retained = 1;
    } else {
      after = offset;
      hoursAfter = *hours;
      if (retained == -1) hoursBefore *= 0.5;
      retained = -1;
    }
    if (*hours == 0.0) return offset;
  }
  return after - hoursAfter * (after - before) / (hoursAfter - hoursBefore);
}

// The first rise (which = 1) or set (which = 0) within the local day, as solar hours
// from noon, found by scanning the day for the crossing and solving for it; empty when
// the day holds none. Used where the refinement did not settle, which it fails to do
// for an event close to the day's edge as well as for one the day does not hold. Leaves
// the search's position as it found it.
std::optional<double> EventInDay(EventSearch& search, int which, double noonSidereal,
                                 DayNumber noon) {
  const SearchPosition position = PositionOf(search);
  std::optional<double> found;
  double before = -12.0;
  std::optional<double> hoursBefore = HoursToEvent(search, which, noonSidereal, noon, before);
  while (!found && before < 12.0) {
    const double after = before + kScanStepHours;
    const std::optional<double> hoursAfter =
        HoursToEvent(search, which, noonSidereal, noon, after);
    if (hoursBefore && hoursAfter && *hoursBefore > 0.0 && *hoursAfter <= 0.0) {
      found = SolveBracket(search, which, noonSidereal, noon, before, *hoursBefore, after,
                           *hoursAfter);
    }
    before = after;
    hoursBefore = hoursAfter;
  }
  RestorePosition(search, position);
  return found;
}

// The event the refinement just run settled on, as solar hours from noon; where it did
// not settle, the one the day holds, if any.
std::optional<double> RefinedOrInDay(EventSearch& search, int which, double noonSidereal,
                                     DayNumber noon) {
  if (search.passCount != kNotConverged) return search.noonOffset;
  return EventInDay(search, which, noonSidereal, noon);
}

}  // namespace

namespace {

RiseSetSiderealTimes SiderealTimesOf(double ra, const HorizonCircle& circle) {
  RiseSetSiderealTimes times;
  times.status = circle.status;
  if (circle.status != HorizonCrossing::kRisesAndSets) return times;
  times.rise = Degrees(ra - circle.hourAngle) / 15.0 + 24.0;
  WrapToRange(times.rise, 24.0);
  times.set = Degrees(ra + circle.hourAngle) / 15.0;
  WrapToRange(times.set, 24.0);
  return times;
}

}  // namespace

RiseSetSiderealTimes RiseSetSidereal(double ra, double dec, const Observer& observer,
                                     double verticalShift) {
  return SiderealTimesOf(ra, HorizonCircleOf(dec, observer, verticalShift));
}

DayNumber LocalNoon(DayNumber dayBase, double zoneHours) {
  return MidnightOf(dayBase - zoneHours / 24.0) + (12.0 + zoneHours) / 24.0;
}

EventSearch SearchOfDay(std::int16_t bodyCode, const Observer& observer, DayNumber dateBase,
                        double zoneHours) {
  EventSearch search;
  search.bodyCode = bodyCode;
  search.observer = observer;
  search.dayBase = DayBaseInClock(dateBase, zoneHours);
  search.zoneHours = zoneHours;
  return search;
}

DayNumber DayBaseInClock(DayNumber dateBase, double zoneHours) {
  // Where the clock reads the instant on its own UT date this adds 0.0.
  return dateBase + (MidnightOf(dateBase) - MidnightOf(dateBase - zoneHours / 24.0));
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
  RiseSetSiderealTimes times;
  if (search.bodyCode == kSunBody) {
    const Equatorial sun = ApparentSun(d, search.frames.At(d));
    times = RiseSetSidereal(sun.rightAscension, sun.declination, search.observer, kVerticalShift);
  } else if (search.bodyCode == kCivilTwilightBody) {
    const Equatorial sun = ApparentSun(d, search.frames.At(d));
    times = SiderealTimesOf(sun.rightAscension,
                            AltitudeCircleOf(sun.declination, search.observer, kCivilTwilightAltitude));
  } else if (search.bodyCode == kMoonBody) {
    const MoonEquatorial moon = ApparentMoon(d, search.frames.At(d));
    times = RiseSetSidereal(moon.rightAscension, moon.declination, search.observer,
                            MoonVerticalShift(moon.parallax));
    search.lastLunarParallax = static_cast<float>(moon.parallax);
  } else {
    return;
  }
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
    StoreEvent(search, RefinedOrInDay(search, 1, noonSidereal, noon), search.riseTime,
               kMissingRise, kRiseNotConverged, kSunRiseOutOfDay);
    // The set starts from the position at the rise estimate, not from noon.
    RefineEvent(search, 0, noonSidereal, noon);
    StoreEvent(search, RefinedOrInDay(search, 0, noonSidereal, noon), search.setTime,
               kMissingSet, kSetNotConverged, kSunSetOutOfDay);
  }
  // A body that does not rise and set that day has neither time.
  if ((search.outcome & (kNeverRises | kNeverSetsOrUndefined)) != 0) {
    search.riseTime = kMissingRise;
    search.setTime = kMissingSet;
  }
}

}  // namespace solunex::astronomy
