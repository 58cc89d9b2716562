// The prediction for one place, date, plot mode and screen class, as one value: the four
// days of astronomy, the tide, the activity curve raw and smoothed, its bumps, periods
// and best times, the species ranking, the clock of every column and what the chart
// shows as the sweep runs. Predict() is the one way to get it; the chart, the report and
// printing all take the same value. Pure: safe from many threads at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "astronomy/four_days.h"
#include "core/chart_span.h"
#include "core/year_tables.h"
#include "predict/activity_curve.h"
#include "predict/curve_peaks.h"
#include "predict/local_days.h"
#include "predict/place.h"
#include "predict/plot_mode.h"
#include "predict/screen_class.h"
#include "predict/species.h"
#include "predict/vertical_scale.h"
#include "tides/chart_tide.h"

namespace solunex::predict {

// A date of the proleptic Gregorian calendar (year, month 0-11, day from 1). Predictions
// take years 1901..2099; the tide uses the node factors and arguments of the date's own
// year. core::NextDay steps it across month and year ends.
using CivilDate = core::CalendarDate;

struct Prediction {
  std::string placeName;
  std::string areaName;
  CivilDate date;
  PlotMode mode = PlotMode::kInlandLegend;
  ScreenClass screen = ScreenClass::kVga;
  std::int64_t chartStart = 0;  // column 1's instant, seconds since 1970 UTC
  // Day 0 the day before the date .. day 3, each searched in the clock of its noon:
  // events in that clock's hours, illumination (percent), nearness (about 0.04 ..
  // 0.95) and the searches' outcomes (zoneHours: the clock of the day's noon).
  astronomy::FourDays fourDays;
  // The four local days: each day's start and day 3's end (seconds since 1970 UTC),
  // and their events placed by instant (from the noon clock's search and, on a day
  // whose clock changes, the search in the clock of its other end).
  std::array<std::int64_t, 5> dayStarts{};
  std::array<DayLocalEvents, 4> localEvents{};
  // A tide station's heights (feet at the reference station) of the swept columns and
  // its high and low waters; all zeros and no turns for a place without a tide.
  tides::ChartTide tide;
  std::optional<TideSource> tideSource;  // the place's, when it is a tide station
  VerticalScale scale{100.0f, 0.0f, 0.0f};
  Curve rawCurve{};  // the sweep's sums by column
  Curve curve{};     // smoothed, pixels above the curve baseline of this screen class
  std::vector<Bump> bumps;        // in the order the sweep added them
  std::vector<Bump> periods;      // the same by centre column (stable)
  std::vector<CurvePeak> bestTimes;  // highest first
  int legendDay = 2;                 // the species table's day number
  SpeciesGroup speciesGroup = SpeciesGroup::kInland;
  std::vector<RankedSpecies> species;  // highest first
  std::array<ColumnClock, core::kChartColumns> clocks{};  // by column, 0..639
  std::vector<DisplayEvent> display;  // what the chart shows, in order
};

// Every field equal, floats and doubles exactly.
bool operator==(const Prediction& a, const Prediction& b);

// The prediction. The tide modes (2, 3) need place.tide; place.zone must be set. The
// astronomy takes the place to the whole arc minute (its inputs are those of the
// tables) and searches each day in the clock in force at its noon; the sweep, the
// column clocks and the events go by instants, each read in the offset in force there.
Prediction Predict(const Place& place, CivilDate date, PlotMode mode, ScreenClass screen);

// The predictions of count (0 or more) consecutive dates from first, each equal to
// Predict of its date; the astronomy of a local day shared by neighbouring windows is
// computed once.
std::vector<Prediction> PredictDays(const Place& place, CivilDate first, int count, PlotMode mode,
                                    ScreenClass screen);

// Plot mode 3 for a tide station (IsTideStation), 0 for every other place.
PlotMode DefaultPlotMode(const Place& place);

// The legend's group: the coastal one in the coastal modes, else the inland one.
SpeciesGroup SpeciesGroupOf(PlotMode mode);

// The local clock of an instant (seconds since 1970 UTC) under a zone.
ColumnClock LocalClockAt(const ZoneRule& zone, std::int64_t instantUtc);

}  // namespace solunex::predict
