#include "predict/activity_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "predict/curve_fixtures.h"

namespace solunex::predict {
namespace {

using testing::BumpsOf;
using testing::ColumnAt;
using testing::DarkDays;
using testing::Inputs;
using testing::kDark;

// The last sweep's curve and display steps.
predict::Curve sweptCurve{};
std::vector<DisplayEvent> sweptDisplay;
int workingToggles = 0;

void CountToggle() {
  ++workingToggles;
}

std::vector<Bump> Sweep(PlotMode mode, const SweepInputs& inputs) {
  sweptCurve.fill(0.0f);
  sweptDisplay.clear();
  return BuildActivityCurve(mode, inputs, sweptCurve, sweptDisplay);
}

// The columns of the last sweep's steps of one kind.
std::vector<int> ColumnsOf(DisplayStep step) {
  std::vector<int> columns;
  for (const DisplayEvent& e : sweptDisplay)
    if (e.step == step) columns.push_back(e.column);
  return columns;
}

float Curve(int column) {
  return sweptCurve[static_cast<std::size_t>(column)];
}

TEST(DailyBase, MoonPhaseAndSeason) {
  struct Case {
    float illumination;
    core::DayEvents events;
    float base;
  };
  const Case cases[] = {
      {0.0f, kDark, 1.0f},
      {100.0f, kDark, 1.0f},
      {50.0f, kDark, 0.0f},
      {25.0f, kDark, 0.5f},
      {75.0f, kDark, 0.5f},
      {50.0f, {5.0, 19.0, 30.0, 31.0}, 2.0f},  // 14 hours of daylight
      {0.0f, {7.0, 16.0, 30.0, 31.0}, 1.0f},   // 9 hours: no season term
  };
  for (const Case& c : cases) {
    CurveDays days = DarkDays();
    days.illumination[2] = c.illumination;
    days.events[2] = c.events;
    EXPECT_FLOAT_EQ(DailyBase(days, 2), c.base) << c.illumination;
  }
}

TEST(ActivitySweep, MidnightColumnKeepsTheOldDaysBase) {
  Sweep(PlotMode::kInlandLegend, Inputs(DarkDays({50, 0, 40, 75})));  // bases 0, 1, 0.2, 0.5
  const struct {
    int column;
    float value;
  } cases[] = {{0, 0.0f},   {1, 0.0f},   {80, 0.0f},  {81, 0.0f},  {82, 1.0f}, {321, 1.0f},
               {322, 0.2f}, {561, 0.2f}, {562, 0.5f}, {638, 0.5f}, {639, 0.0f}};
  ASSERT_EQ(ColumnAt(1, 0, 0), 81);
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Curve(c.column), c.value) << c.column;
}

TEST(ActivitySweep, TideTermsOnlyAfterTheFirstTwentyColumns) {
  struct Case {
    float feetPerColumn;  // heights k x this
    float pixelsPerFoot;
    float term;  // added from column 21 on
  };
  const Case cases[] = {
      {1.0f, -3.0f, 5.0f},   // rising water lowers y: flow
      {-1.0f, -3.0f, 3.0f},  // falling: ebb
      {0.1f, -3.0f, 0.0f},   // under a pixel a column
      {0.0f, -3.0f, 0.0f},   // still water far from y 0: the first columns set the memory
  };
  for (const Case& c : cases) {
    std::array<float, core::kChartColumns> heights{};
    for (int k = 1; k <= core::kLastSweptColumn; ++k)
      heights[static_cast<std::size_t>(k)] = c.feetPerColumn == 0.0f ? 40.0f : k * c.feetPerColumn;
    SweepInputs inputs = Inputs(DarkDays());
    inputs.tide = {&heights, c.pixelsPerFoot};
    Sweep(PlotMode::kTide, inputs);
    const std::vector<int> flowColumns = ColumnsOf(DisplayStep::kFlowLine);
    for (int k : {1, 20}) EXPECT_EQ(Curve(k), 0.0f) << c.feetPerColumn << " at " << k;
    for (int k : {21, 300, 638}) EXPECT_EQ(Curve(k), c.term) << c.feetPerColumn << " at " << k;
    EXPECT_EQ(ColumnsOf(DisplayStep::kTideDot).size(), std::size_t{core::kLastSweptColumn});
    EXPECT_EQ(flowColumns.size(), c.term == 0.0f ? 0u : 618u) << c.feetPerColumn;
    if (!flowColumns.empty()) {
      EXPECT_EQ(flowColumns.front(), 21);
    }
    // The other modes never take tide terms.
    Sweep(PlotMode::kCoastalLegend, inputs);
    EXPECT_EQ(Curve(300), 0.0f);
  }
}

TEST(ActivitySweep, HighAndLowWaterMarkedAfterColumnTwenty) {
  std::array<float, core::kChartColumns> heights{};
  for (int k = 1; k <= core::kLastSweptColumn; ++k)
    heights[static_cast<std::size_t>(k)] =
        static_cast<float>(std::cos(2 * std::numbers::pi * k / 40.0));
  SweepInputs inputs = Inputs(DarkDays());
  inputs.tide = {&heights, -1.0f};
  Sweep(PlotMode::kTide, inputs);
  const std::vector<int> turnColumns = ColumnsOf(DisplayStep::kTideTurn);
  // Turns every 20 columns; the high water of column 0 and any before column 20 are
  // never looked for, the newest height must come after column 20.
  std::vector<int> expected;
  for (int column = 20; column <= 637; column += 20) expected.push_back(column);
  EXPECT_EQ(turnColumns, expected);
}

// Periods: the Moon up from 16:00 of day 0 to 23:00; again from 20:00 of day 2 to the
// end of the window.
CurveDays TwoMoonPeriods() {
  CurveDays days = DarkDays();
  days.events[0] = {30.0, 30.0, 10.0, 23.0};
  days.events[2] = {30.0, 30.0, 20.0, 30.0};
  days.events[3] = {30.0, 30.0, 0.0, 24.0};
  days.nearness = {0.5f, 0.5f, 0.9f, 0.1f};
  return days;
}

TEST(ActivitySweep, MoonUpAtTheFirstColumnAndStillUpAtTheEnd) {
  const std::vector<Bump> bumps = Sweep(PlotMode::kInland, Inputs(TwoMoonPeriods()));
  const int firstSet = ColumnAt(0, 23, 6);
  const int secondRise = ColumnAt(2, 20, 0);
  struct Expected {
    Factor factor;
    int centre, first, last;
    float amount;
  };
  const Expected expected[] = {
      // Up at column 1: its rise bump is cut to columns 1..8.
      {Factor::kMoonrise, 1, 1, 8, 3.0f},
      {Factor::kMoonset, firstSet, firstSet - 8, firstSet + 7, 3.75f},
      {Factor::kMoonOverhead, (1 + firstSet) / 2, (1 + firstSet) / 2 - 8, (1 + firstSet) / 2 + 7,
       4.5f},
      // The rise day's nearness for the rise and the transits, the set day's for the set.
      {Factor::kMoonrise, secondRise, secondRise - 8, secondRise + 7, 4.2f},
      // Still up at column 637: closed at 638, its set bump covers 630..639.
      {Factor::kMoonset, 638, 630, 639, 2.75f},
      {Factor::kMoonOverhead, (secondRise + 638) / 2, (secondRise + 638) / 2 - 8,
       (secondRise + 638) / 2 + 7, 3.3f},
      // Only the second period has an underfoot bump, midway in the Moon's absence.
      {Factor::kMoonUnderfoot, (secondRise + firstSet) / 2, (secondRise + firstSet) / 2 - 8,
       (secondRise + firstSet) / 2 + 7, 2.75f},
  };
  ASSERT_EQ(bumps.size(), std::size(expected));
  for (std::size_t i = 0; i < bumps.size(); ++i) {
    EXPECT_EQ(bumps[i].factor, expected[i].factor) << i;
    EXPECT_EQ(bumps[i].centre, expected[i].centre) << i;
    EXPECT_EQ(bumps[i].first, expected[i].first) << i;
    EXPECT_EQ(bumps[i].last, expected[i].last) << i;
    EXPECT_FLOAT_EQ(bumps[i].amount, expected[i].amount) << i;
  }
  EXPECT_FLOAT_EQ(Curve(8), 3.0f);
  EXPECT_FLOAT_EQ(Curve(9), 0.0f);
  EXPECT_FLOAT_EQ(Curve(639), 2.75f);
}

TEST(ActivitySweep, MoonOverMidnightAndRisingAfterItsSet) {
  CurveDays days = DarkDays();
  days.events[1] = {30.0, 30.0, 22.0, 3.0};  // up before 03:00 and after 22:00
  const std::vector<Bump> bumps = Sweep(PlotMode::kInland, Inputs(days));
  const std::vector<Bump> rises = BumpsOf(bumps, Factor::kMoonrise);
  const std::vector<Bump> sets = BumpsOf(bumps, Factor::kMoonset);
  ASSERT_EQ(rises.size(), 2u);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(rises[0].centre, ColumnAt(1, 0, 0));   // day 0 has no Moon: up from midnight
  EXPECT_EQ(sets[0].centre, ColumnAt(1, 3, 0));    // strictly before the set
  EXPECT_EQ(rises[1].centre, ColumnAt(1, 22, 6));  // above the rise, not at it
  EXPECT_EQ(sets[1].centre, ColumnAt(2, 0, 0));    // day 2 has no Moon
  const std::vector<Bump> underfoot = BumpsOf(bumps, Factor::kMoonUnderfoot);
  ASSERT_EQ(underfoot.size(), 1u);
  EXPECT_EQ(underfoot[0].centre, (ColumnAt(1, 22, 6) + ColumnAt(1, 3, 0)) / 2);
}

TEST(ActivitySweep, SunUpAtTheFirstColumnHasNoRiseBump) {
  CurveDays days = DarkDays();
  days.events[0] = {6.0, 18.0, 30.0, 31.0};
  days.events[1] = {5.0, 19.0, 30.0, 31.0};
  days.events[2] = {5.0, 19.0, 30.0, 31.0};
  days.events[3] = {6.0, 18.0, 30.0, 31.0};  // up at the end of the window
  const std::vector<Bump> bumps = Sweep(PlotMode::kInland, Inputs(days));
  std::vector<int> rises, sets;
  for (const Bump& b : BumpsOf(bumps, Factor::kSunrise)) rises.push_back(b.centre);
  for (const Bump& b : BumpsOf(bumps, Factor::kSunset)) sets.push_back(b.centre);
  EXPECT_EQ(rises, (std::vector<int>{ColumnAt(1, 5, 0), ColumnAt(2, 5, 0), ColumnAt(3, 6, 0)}));
  EXPECT_EQ(sets, (std::vector<int>{ColumnAt(0, 18, 6), ColumnAt(1, 19, 6), ColumnAt(2, 19, 6)}));
  const Bump last = BumpsOf(bumps, Factor::kSunrise).back();
  EXPECT_EQ(last.first, last.centre - 5);
  EXPECT_EQ(last.last, last.centre + 5);
  EXPECT_FLOAT_EQ(last.amount, 5.0f);
  EXPECT_FLOAT_EQ(BumpsOf(bumps, Factor::kSunset).front().amount, 2.0f);
}

TEST(SmoothActivityCurve, EdgesZeroAndOneAndAHalfTimesWithoutTide) {
  const SweepInputs inputs = Inputs(DarkDays({0, 0, 0, 0}));  // 1.0 in every swept column
  const int curveScale = 244;
  std::array<float, core::kChartColumns> tide{}, legend{};
  for (PlotMode mode : {PlotMode::kTide, PlotMode::kInlandLegend}) {
    std::array<float, core::kChartColumns> heights{};
    SweepInputs sweep = inputs;
    sweep.tide = {&heights, -1.0f};
    Sweep(mode, sweep);
    workingToggles = 0;
    (mode == PlotMode::kTide ? tide : legend) =
        SmoothActivityCurve(sweptCurve, mode, curveScale, &CountToggle);
    EXPECT_EQ(workingToggles, 6);
  }
  for (int k : {0, 1, 638, 639}) {
    EXPECT_EQ(tide[static_cast<std::size_t>(k)], 0.0f) << k;
    EXPECT_EQ(legend[static_cast<std::size_t>(k)], 0.0f) << k;
  }
  // A constant is kept away from the edges: 1 / 20 x the scale.
  EXPECT_FLOAT_EQ(tide[320], 0.05f * curveScale);
  EXPECT_FLOAT_EQ(legend[320], 0.05f * curveScale * 1.5f);
  for (int k = 2; k <= 637; ++k) {
    const auto i = static_cast<std::size_t>(k);
    EXPECT_FLOAT_EQ(legend[i], tide[i] * 1.5f) << k;
    EXPECT_FLOAT_EQ(tide[i], tide[static_cast<std::size_t>(639 - k)]) << k;  // symmetric
  }
  EXPECT_LT(tide[2], tide[12]);  // the zeros at the edges pull the ends down
}

}  // namespace
}  // namespace solunex::predict
