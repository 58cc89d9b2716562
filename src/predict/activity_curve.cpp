/*
 * Builds the raw activity curve in one pass over the columns and smooths it in a separate step.
 * The sweep keeps its memory in SweepState: each column gets the day's base and any tide terms,
 * then the day index moves on, then the Moon and Sun terms run against that day. Moon and Sun
 * bumps are added only when a period ends, so they reach back into columns already swept and ahead
 * into later ones; contributions therefore accumulate, and smoothing has to wait for the whole
 * sweep. Curve and display are added to, not cleared, so the caller supplies their starting
 * contents.
 */
#include "predict/activity_curve.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace solunex::predict {
namespace {

using core::kChartColumns;
using core::kLastSweptColumn;

constexpr float kTideEbb = 3.0f;
constexpr float kTideFlow = 5.0f;
constexpr float kSunriseAmount = 5.0f;
constexpr float kSunsetAmount = 2.0f;
constexpr int kSmoothingPasses = 5;
constexpr int kSmoothedFirst = 2;
constexpr int kSmoothedLast = kChartColumns - 3;

std::size_t At(int column) {
  assert(column >= 0 && column < kChartColumns);
  return static_cast<std::size_t>(column);
}

// Adds amount to the columns centre - before .. centre + after that lie within
// low..high, and records the run.
void AddBump(Curve& curve, std::vector<Bump>& bumps, Factor factor, int centre, int before, int after, int low,
             int high, float amount) {
  // Near an edge the run is cut, not shifted: a Moon bump centred on column 3 covers 1..10 instead
  // of -5..10.
  const int first = std::max(centre - before, low);
  const int last = std::min(centre + after, high);
  for (int c = first; c <= last; ++c) curve[At(c)] += amount;
  bumps.push_back({factor, centre, first, last, amount});
}

void AddMoonBump(Curve& curve, std::vector<Bump>& bumps, Factor factor, int centre,
                 float amount) {
  AddBump(curve, bumps, factor, centre, kMoonBumpBefore, kMoonBumpAfter, 1, kChartColumns - 1, amount);
}

void AddSunBump(Curve& curve, std::vector<Bump>& bumps, Factor factor, int centre,
                float amount) {
  AddBump(curve, bumps, factor, centre, kSunBumpHalfWidth, kSunBumpHalfWidth, 0, kChartColumns - 1,
          amount);
}

// When the set comes before the rise, the Moon is up at both ends of the day and down between:
// with set 6 and rise 20 it is up at 3 and 22, not at 12. A missing rise (0.0) or set (the day's
// length) falls into the first case.
bool MoonUp(const core::DayEvents& day, double t) {
  const double rise = day.moonrise;
  const double set = day.moonset;
  if (rise < set) return rise <= t && t <= set;
  return t < set || t > rise;
}

bool SunUp(const core::DayEvents& day, double t) {
  return day.sunrise <= t && t <= day.sunset;
}

// Whole hours plus whole minutes / 60 of the seconds since a day's start (0 or more),
// the form a clock reading of the day takes, so that a day without a clock change
// compares its events exactly as its clock reads.
double HoursIntoDay(std::int64_t seconds) {
  assert(seconds >= 0);
  // Odd seconds are dropped: 5430 and 5459 both give 1 + 30 / 60 = 1.5.
  return static_cast<double>(seconds / 3600) + static_cast<double>(seconds / 60 % 60) / 60.0;
}

// The sweep's memory, reset for every sweep, and what it writes.
struct SweepState {
  Curve& curve;
  std::vector<Bump>& bumps;
  std::vector<DisplayEvent>& display;
  int dayIndex = 0;
  float dailyBase = 0.0f;
  // Column where the open Moon period began; 0 means none is open, which works because the sweep
  // starts at column 1. sunUpStart follows the same rule.
  int moonUpStart = 0;
  // Kept apart from dayIndex because a Moon period can run past midnight.
  int moonRiseDay = 0;
  int lastMoonset = 0;
  int sunUpStart = 0;
  int previousTidePixel = 0;
  float olderHeight = 0.0f;
  float previousHeight = 0.0f;
};

void TideTerms(int k, const SweepInputs& inputs, SweepState& s) {
  const float h = (*inputs.tide.heights)[At(k)];
  const int y = static_cast<int>(h * inputs.tide.pixelsPerFoot);
  if (k > kLastColumnWithoutTide) {
    // Pixels per foot is negative, so a growing y is sinking water: from -26 to -23 is falling,
    // while a change of one pixel counts as neither.
    const bool falling = y - s.previousTidePixel > 1;
    const bool rising = s.previousTidePixel - y > 1;
    if (falling || rising) {
      s.display.push_back({.step = DisplayStep::kFlowLine, .column = k, .tidePixel = y});
      s.curve[At(k)] += falling ? kTideEbb : kTideFlow;
    }
    const float middle = s.previousHeight;
    if ((middle > s.olderHeight && middle > h) || (middle < s.olderHeight && middle < h))
      s.display.push_back({.step = DisplayStep::kTideTurn, .column = k - 1});
  }
  // The memory is updated after the comparisons and in the early columns too, so that column 21
  // already finds the heights of 19 and 20.
  s.previousTidePixel = y;
  s.display.push_back({.step = DisplayStep::kTideDot, .column = k, .tidePixel = y});
  s.olderHeight = s.previousHeight;
  s.previousHeight = h;
}

void MoonTerms(int k, double t, const SweepInputs& inputs, SweepState& s) {
  // The last swept column counts as Moon down, which forces a period still open to close and
  // receive its bumps.
  const bool up = k != kLastSweptColumn && MoonUp(inputs.days.events[At(s.dayIndex)], t);
  if (up) {
    s.display.push_back({.step = DisplayStep::kMoonBar, .column = k});
    if (s.moonUpStart == 0) {
      s.moonUpStart = k;
      s.moonRiseDay = s.dayIndex;
    }
    return;
  }
  if (s.moonUpStart == 0) return;
  const float riseNearness = inputs.days.nearness[At(s.moonRiseDay)];
  const float setNearness = inputs.days.nearness[At(s.dayIndex)];
  s.display.push_back({.step = DisplayStep::kMoonTimes,
                       .column = k,
                       .startColumn = s.moonUpStart,
                       .dayIndex = s.dayIndex,
                       .riseDay = s.moonRiseDay,
                       .riseHours = inputs.days.clockEvents[At(s.moonRiseDay)].moonrise,
                       .setHours = inputs.days.clockEvents[At(s.dayIndex)].moonset});
  // A nearer Moon strengthens rise and set but weakens overhead and underfoot. At nearness 0.5 the
  // amounts are 3.0 for the rise, 3.75 for the set, 4.5 overhead and 3.75 underfoot.
  AddMoonBump(s.curve, s.bumps, Factor::kMoonrise, s.moonUpStart, (riseNearness / 2.0f + 0.25f) * 6.0f);
  AddMoonBump(s.curve, s.bumps, Factor::kMoonset, k, (setNearness / 2.0f + 0.5f) * 5.0f);
  AddMoonBump(s.curve, s.bumps, Factor::kMoonOverhead, (s.moonUpStart + k) / 2,
              (1.0f - riseNearness / 2.0f) * 6.0f);
  // Underfoot lies midway between the previous set and this rise: set at 40 and rise at 160 give
  // column 100. The first period has no earlier set and gets none.
  if (s.lastMoonset != 0)
    AddMoonBump(s.curve, s.bumps, Factor::kMoonUnderfoot, (s.moonUpStart + s.lastMoonset) / 2,
                (1.0f - riseNearness / 2.0f) * 5.0f);
  s.display.push_back(
      {.step = DisplayStep::kMoonCaptions, .column = k, .startColumn = s.moonUpStart});
  s.moonUpStart = 0;
  // Must follow the underfoot bump, which still needs the previous period's set.
  s.lastMoonset = k;
}

void SunTerms(int k, double t, const SweepInputs& inputs, SweepState& s) {
  if (SunUp(inputs.days.events[At(s.dayIndex)], t)) {
    s.display.push_back({.step = DisplayStep::kSunBar, .column = k});
    if (s.sunUpStart == 0) s.sunUpStart = k;
    return;
  }
  if (s.sunUpStart == 0) return;
  const core::DayEvents& day = inputs.days.clockEvents[At(s.dayIndex)];
  s.display.push_back({.step = DisplayStep::kSunPeriodEnd,
                       .column = k,
                       .startColumn = s.sunUpStart,
                       .dayIndex = s.dayIndex,
                       .riseHours = day.sunrise,
                       .setHours = day.sunset});
  // A Sun already up at the first column did not rise in the window.
  if (s.sunUpStart > 1) AddSunBump(s.curve, s.bumps, Factor::kSunrise, s.sunUpStart, kSunriseAmount);
  AddSunBump(s.curve, s.bumps, Factor::kSunset, k, kSunsetAmount);
  s.sunUpStart = 0;
}

}  // namespace

