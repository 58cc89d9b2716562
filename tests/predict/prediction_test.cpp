#include "predict/prediction.h"

#include <gtest/gtest.h>

#include "astronomy/four_days.h"
#include "core/selection.h"
#include "sample_places.h"

namespace solunex::predict::testing {
namespace {

std::string Name(CivilDate d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month + 1) + "-" + std::to_string(d.day);
}

// PredictDays computes a local day once for the windows that share it; each of its
// predictions must still equal Predict of its own date, across month and year ends, a
// leap day, the powers of two of the astronomy's day number and both kinds of place.
TEST(PredictDays, EachPredictionEqualsPredictOfItsDate) {
  struct Case {
    Place place;
    CivilDate first;
    int count;
    PlotMode mode;
    ScreenClass screen;
  };
  const Case cases[] = {
      {Hartford(), {1994, 11, 24}, 12, PlotMode::kInlandLegend, ScreenClass::kVga},
      {Bridgeport(), {2026, 11, 27}, 9, PlotMode::kTide, ScreenClass::kCga},
      {Bridgeport(), {1999, 1, 25}, 6, PlotMode::kCoastalLegend, ScreenClass::kEga},
      {Hartford(), {2000, 1, 27}, 5, PlotMode::kInland, ScreenClass::kVga},
      // Around 1989-09-18 and 2079-06-06 the astronomy's day number passes 32768 and 65536.
      {Bridgeport(), {1989, 8, 13}, 9, PlotMode::kTide, ScreenClass::kVga},
      {Hartford(), {2079, 5, 2}, 8, PlotMode::kInlandLegend, ScreenClass::kEga},
  };
  for (const Case& c : cases) {
    const std::vector<Prediction> days = PredictDays(c.place, c.first, c.count, c.mode, c.screen);
    ASSERT_EQ(days.size(), static_cast<std::size_t>(c.count));
    CivilDate date = c.first;
    for (const Prediction& p : days) {
      EXPECT_EQ(p.date, date);
      EXPECT_TRUE(p == Predict(c.place, date, c.mode, c.screen)) << c.place.name << " " << Name(date);
      date = core::NextDay(date);
    }
  }
  EXPECT_TRUE(PredictDays(Hartford(), {1994, 0, 1}, 0, PlotMode::kInland, ScreenClass::kVga).empty());
}

// Neighbouring dates share three days of astronomy but not their charts: equality of two
// predictions must see the difference.
TEST(PredictDays, NeighbouringDatesDifferAndTheirSharedDaysAgree) {
  const std::vector<Prediction> days =
      PredictDays(Bridgeport(), {1994, 5, 19}, 2, PlotMode::kTide, ScreenClass::kVga);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_FALSE(days[0] == days[1]);
  for (std::size_t k = 1; k < 4; ++k) {
    EXPECT_EQ(days[0].localEvents[k], days[1].localEvents[k - 1]) << k;
    EXPECT_EQ(days[0].fourDays.illumination[k], days[1].fourDays.illumination[k - 1]) << k;
  }
  EXPECT_EQ(days[1].chartStart - days[0].chartStart, 86400);
}

// The chart shows "Working" come and go as the astronomy searches: the display starts
// with one toggle for each the four-day driver reports for the same place and days,
// whether the days were computed for this date or shared from a neighbouring one.
TEST(PredictDays, TheDisplayStartsWithTheAstronomysWorkingToggles) {
  const Place place = Hartford();
  const CivilDate date{1994, 5, 20};
  const Prediction alone = Predict(place, date, PlotMode::kInlandLegend, ScreenClass::kVga);
  core::Selection record;
  record.year = 1994;
  record.month = 5;
  record.day = 20;
  record.latitude = 4146;
  record.longitude = 7241;
  record.timeZone = 5;
  int toggles = 0;
  astronomy::ComputeFourDays(
      record, alone.chartStart,
      [&place](std::int64_t t) {
        return place.zone->UtcOffsetSeconds(t) != place.zone->StandardOffsetSeconds(t);
      },
      [&toggles] { ++toggles; });
  ASSERT_GT(toggles, 0);
  const auto leadingToggles = [](const Prediction& p) {
    int n = 0;
    while (n < static_cast<int>(p.display.size()) &&
           p.display[static_cast<std::size_t>(n)].step == DisplayStep::kAstronomyWorking)
      ++n;
    return n;
  };
  EXPECT_EQ(leadingToggles(alone), toggles);
  const std::vector<Prediction> run =
      PredictDays(place, {1994, 5, 18}, 3, PlotMode::kInlandLegend, ScreenClass::kVga);
  EXPECT_EQ(leadingToggles(run.back()), toggles);
}

TEST(NextDay, CrossesMonthYearAndLeapDay) {
  const struct {
    CivilDate from, to;
  } cases[] = {
      {{1994, 11, 31}, {1995, 0, 1}},
      {{2024, 1, 28}, {2024, 1, 29}},
      {{2024, 1, 29}, {2024, 2, 1}},
      {{2000, 1, 28}, {2000, 1, 29}},
      {{2026, 3, 30}, {2026, 4, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(core::NextDay(c.from), c.to) << Name(c.from);
}

// Every packed degrees-minutes value of the tables' range comes back from its decimal
// degrees unchanged, so a table row and the Place made from it name the same point.
TEST(PackedDegrees, EveryPackedValueRoundTrips) {
  for (int whole = -180; whole <= 180; ++whole)
    for (int minutes = 0; minutes < 60; ++minutes) {
      const int packed = (whole < 0 ? -1 : 1) * (std::abs(whole) * 100 + minutes);
      const auto value = static_cast<std::int16_t>(packed);
      ASSERT_EQ(PackedOfDegrees(DegreesOfPacked(value)), value) << packed;
    }
  EXPECT_DOUBLE_EQ(DegreesOfPacked(4153), 41.0 + 53.0 / 60.0);
  EXPECT_DOUBLE_EQ(DegreesOfPacked(-7327), -(73.0 + 27.0 / 60.0));
  EXPECT_EQ(PackedOfDegrees(41.9999), 4200);
  EXPECT_EQ(PackedOfDegrees(-0.5), -30);
}

}  // namespace
}  // namespace solunex::predict::testing
