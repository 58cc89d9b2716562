// The Moon's phase of a local day, by its elongation from the Sun.
#pragma once

#include <string_view>

#include "astronomy/time_scale.h"

namespace solunex::predict {

// The Moon's phase by its elongation from the Sun: new, first quarter, full and last
// quarter on the local day that holds the instant of the elongation 0, 90, 180 and 270
// degrees; the four between on the days between.
enum class MoonPhase {
  kNew,
  kWaxingCrescent,
  kFirstQuarter,
  kWaxingGibbous,
  kFull,
  kWaningGibbous,
  kLastQuarter,
  kWaningCrescent,
};

// "new", "waxing crescent", "first quarter", "waxing gibbous", "full", "waning gibbous",
// "last quarter", "waning crescent".
std::string_view MoonPhaseName(MoonPhase phase);

// The phase of the local day from dayStart (inclusive) to dayEnd (exclusive), day
// numbers (UT) less than a day and a half apart.
MoonPhase MoonPhaseOfDay(astronomy::DayNumber dayStart, astronomy::DayNumber dayEnd);

}  // namespace solunex::predict
