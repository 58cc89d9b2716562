// The activity prediction: for every 6-minute column of the chart a number that grows
// with the expected activity of fish and game. One left-to-right sweep over the swept
// columns adds the day's base (Moon phase and season), bumps around moonrise, moonset,
// the Moon overhead and underfoot, sunrise and sunset (each scaled by the Moon's
// nearness where it applies) and, with the tide shown, single-column terms where the
// water rises or falls fast. The sweep also records what the chart shows as it goes;
// the curve is then smoothed in five passes and scaled to pixels. Functions over values.
//
// Columns are those of core/chart_span.h: 0..639, the sweep visits 1..638.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "predict/plot_mode.h"
#include "core/chart_span.h"
#include "core/day_events.h"

namespace solunex::predict {

// The four days of astronomy: index 0 is the day before the chosen day (the window's
// first 8 hours), 1 the chosen day, 2 the next, 3 the day after (the last 8 hours).
// A local day runs from its local midnight to the next one, 23 or 25 hours on a day
// whose clock changes; the sweep places events by hours elapsed since the day's start,
// so that a clock hour repeated or skipped moves nothing.
struct CurveDays {
  // Hours from the day's start to each event; a day without a rise 0.0, without a set
  // the day's length in hours.
  std::array<core::DayEvents, 4> events{};
  // The same events as the local clock reads at each (hours of its day, 0.0 for a
  // missing rise, 24.0 for a missing set): what the chart writes.
  std::array<core::DayEvents, 4> clockEvents{};
  std::array<float, 4> illumination{};  // percent lit, 0 new .. 100 full
  std::array<float, 4> nearness{};      // about 0.04 farthest .. 0.95 nearest
  // Seconds since 1970 UTC of each day's start, and of the end of day 3; increasing.
  std::array<std::int64_t, 5> dayStarts{};
};

// A column's local clock, in the place's zone with its daylight time applied.
struct ColumnClock {
  int hour = 0;     // 0..23
  int minute = 0;   // 0..59
  int yearDay = 0;  // day of the year, 0 = 1 January
  int year = 1970;
  int month = 0;    // 0 = January
  int day = 1;      // 1..31
  int weekday = 4;  // 0 = Sunday
  bool daylight = false;
  bool operator==(const ColumnClock&) const = default;
};
// The local clock at an instant in seconds since 1970 UTC.
using LocalClock = std::function<ColumnClock(std::int64_t instantUtc)>;

// The tide for the tide display: the chart's height of every swept column in feet at
// the reference station (entries 1..638; core/chart_span.h columns) and the pixels per
// foot of the tide pixel value, (height percent / 100) x vertical scale x 480 / maxY,
// negative because rising water lowers y.
struct TideInput {
  const std::array<float, core::kChartColumns>* heights = nullptr;
  float pixelsPerFoot = 0.0f;
};

struct SweepInputs {
  CurveDays days;
  std::int64_t chartStart = 0;  // column 1's instant, seconds since 1970 UTC; within day 0
  LocalClock clock;             // for the hour marks only
  TideInput tide;  // used in the tide mode only, where heights must be set
};

// What the chart shows, in the order it shows it: the "Working" toggles of the
// astronomy's searches, the sweep's display steps for each column k (1..638) in sweep
// order, then the six toggles of the smoothing.
enum class DisplayStep {
  kAstronomyWorking,  // a toggle of "Working" during the searches
  kColumn,            // every column, first: its clock is the prediction's clock of k
  kFlowLine,          // tide mode, k > 20, the water moved more than a pixel: tidePixel
  kTideTurn,          // tide mode, k > 20: column (the turn) k - 1 was high or low water
  kTideDot,           // tide mode, every column: tidePixel
  kHourMark,          // the clock reads minute 0 of an even hour: hour, dayIndex
  kMoonBar,           // the Moon is up at k
  kMoonTimes,         // a Moon period from startColumn ends at k, before its bumps:
                      // riseDay, dayIndex (the set's day), riseHours, setHours (clock)
  kMoonCaptions,      // the same period after its bumps: startColumn, column
  kSunBar,            // the Sun is up at k
  kSunPeriodEnd,      // a Sun period from startColumn ends at k on dayIndex, before its
                      // bumps: riseHours, setHours of that day (clock)
  kSmoothingWorking,  // a toggle of "Working" by the smoothing
};

// One display step as recorded. The tide pixel value is the integer part of height x
// pixels per foot (see TideInput). Day indices are 0..3 as in CurveDays; hours are local
// clock hours of the day's events (CurveDays::clockEvents). Fields a step does not name
// stay 0.
struct DisplayEvent {
  DisplayStep step = DisplayStep::kColumn;
  int column = 0;       // k, or the turn's column for kTideTurn
  int startColumn = 0;  // where the period began
  int tidePixel = 0;
  int hour = 0;
  int dayIndex = 0;
  int riseDay = 0;
  double riseHours = 0.0;
  double setHours = 0.0;
  bool operator==(const DisplayEvent&) const = default;
};

// The factors that add a run of equal amounts around one column.
enum class Factor { kMoonrise, kMoonset, kMoonOverhead, kMoonUnderfoot, kSunrise, kSunset };

// One bump as added: its centre column, the first and last column it reached (after the
// limits 1..639 for the Moon, 0..639 for the Sun) and the amount added to each.
struct Bump {
  Factor factor;
  int centre;
  int first;
  int last;
  float amount;
};

// Columns before and after the centre that a bump covers.
constexpr int kMoonBumpBefore = 8;
constexpr int kMoonBumpAfter = 7;
constexpr int kSunBumpHalfWidth = 5;
// Tide terms start after this column (the first two hours only set the tide's memory).
constexpr int kLastColumnWithoutTide = 20;

// The curve: 640 values by column. Before smoothing, sums of contributions; after it,
// heights in pixels above the curve's baseline.
using Curve = std::array<float, core::kChartColumns>;

// What every column of day d (0..3) receives: the Moon phase term (1 at new and full
// moon, 0 at half moon) plus the season term (daylight hours, sunset less sunrise of
// CurveDays::events, less 10, halved, not below 0).
float DailyBase(const CurveDays& days, int d);

// The sweep over columns 1..638, adding to curve (entries 0 and 639 untouched) and
// appending its display steps to display in sweep order. A column belongs to the day
// whose span holds its instant; the first column of a day is its midnight column. Only
// the tide mode takes tide terms. Returns the bumps in the order they were added.
std::vector<Bump> BuildActivityCurve(PlotMode mode, const SweepInputs& inputs, Curve& curve,
                                     std::vector<DisplayEvent>& display);

// The smoothed curve of raw: each value divided by 20, five passes of the kernel
// 0.1 0.2 0.4 0.2 0.1 over entries 2..637 (entries 0, 1, 638 and 639 become 0), then
// times curveScale (pixels per unit), and 1.5 times that outside the tide mode.
// toggleWorking, when set, is called before each pass and once after the last (six
// times).
Curve SmoothActivityCurve(const Curve& raw, PlotMode mode, int curveScale,
                          const std::function<void()>& toggleWorking = {});

// The same smoothing without any scale: each value divided by 20 and the five passes,
// the curve of any plot mode and screen class before its pixels (float of the double
// result).
Curve SmoothedSums(const Curve& raw);

}  // namespace solunex::predict
