// Civil twilight of one local day: when the Sun's centre stands 6 degrees below the
// horizon in the morning (civil dawn) and in the evening (civil dusk), found by the
// rise and set search with the horizon lowered that far.
#pragma once

#include <cstdint>

#include "astronomy/horizon.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {

struct DayTwilight {
  double dawn = 0.0;  // local clock hours [0, 24]; 0.0 where the day holds none
  double dusk = 24.0;  // local clock hours [0, 24]; 24.0 where the day holds none
  // EventFlags of the search: kRiseNotConverged (no dawn in the day), kSetNotConverged
  // (no dusk), kNeverRises (the Sun stays below -6 degrees), kNeverSetsOrUndefined (it
  // stays above, or the observer stands at a pole). RiseFound and SetFound read it.
  std::int16_t outcome = 0;
};

// The day whose date base is dayBase (14h24 UT of its date, as for ComputeDay; the
// search starts from DayBaseInClock of it) in a clock zoneHours behind UT, for the
// observer.
DayTwilight CivilTwilightOfDay(const Observer& observer, DayNumber dayBase, double zoneHours);

}  // namespace solunex::astronomy
