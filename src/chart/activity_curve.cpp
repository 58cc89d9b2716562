/*
 * Sums the expected activity by column into one static array, then smooths and scales that array
 * in place. BuildActivityCurve walks left to right and hands one SweepState to the tide, Moon and
 * Sun steps. The Moon and Sun steps remember where a period began and add its bumps when it ends,
 * so bumps also reach columns already passed. The same walk drives the drawing callbacks.
 * Clearing, sweep and smoothing have to run in that order.
 */
#include "chart/activity_curve.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace solunex::chart {
namespace {

using core::kChartColumns;
using core::kLastSweptColumn;

constexpr float kTideEbb = 3.0f;
constexpr float kTideFlow = 5.0f;
constexpr float kSunriseAmount = 5.0f;
constexpr float kSunsetAmount = 2.0f;
constexpr int kSmoothingPasses = 5;
// The kernel reaches two columns to each side, so the first and last two columns have no full
// neighbourhood.
constexpr int kSmoothedFirst = 2;
constexpr int kSmoothedLast = kChartColumns - 3;

std::array<float, kChartColumns> activityCurve{};
// Entries 0, 1, 638 and 639 of the work array are never computed and stay 0.
std::array<double, kChartColumns> smoothingSource{};
std::array<double, kChartColumns> smoothingWork{};

std::size_t At(int column) {
  assert(column >= 0 && column < kChartColumns);
  return static_cast<std::size_t>(column);
}

// Adds amount to the columns centre - before .. centre + after that lie within
// low..high, and records the run.
void AddBump(std::vector<Bump>& bumps, Factor factor, int centre, int before, int after, int low,
             int high, float amount) {
  // A centre near an edge loses part of its run: a Moon bump at column 5 covers 1..12 and not
  // -3..12.
  const int first = std::max(centre - before, low);
  const int last = std::min(centre + after, high);
  for (int c = first; c <= last; ++c) activityCurve[At(c)] += amount;
  bumps.push_back({factor, centre, first, last, amount});
}

void AddMoonBump(std::vector<Bump>& bumps, Factor factor, int centre, float amount) {
  AddBump(bumps, factor, centre, kMoonBumpBefore, kMoonBumpAfter, 1, kChartColumns - 1, amount);
}

void AddSunBump(std::vector<Bump>& bumps, Factor factor, int centre, float amount) {
  AddBump(bumps, factor, centre, kSunBumpHalfWidth, kSunBumpHalfWidth, 0, kChartColumns - 1,
          amount);
}

// A rise later than the set means that the Moon is up at both ends of the day: with rise 20 and
// set 6 it is up at 3 and 23 but not at 12.
bool MoonUp(const core::DayEvents& day, double t) {
  const double rise = day.moonrise;
  const double set = day.moonset;
  if (rise < set) return rise <= t && t <= set;
  return t < set || t > rise;
}

bool SunUp(const core::DayEvents& day, double t) {
  return day.sunrise <= t && t <= day.sunset;
}

// The sweep's memory, reset for every sweep.
struct SweepState {
  int dayIndex = 0;
  float dailyBase = 0.0f;
  // Column 0 is not swept, so 0 here, in lastMoonset and in sunUpStart can stand for none.
  int moonUpStart = 0;
  int moonRiseDay = 0;
  int lastMoonset = 0;
  int sunUpStart = 0;
  int previousTidePixel = 0;
  float olderHeight = 0.0f;
  float previousHeight = 0.0f;
};

void TideTerms(int k, const SweepInputs& inputs, const SweepDisplay& display, SweepState& s) {
  const float h = (*inputs.tide.heights)[At(k)];
  const int y = static_cast<int>(h * inputs.tide.pixelsPerFoot);
  if (k > kLastColumnWithoutTide) {
    // Screen rows grow downwards, so a larger pixel value is falling water; a change of exactly
    // one pixel counts as neither.
    const bool falling = y - s.previousTidePixel > 1;
    const bool rising = s.previousTidePixel - y > 1;
    if (falling || rising) {
      display.flowLine(k, y);
      activityCurve[At(k)] += falling ? kTideEbb : kTideFlow;
    }
    // A turn shows one column late, once the heights on both sides are known; two equal
    // neighbouring heights mark no turn.
    const float middle = s.previousHeight;
    if ((middle > s.olderHeight && middle > h) || (middle < s.olderHeight && middle < h))
      display.tideTurn(k - 1);
  }
  s.previousTidePixel = y;
  display.tideDot(k, y);
  s.olderHeight = s.previousHeight;
  s.previousHeight = h;
}

void MoonTerms(int k, double t, const SweepInputs& inputs, const SweepDisplay& display,
               std::vector<Bump>& bumps, SweepState& s) {
  // The last swept column counts as Moon down, which closes a period still open there and gives it
  // its bumps.
  const bool up = k != kLastSweptColumn && MoonUp(inputs.days.events[At(s.dayIndex)], t);
  if (up) {
    display.moonBar(k);
    if (s.moonUpStart == 0) {
      s.moonUpStart = k;
      s.moonRiseDay = s.dayIndex;
    }
    return;
  }
  if (s.moonUpStart == 0) return;
  const float riseNearness = inputs.days.nearness[At(s.moonRiseDay)];
  const float setNearness = inputs.days.nearness[At(s.dayIndex)];
  display.moonTimes(s.moonUpStart, k, s.moonRiseDay, s.dayIndex);
  // With nearness 0.5 on both days the amounts are 3 at the rise, 3.75 at the set, 4.5 overhead
  // and 3.75 underfoot.
  AddMoonBump(bumps, Factor::kMoonrise, s.moonUpStart, (riseNearness / 2.0f + 0.25f) * 6.0f);
  AddMoonBump(bumps, Factor::kMoonset, k, (setNearness / 2.0f + 0.5f) * 5.0f);
  AddMoonBump(bumps, Factor::kMoonOverhead, (s.moonUpStart + k) / 2,
              (1.0f - riseNearness / 2.0f) * 6.0f);
  // Underfoot lies midway between the previous set and this rise, so the first Moon period of a
  // sweep has none.
  if (s.lastMoonset != 0)
    AddMoonBump(bumps, Factor::kMoonUnderfoot, (s.moonUpStart + s.lastMoonset) / 2,
                (1.0f - riseNearness / 2.0f) * 5.0f);
  display.moonCaptions(s.moonUpStart, k);
  s.moonUpStart = 0;
  s.lastMoonset = k;
}

void SunTerms(int k, double t, const SweepInputs& inputs, const SweepDisplay& display,
              std::vector<Bump>& bumps, SweepState& s) {
  if (SunUp(inputs.days.events[At(s.dayIndex)], t)) {
    display.sunBar(k);
    if (s.sunUpStart == 0) s.sunUpStart = k;
    return;
  }
  if (s.sunUpStart == 0) return;
  display.sunPeriodEnd(s.sunUpStart, k, s.dayIndex);
  // A Sun already up at the first column did not rise in the window.
  if (s.sunUpStart > 1) AddSunBump(bumps, Factor::kSunrise, s.sunUpStart, kSunriseAmount);
  AddSunBump(bumps, Factor::kSunset, k, kSunsetAmount);
  s.sunUpStart = 0;
}

}  // namespace

