// A subordinate station's tide: its reference station's tide with the corrections that
// the station's tide table gives to the reference's high and low waters, carried between
// the turns so that every column of the chart has a height.
#pragma once

#include "core/location_database.h"
#include "core/selection.h"
#include "tides/chart_tide.h"

namespace solunex::tides {

// The corrections to a reference station's turns: a high water's time moves by
// highMinutes (later when positive) and its height h (feet) becomes h x highFactor +
// highAdd; a low water's likewise by the low fields.
struct TurnCorrections {
  float highMinutes = 0.0f;
  float lowMinutes = 0.0f;
  float highFactor = 1.0f;
  float lowFactor = 1.0f;
  float highAdd = 0.0f;  // feet
  float lowAdd = 0.0f;   // feet
  bool operator==(const TurnCorrections&) const = default;
};

// The subordinate station's chart tide; reference is the selection PredictChartTide
// takes for the reference station (its constants, time offset and date). The reference
// is predicted over the span the time corrections map the chart onto (from the first
// column less the later correction to the last column less the earlier one) and 27
// hours either side, and its turns found where its
// 6-minute heights change from rising to falling or back, each refined by the parabola
// through three heights. Each turn moves and changes height by its corrections; a high
// and a low whose corrected times would cross are both dropped. Between two successive
// corrected turns the time runs linearly onto the reference's time between its two
// turns, and the height is the corrected turn's height moved toward the next one by the
// same fraction of the rise or fall as the reference's height there (interpolated
// linearly between its 6-minute heights) has covered between its own turns: the turns
// are the corrected ones exactly and the curve rises or falls between them as the
// reference does. Outside the corrected turns (only when the reference has fewer than
// two turns in that time) the height is the reference's times the mean of the two
// factors plus the mean of the two adds. The turns are then those of TurnsOfHeights,
// less stand wobbles (a database station's tide only comes this way).
ChartTide PredictSubordinateChartTide(const core::Selection& reference,
                                      const TurnCorrections& corrections);

// Feet: a tide's mean level and its range.
struct TideLevels {
  float meanLevel = 0.0f;
  float range = 0.0f;
};

// A subordinate station's levels from its reference's constants (mean sea level and
// mean range, tenths of a foot): the reference's mean high water, mean level plus half
// the range, and mean low water, mean level minus half the range, each corrected as its
// kind of turn is; the levels are their mean and their difference.
TideLevels CorrectedLevels(const core::HarmonicConstants& reference,
                           const TurnCorrections& corrections);

}  // namespace solunex::tides
