// Harmonic tide prediction for the chart: set up once for the chart's first instant,
// then stepped forward six minutes per chart column.
#pragma once

#include <array>
#include <cstdint>

#include "core/selection.h"
#include "tides/tide_sweep.h"

namespace solunex::tides {

// One chart's tide: the active constituents and the current instant. The chart's heights
// are swept at set-up; steps past them go a column at a time.
struct TideState {
  float meanLevel = 0.0f;                    // feet
  SweepConstituents constituents;            // count: those with a non-zero amplitude, 0 to 37
  std::array<float, kSweepSteps> heights{};  // swept, before the mean level
  int nextHeight = 0;                        // the current instant's column of heights
};

// The tide state from the selection's tide constants (which must be set: the chart asks
// only for a coastal place), tide time offset, year, month and day, for the chart's
// first instant, 16:00 local standard time of the day before the chosen day, with the
// node factors and equilibrium arguments of the selection's year.
TideState StartTide(const core::Selection& selection);

// The same state for another first instant: startInstant in hours as TideStartInstant
// counts them (any value the year's arguments hold for, a few days either side of the
// year included).
TideState StartTideAt(const core::Selection& selection, float startInstant);

// The water height in feet above the chart datum at the state's current instant; then
// advances that instant by 6 minutes. The first call on a new state gives the height at
// the chart's first instant.
float NextTideHeight(TideState& tide);

// A tide time difference (signed hours x 100 + minutes, the sign on both parts) in
// hours: 611 is 6 h 11 min, -36 is 36 minutes earlier.
float TimeDifferenceHours(std::int16_t timeDifference);

// The instant of the chart's first column as the tide model counts it: hours from
// 1 January 00:00 local standard time at the reference station, earlier than the
// chart's clock by the place's time difference. Negative for the chart of 1 January.
float TideStartInstant(const core::Selection& selection);

}  // namespace solunex::tides
