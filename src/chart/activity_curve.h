// The activity prediction: for every 6-minute column of the chart a number that grows
// with the expected activity of fish and game. One left-to-right sweep over the swept
// columns adds the day's base (Moon phase and season), bumps around moonrise, moonset,
// the Moon overhead and underfoot, sunrise and sunset (each scaled by the Moon's
// nearness where it applies) and, with the tide shown, single-column terms where the
// water rises or falls fast. The sweep also calls the chart's display steps; the curve is
// then smoothed in five passes and scaled to pixels.
//
// Columns are those of core/chart_span.h: 0..639, the sweep visits 1..638.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "chart/plot_mode.h"
#include "core/chart_span.h"
#include "core/day_events.h"

namespace solunex::chart {

// The four days of astronomy: index 0 is the day before the chosen day (the window's
// first 8 hours), 1 the chosen day, 2 the next, 3 the day after (the last 8 hours).
struct CurveDays {
  std::array<core::DayEvents, 4> events{};
  std::array<float, 4> illumination{};  // percent lit, 0 new .. 100 full
  std::array<float, 4> nearness{};      // about 0.04 farthest .. 0.95 nearest
};

// A column's local clock: hour 0-23, minute 0-59, day of the year (0 = 1 January).
struct ColumnClock {
  int hour = 0;
  int minute = 0;
  int yearDay = 0;
};
// The local clock at an instant in seconds since 1970 UTC.
using LocalClock = ColumnClock (*)(std::int64_t instantUtc);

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
  std::int64_t chartStart = 0;  // column 1's instant, seconds since 1970 UTC
  LocalClock clock = nullptr;
  TideInput tide;  // used in the tide mode only, where heights must be set
};

// The display steps the sweep calls, in sweep order for a column k (1..638); every step
// defaults to doing nothing. The tide pixel value is the integer part of height x pixels
// per foot (see TideInput). Day indices are 0..3 as in CurveDays.
struct SweepDisplay {
  // Every column, first: its clock.
  void (*column)(int k, const ColumnClock& clock) = [](int, const ColumnClock&) {};
  // Tide mode, k > 20, when a tide term was added: the water moved more than a pixel.
  void (*flowLine)(int k, int tidePixel) = [](int, int) {};
  // Tide mode, k > 20: column k - 1 was high or low water.
  void (*tideTurn)(int turnColumn) = [](int) {};
  // Tide mode, every column.
  void (*tideDot)(int k, int tidePixel) = [](int, int) {};
  // Minute 0 of an even hour (0, 2, .. 22); at 00:00 dayIndex is already the new day.
  void (*hourMark)(int k, int hour, int dayIndex) = [](int, int, int) {};
  // The Moon is up at k.
  void (*moonBar)(int k) = [](int) {};
  // A Moon period from column start ends at k: before its bumps (times), after them
  // (captions). riseDay is the day index at start, setDay the one at k.
  void (*moonTimes)(int start, int k, int riseDay, int setDay) = [](int, int, int, int) {};
  void (*moonCaptions)(int start, int k) = [](int, int) {};
  // The Sun is up at k.
  void (*sunBar)(int k) = [](int) {};
  // A Sun period from column start ends at k (day index dayIndex), before its bumps.
  void (*sunPeriodEnd)(int start, int k, int dayIndex) = [](int, int, int) {};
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
const std::array<float, core::kChartColumns>& ActivityCurve();
void ClearActivityCurve();

// What every column of day d (0..3) receives: the Moon phase term (1 at new and full
// moon, 0 at half moon) plus the season term (daylight hours less 10, halved, not
// below 0).
float DailyBase(const CurveDays& days, int d);

// The sweep over columns 1..638, adding to ActivityCurve() (clear it first). Only the
// tide mode takes tide terms. Returns the bumps in the order they were added.
std::vector<Bump> BuildActivityCurve(PlotMode mode, const SweepInputs& inputs,
                                     const SweepDisplay& display);

// Smooths ActivityCurve() in place: each value divided by 20, five passes of the kernel
// 0.1 0.2 0.4 0.2 0.1 over entries 2..637 (entries 0, 1, 638 and 639 become 0), then
// times curveScale (pixels per unit), and 1.5 times that outside the tide mode.
// toggleWorking is called before each pass and once after the last (six times).
void SmoothActivityCurve(PlotMode mode, int curveScale, void (*toggleWorking)());

}  // namespace solunex::chart
