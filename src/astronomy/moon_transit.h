// The Moon's meridian transits for one observer: its upper transit (local hour angle 0,
// the Moon overhead, highest in the sky) and its lower transit (hour angle 12 hours, the
// Moon underfoot), from its geocentric apparent position. The parallax moves the
// Moon's hour angle by nothing at either transit, so these are also the topocentric
// transits.
#pragma once

#include "astronomy/horizon.h"
#include "astronomy/time_scale.h"

namespace solunex::astronomy {

enum class Culmination { kUpper, kLower };

// The first transit of the kind at or after day number `from`, solved to a tenth of a
// second (day number, UT). About 24.84 hours separate transits of one kind.
DayNumber NextMoonTransit(const Observer& observer, DayNumber from, Culmination which);

}  // namespace solunex::astronomy
