/*
 * Computes the activity curve, its bumps and the species ranking for a selection, with nothing
 * drawn. The chart start and the local clock feed the sweep, whose curve is kept outside the
 * returned result: it is cleared, built, smoothed and then copied out, in that order. The small
 * functions supply the start, clock, mode and legend day used on the way.
 */
#include "chart/prediction.h"

#include "chart/layout.h"
#include "chart/vertical_scale.h"
#include "core/location_database.h"
#include "core/year_tables.h"
#include "platform/clock.h"
#include "tides/chart_tide.h"

namespace solunex::chart {

std::int64_t ChartStartFor(const core::Selection& selection) {
  return core::ChartStartInstant(selection.year, selection.month, selection.day,
                                 platform::CurrentTimeZone().hoursWest);
}

ColumnClock LocalColumnClock(std::int64_t instantUtc) {
  const platform::LocalTime local = platform::ToLocalTime(instantUtc, platform::CurrentTimeZone());
  return {local.hour, local.minute, local.yearDay};
}

CurveDays AstronomyDays(const astronomy::FourDays& fourDays) {
  CurveDays days;
  days.events = fourDays.events;
  days.illumination = fourDays.illumination;
  days.nearness = fourDays.nearness;
  return days;
}

PlotMode DefaultPlotMode(const core::Selection& selection) {
  // A region index equal to the region count, one past the last inland region, selects the coast;
  // an area index equal to the coastal area count is still no station and gets the inland mode.
  const bool station = selection.regionIndex == core::RegionCount() &&
                       selection.areaIndex != core::CoastalAreaCount();
  return station ? PlotMode::kTide : PlotMode::kInlandLegend;
}

int LegendDayNumber(std::int64_t chartStart) {
  // The sum does not wrap at the year's end: a yearDay of 364 gives 366.
  return LocalColumnClock(core::ColumnInstant(chartStart, core::kLastSweptColumn)).yearDay + 2;
}

SpeciesGroup SpeciesGroupOf(PlotMode mode) {
  return IsCoastalMode(mode) ? SpeciesGroup::kCoastal : SpeciesGroup::kInland;
}

ChartPrediction PredictChart(const core::Selection& selection, PlotMode mode, const CurveDays& days,
                             int maxY) {
  const ChartLayout& layout = LayoutFor(ScreenClassOf(maxY));
  SweepInputs inputs;
  inputs.days = days;
  inputs.chartStart = ChartStartFor(selection);
  inputs.clock = &LocalColumnClock;
  // Declared outside the branch because the sweep inputs keep a pointer to its heights, which must
  // stay alive until the curve is built.
  tides::ChartTide tide;
  if (mode == PlotMode::kTide) {
    tide = tides::PredictChartTide(selection);
    const VerticalScale scale = VerticalScaleFor(mode, selection, layout);
    inputs.tide = {&tide.heights, TidePixelsPerFoot(scale, selection.tideHeightPercent, maxY)};
  }
  ClearActivityCurve();
  ChartPrediction prediction;
  prediction.bumps = BuildActivityCurve(mode, inputs, SweepDisplay{});
  // The empty callback stands where a display would show progress.
  SmoothActivityCurve(mode, layout.curveScale, [] {});
  // Copied only after smoothing; the next call clears the shared curve.
  prediction.curve = ActivityCurve();
  prediction.legendDay = LegendDayNumber(inputs.chartStart);
  prediction.species = RankSpecies(SpeciesGroupOf(mode), prediction.legendDay);
  return prediction;
}

}  // namespace solunex::chart
