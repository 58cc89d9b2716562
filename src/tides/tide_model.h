// Harmonic tide prediction for the chart: set up once for the chart's first instant,
// then stepped forward six minutes per chart column.
#pragma once

#include <cstdint>

#include "core/selection.h"

namespace solunex::tides {

// Builds the tide state from the selection's tide constants (which must be set: the
// chart calls this only for a coastal place), tide time offset, year, month and day, for
// the chart's first instant, 16:00 local standard time of the day before the chosen
// day, with the node factors and equilibrium arguments of the selection's year (those
// of a new year are computed at its first set-up). Discards whatever a previous set-up
// left.
void StartTide(const core::Selection& selection);

// The water height in feet above the chart datum at the current instant; then
// advances the current instant by 6 minutes. The first call after StartTide gives
// the height at the chart's first instant.
float NextTideHeight();

// How many constituents of the last set-up have a non-zero amplitude.
int ActiveConstituentCount();

// The tide state and its swept heights as at start-up (tests).
void ResetTide();

// A tide time difference (signed hours x 100 + minutes, the sign on both parts) in
// hours: 611 is 6 h 11 min, -36 is 36 minutes earlier.
float TimeDifferenceHours(std::int16_t timeDifference);

// The instant of the chart's first column as the tide model counts it: hours from
// 1 January 00:00 local standard time at the reference station, earlier than the
// chart's clock by the place's time difference. Negative for the chart of 1 January.
float TideStartInstant(const core::Selection& selection);

}  // namespace solunex::tides