const std::array<float, kChartColumns>& ActivityCurve() {
  return activityCurve;
}

void ClearActivityCurve() {
  activityCurve.fill(0.0f);
}

float DailyBase(const CurveDays& days, int d) {
  const float percent = days.illumination[At(d)];
  // The distance from half moon, doubled below to 0..1: 80 and 20 percent both give 0.6.
  float phase = percent >= 50.0f ? percent / 100.0f - 0.5f : 0.5f - percent / 100.0f;
  phase = 2.0f * phase;
  const core::DayEvents& events = days.events[At(d)];
  float season = static_cast<float>((events.sunset - events.sunrise - 10.0) / 2.0);
  if (season < 0.0f) season = 0.0f;
  return phase + season;
}

std::vector<Bump> BuildActivityCurve(PlotMode mode, const SweepInputs& inputs,
                                     const SweepDisplay& display) {
  const bool tide = mode == PlotMode::kTide;
  assert(inputs.clock != nullptr);
  assert(!tide || inputs.tide.heights != nullptr);
  std::vector<Bump> bumps;
  SweepState s;
  s.dailyBase = DailyBase(inputs.days, 0);
  for (int k = core::kFirstSweptColumn; k <= kLastSweptColumn; ++k) {
    activityCurve[At(k)] += s.dailyBase;
    const ColumnClock clock = inputs.clock(core::ColumnInstant(inputs.chartStart, k));
    display.column(k, clock);
    if (tide) TideTerms(k, inputs, display, s);
    if (clock.minute == 0 && clock.hour % 2 == 0) {
      // The midnight column itself received the old day's base above.
      if (clock.hour == 0) {
        // Advances before the Moon and Sun steps, so hour 0 is tested against the new day's
        // events; the window's three midnights take it from 0 to 3.
        ++s.dayIndex;
        assert(s.dayIndex < static_cast<int>(inputs.days.events.size()));
        s.dailyBase = DailyBase(inputs.days, s.dayIndex);
      }
      display.hourMark(k, clock.hour, s.dayIndex);
    }
    const double t = clock.hour + clock.minute / 60.0;
    MoonTerms(k, t, inputs, display, bumps, s);
    SunTerms(k, t, inputs, display, bumps, s);
  }
  // A Sun still up at the end gets its rise; a Moon still up was closed at column 638.
  if (s.sunUpStart != 0) AddSunBump(bumps, Factor::kSunrise, s.sunUpStart, kSunriseAmount);
  return bumps;
}

void SmoothActivityCurve(PlotMode mode, int curveScale, void (*toggleWorking)()) {
  // A level sum of 10 with curveScale 40 becomes 10 / 20 x 40 = 20 pixels, or 30 outside the tide
  // mode.
  double scale = curveScale;
  if (mode != PlotMode::kTide) scale *= 1.5;
  for (int i = 0; i < kChartColumns; ++i) smoothingSource[At(i)] = activityCurve[At(i)] / 20.0;
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    toggleWorking();
    // The weights add up to 1, so a level stretch away from the edges keeps its height while peaks
    // are spread.
    for (int i = kSmoothedFirst; i <= kSmoothedLast; ++i)
      smoothingWork[At(i)] = 0.1 * smoothingSource[At(i - 2)] + 0.2 * smoothingSource[At(i - 1)] +
                             0.4 * smoothingSource[At(i)] + 0.2 * smoothingSource[At(i + 1)] +
                             0.1 * smoothingSource[At(i + 2)];
    // Copied after the whole pass, so that each column is computed from the previous pass alone.
    smoothingSource = smoothingWork;
  }
  for (int i = 0; i < kChartColumns; ++i)
    activityCurve[At(i)] = static_cast<float>(smoothingWork[At(i)] * scale);
  toggleWorking();
}

}  // namespace solunex::chart
