// Rise and set times of the Sun or the Moon for one observer and one local day. The
// search starts from the body's position at local noon, turns the sidereal times of
// rising and setting into solar hours from noon, recomputes the position at that estimate
// and repeats until two estimates agree to 15 seconds, at most five passes an event.
// Where the refinement does not settle (an event close to the day's edge, or one the day
// does not hold), the day is scanned for the crossing and the event solved for.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "astronomy/body_track.h"
#include "astronomy/coordinates.h"
#include "astronomy/horizon.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {

constexpr std::int16_t kSunBody = 8;
constexpr std::int16_t kMoonBody = 9;
// The Sun's centre at civil twilight's altitude (kCivilTwilightAltitude, solved exactly,
// not as a lowered horizon): its "rise" is civil dawn, its "set" civil dusk. Always from
// exact positions, never from a track, and without the Sun's out-of-day bits.
constexpr std::int16_t kCivilTwilightBody = 10;

// Bits of EventSearch::outcome.
enum EventFlags : std::int16_t {
  kRiseNotConverged = 0x01,  // the refinement did not settle and the day holds no rise
  kSunRiseOutOfDay = 0x02,  // Sun only: rise at or within 0.0655 h of midnight
  kSetNotConverged = 0x04,  // the refinement did not settle and the day holds no set
  kSunSetOutOfDay = 0x08,         // Sun only: set at or within 0.0655 h of midnight
  kNeverRises = 0x40,             // replaces the bits before it
  kNeverSetsOrUndefined = 0x100,  // replaces the bits before it
};

// Told of each toggle of the chart's "Working" indicator: twice in every refinement
// pass, before and after its position. Empty: nobody is told.
using WorkingToggle = std::function<void()>;

// A search's observer, day, working values and results, owned by one computation. Its
// caller fills bodyCode, the observer, zoneHours, dayBase and toggleWorking; the search
// fills the rest. The frames computed so far carry from one search to the next.
struct EventSearch {
  std::int16_t bodyCode = kSunBody;  // kSunBody, kMoonBody or kCivilTwilightBody;
                                     // any other makes the position step do nothing
  Observer observer;
  double zoneHours = 5.0;  // added to local clock time gives UT
  DayNumber dayBase = 0.0;
  double riseSidereal = 0.0;  // hours, from the latest position
  double setSidereal = 0.0;   // hours, from the latest position
  HorizonCrossing riseSetStatus = HorizonCrossing::kRisesAndSets;
  std::int16_t passCount = 0;      // 6: the latest refinement did not settle
  double noonOffset = 0.0;         // latest estimate, solar hours from local noon
  double riseTime = 0.0;           // local clock hours, [0, 24]
  double setTime = 24.0;           // local clock hours, [0, 24]
  std::int16_t outcome = 0;        // EventFlags
  float lastLunarParallax = 0.0f;  // radians, from the latest Moon position
  FrameCache frames;
  WorkingToggle toggleWorking;
  // Tracks of the Sun and the Moon over the day searched, when the caller built them:
  // a position they give stands in for the exact one.
  std::optional<SunTrack> sunTrack;
  std::optional<MoonTrack> moonTrack;
};

struct RiseSetSiderealTimes {
  HorizonCrossing status = HorizonCrossing::kRisesAndSets;
  double rise = 0.0;  // local sidereal hours, set only for kRisesAndSets
  double set = 0.0;
};

// Sidereal times at which a body at right ascension ra and declination dec crosses the
// horizon lowered by verticalShift, for the observer's latitude (all radians).
RiseSetSiderealTimes RiseSetSidereal(double ra, double dec, const Observer& observer,
                                     double verticalShift);

// The day number of local noon of the day the search derives from dayBase, for a clock
// zoneHours behind UT.
DayNumber LocalNoon(DayNumber dayBase, double zoneHours);

// The base of a day in a clock zoneHours behind UT (-14 to +12; negative east of
// Greenwich) from the day number of 14h24 UT of the day's date: the one 14h24 UT that
// the clock reads on that date. That is the date's own 14h24 UT, to the bit, for every
// clock from 9.6 hours east of Greenwich westward, and that of the date before for a
// clock further east (Sydney, Auckland), which reads the date's own on the next date.
DayNumber DayBaseInClock(DayNumber dateBase, double zoneHours);

// A search of one local day for a body at the observer: its base DayBaseInClock of the
// date's 14h24 UT, its clock zoneHours behind UT; everything else as EventSearch starts.
EventSearch SearchOfDay(std::int16_t bodyCode, const Observer& observer, DayNumber dateBase,
                        double zoneHours);

// Positions the search's body at day number d and updates the sidereal times and status.
void BodyAt(EventSearch& search, DayNumber d);
// False when the latest position rises and sets; otherwise records why in outcome.
bool NoEvent(EventSearch& search);
// Refines the rise (which = 1) or the set (which = 0) from the sidereal time at local
// noon and the day number of local noon.
void RefineEvent(EventSearch& search, int which, double noonSidereal, DayNumber noon);
// Searches the day of dayBase (its clock hours 0 to 24). Where a refinement does not
// settle, the first rise or set within the day is found by scanning the day in steps of
// two hours for the crossing and solving for it, two Working toggles a position; the
// search's position, and so the set's start and the parallax, stay as the refinement
// left them. A rise or set the day does not hold leaves riseTime 0.0 or setTime 24.0
// with its not-converged bit; a body without rise and set at a position of the
// refinements leaves both.
void FindRiseSet(EventSearch& search);

}  // namespace solunex::astronomy
