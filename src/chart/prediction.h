// The chart's prediction without a screen, and what the chart and the report both take
// it from: the chart start, the local clock of a column, the four days of astronomy as
// the curve reads them, the default plot mode and the legend's day.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "astronomy/four_days.h"
#include "chart/activity_curve.h"
#include "chart/plot_mode.h"
#include "chart/species.h"
#include "core/selection.h"

namespace solunex::chart {

// Column 1's instant (16:00 standard time of the day before the chosen day, in the
// platform's zone), seconds since 1970 UTC.
std::int64_t ChartStartFor(const core::Selection& selection);

// The platform's local clock of an instant (its daylight rule applied).
ColumnClock LocalColumnClock(std::int64_t instantUtc);

// The four days of astronomy as the curve reads them.
CurveDays AstronomyDays(const astronomy::FourDays& fourDays);

// Plot mode 3 for a coastal tide station, 0 for every other place.
PlotMode DefaultPlotMode(const core::Selection& selection);

// The legend's day number: the day of the year (0 = 1 January) of the last swept
// column's clock, plus 2.
int LegendDayNumber(std::int64_t chartStart);

// The legend's group: the coastal one in the coastal modes, else the inland one.
SpeciesGroup SpeciesGroupOf(PlotMode mode);

struct ChartPrediction {
  std::vector<Bump> bumps;                       // in the order the sweep added them
  std::array<float, core::kChartColumns> curve;  // smoothed, pixels above the baseline
  std::vector<RankedSpecies> species;            // the legend's ranking
  int legendDay;
};

// The sweep and the smoothing the chart makes on a screen whose largest y is maxY, for
// the selection (a coastal station for the tide mode) and the four days given, with no
// display. Restarts the tide in the tide mode.
ChartPrediction PredictChart(const core::Selection& selection, PlotMode mode, const CurveDays& days,
                             int maxY);

}  // namespace solunex::chart