float DailyBase(const CurveDays& days, int d) {
  const float percent = days.illumination[At(d)];
  // Distance from half moon, doubled below to 0..1: 80 and 20 percent both give 0.3, then 0.6.
  float phase = percent >= 50.0f ? percent / 100.0f - 0.5f : 0.5f - percent / 100.0f;
  phase = 2.0f * phase;
  const core::DayEvents& events = days.events[At(d)];
  // 14 hours of daylight give 2.0; 9 hours give -0.5, which is raised to 0.
  float season = static_cast<float>((events.sunset - events.sunrise - 10.0) / 2.0);
  if (season < 0.0f) season = 0.0f;
  return phase + season;
}

std::vector<Bump> BuildActivityCurve(PlotMode mode, const SweepInputs& inputs, Curve& curve,
                                     std::vector<DisplayEvent>& display) {
  const bool tide = mode == PlotMode::kTide;
  assert(inputs.clock);
  assert(!tide || inputs.tide.heights != nullptr);
  std::vector<Bump> bumps;
  SweepState s{curve, bumps, display};
  s.dailyBase = DailyBase(inputs.days, 0);
  for (int k = core::kFirstSweptColumn; k <= kLastSweptColumn; ++k) {
    curve[At(k)] += s.dailyBase;
    const std::int64_t instant = core::ColumnInstant(inputs.chartStart, k);
    const ColumnClock clock = inputs.clock(instant);
    display.push_back({.step = DisplayStep::kColumn, .column = k});
    if (tide) TideTerms(k, inputs, s);
    // The midnight column itself received the old day's base above.
    while (s.dayIndex + 1 < static_cast<int>(inputs.days.dayStarts.size()) - 1 &&
           instant >= inputs.days.dayStarts[At(s.dayIndex + 1)]) {
      // Stops at 3, since the fifth day start is only the end of day 3. The new base applies from
      // the next column on.
      ++s.dayIndex;
      s.dailyBase = DailyBase(inputs.days, s.dayIndex);
    }
    if (clock.minute == 0 && clock.hour % 2 == 0)
      display.push_back({.step = DisplayStep::kHourMark,
                         .column = k,
                         .hour = clock.hour,
                         .dayIndex = s.dayIndex});
    // Needs the day index already moved on, so that the midnight column is measured from its own
    // day's start.
    const double t = HoursIntoDay(instant - inputs.days.dayStarts[At(s.dayIndex)]);
    MoonTerms(k, t, inputs, s);
    SunTerms(k, t, inputs, s);
  }
  // A Sun still up at the end gets its rise; a Moon still up was closed at column 638.
  if (s.sunUpStart != 0) AddSunBump(curve, bumps, Factor::kSunrise, s.sunUpStart, kSunriseAmount);
  return bumps;
}

