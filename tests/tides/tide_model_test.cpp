#include "tides/tide_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/location_database.h"
#include "tide_charts.h"

namespace solunex::tides {
namespace {

using core::HarmonicConstants;
using core::kNorthernHarmonics;
using core::kSouthernHarmonics;
using testing::ChartSelection;
using testing::kChartColumns;
using testing::SweepChart;

TEST(StartTide, TakesOnlyConstituentsWithAnAmplitude) {
  struct Case {
    const char* table;
    const core::HarmonicConstants* constants;
    int active;
  };
  const Case cases[] = {{"northern", &core::kNorthernHarmonics, 19},
                        {"southern", &core::kSouthernHarmonics, 23}};
  for (const Case& c : cases) {
    EXPECT_EQ(StartTide(ChartSelection(*c.constants, 5, 20, 0)).constituents.count, c.active)
        << c.table;
  }
}

TEST(StartTide, IgnoresTheEpochOfAnAbsentConstituent) {
  core::HarmonicConstants altered = core::kSouthernHarmonics;
  for (int j = 0; j < core::kConstituentCount; ++j)
    if (altered.amplitudes[j] == 0) altered.epochs[j] = 1800;
  EXPECT_EQ(SweepChart(ChartSelection(altered, 3, 14, 43)),
            SweepChart(ChartSelection(core::kSouthernHarmonics, 3, 14, 43)));
}

TEST(StartTide, TableWithoutAmplitudesGivesTheMeanLevel) {
  core::HarmonicConstants empty{};
  empty.meanSeaLevel = 25;
  empty.epochs.fill(900);
  const std::vector<float> heights = SweepChart(ChartSelection(empty, 0, 1, 611));
  EXPECT_EQ(StartTide(ChartSelection(empty, 0, 1, 611)).constituents.count, 0);
  EXPECT_EQ(heights, std::vector<float>(kChartColumns, 2.5f));
}

TEST(StartTide, LeavesTheHeightPercentToTheChart) {
  core::Selection scaled = ChartSelection(core::kNorthernHarmonics, 7, 4, 19);
  scaled.tideHeightPercent = 115;
  EXPECT_EQ(SweepChart(scaled), SweepChart(ChartSelection(core::kNorthernHarmonics, 7, 4, 19)));
}

TEST(StartTide, StartsAfreshEachTime) {
  const core::Selection bridgeport = ChartSelection(core::kSouthernHarmonics, 9, 2, 0);
  const std::vector<float> first = SweepChart(bridgeport);
  SweepChart(ChartSelection(core::kNorthernHarmonics, 1, 10, 611));
  EXPECT_EQ(SweepChart(bridgeport), first);
}

TEST(TimeDifferenceHours, ReadsHoursAndMinutesWithOneSign) {
  struct Case {
    int timeDifference;
    float hours;
  };
  const Case cases[] = {
      {0, 0.0f},
      {611, 6.0f + 11.0f / 60.0f},
      {102, 1.0f + 2.0f / 60.0f},
      {58, 58.0f / 60.0f},
      {-9, -0.15f},
      {-36, -0.6f},
      {-125, -(1.0f + 25.0f / 60.0f)},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TimeDifferenceHours(static_cast<std::int16_t>(c.timeDifference)), c.hours, 1e-5f)
        << c.timeDifference;
}

TEST(TideStartInstant, IsSixteenHoursOfTheDayBeforeLessTheTimeDifference) {
  struct Case {
    int month;
    int day;
    int timeDifference;
    float hours;
  };
  const Case cases[] = {
      {0, 1, 0, -8.0f},  // 1 January: kept negative, the evening of 31 December
      {0, 1, 611, -8.0f - (6.0f + 11.0f / 60.0f)},
      {0, 2, 0, 16.0f},
      {2, 1, 0, 24.0f * 59 - 8.0f},  // no leap day in 1994
      {5, 20, 611, 24.0f * 170 - 8.0f - (6.0f + 11.0f / 60.0f)},
      {11, 31, -30, 24.0f * 364 - 8.0f + 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TideStartInstant(
                    ChartSelection(core::kNorthernHarmonics, c.month, c.day, c.timeDifference)),
                c.hours, 1e-3f)
        << c.month << "/" << c.day << " " << c.timeDifference;
}

// Two charts of the same place a whole number of days apart share instants: the later
// chart's column k is the earlier chart's column k + 240 per day. Stepping from the
// earlier set-up must land on the later set-up's heights, up to one table entry per
// constituent (about 0.005 ft over the southern table) where a phase rounds the other way.
TEST(NextTideHeight, ChartsOfLaterDaysContinueTheSameTide) {
  struct Case {
    const char* what;
    const core::HarmonicConstants* constants;
    int month;
    int day;
    int timeDifference;
    int laterDay;
  };
  const Case cases[] = {
      // The chart of 1 January starts before the year; its second day is the first
      // day of the chart of 2 January.
      {"1 January into 2 January", &core::kNorthernHarmonics, 0, 1, 0, 2},
      {"Hartford 1 January into 3 January", &core::kNorthernHarmonics, 0, 1, 611, 3},
      // Column 638 is 63 h 42 min after the first: column 158 of the chart two days on.
      {"Bridgeport 20 June into 22 June", &core::kSouthernHarmonics, 5, 20, 0, 22},
  };
  for (const Case& c : cases) {
    const std::vector<float> earlier =
        SweepChart(ChartSelection(*c.constants, c.month, c.day, c.timeDifference));
    const std::vector<float> later =
        SweepChart(ChartSelection(*c.constants, c.month, c.laterDay, c.timeDifference));
    const int shift = 240 * (c.laterDay - c.day);
    for (int k = 0; k + shift < kChartColumns; ++k)
      ASSERT_NEAR(earlier[k + shift], later[k], 0.005f) << c.what << ", later column " << k + 1;
  }
}

}  // namespace
}  // namespace solunex::tides