namespace {

// The five passes over raw / 20 (entries 0, 1, 638 and 639 stay 0), toggleWorking (when
// set) called before each pass.
std::array<double, kChartColumns> SmoothingPasses(const Curve& raw,
                                                  const std::function<void()>& toggleWorking) {
  std::array<double, kChartColumns> source{};
  std::array<double, kChartColumns> work{};
  for (int i = 0; i < kChartColumns; ++i) source[At(i)] = raw[At(i)] / 20.0;
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    if (toggleWorking) toggleWorking();
    // Reading source and writing work keeps a pass from using its own results. The weights sum to
    // 1, so a lone 1.0 at column 100 spreads to 0.1, 0.2, 0.4, 0.2, 0.1 over 98..102.
    for (int i = kSmoothedFirst; i <= kSmoothedLast; ++i)
      work[At(i)] = 0.1 * source[At(i - 2)] + 0.2 * source[At(i - 1)] + 0.4 * source[At(i)] +
                    0.2 * source[At(i + 1)] + 0.1 * source[At(i + 2)];
    // The edge entries of source take part in the first pass only; this copy replaces them with
    // the zeros of work.
    source = work;
  }
  return work;
}

}  // namespace

Curve SmoothActivityCurve(const Curve& raw, PlotMode mode, int curveScale,
                          const std::function<void()>& toggleWorking) {
  double scale = curveScale;
  // A curveScale of 10 becomes 15 outside the tide mode, so a smoothed 0.4 is drawn 6 pixels high.
  if (mode != PlotMode::kTide) scale *= 1.5;
  const std::array<double, kChartColumns> work = SmoothingPasses(raw, toggleWorking);
  Curve smoothed;
  for (int i = 0; i < kChartColumns; ++i) smoothed[At(i)] = static_cast<float>(work[At(i)] * scale);
  if (toggleWorking) toggleWorking();
  return smoothed;
}

Curve SmoothedSums(const Curve& raw) {
  const std::array<double, kChartColumns> work = SmoothingPasses(raw, {});
  Curve smoothed;
  for (int i = 0; i < kChartColumns; ++i) smoothed[At(i)] = static_cast<float>(work[At(i)]);
  return smoothed;
}

}  // namespace solunex::predict
