// The drawn chart at the positions its layout table fixes, on every screen.
#include <gtest/gtest.h>

#include "chart/chart_fixture.h"
#include "core/selection.h"
#include "platform/clock.h"
#include "predict/prediction.h"
#include "tides/chart_tide.h"

namespace solunex::chart::testing {
namespace {

// Rows of the Moon and Sun bars that no text reaches, by screen class.
constexpr int kMoonProbe[] = {184, 318, 448};
constexpr int kSunProbe[] = {191, 337, 467};

struct ColumnState {
  platform::LocalTime clock;
  int dayIndex;
};

// Each swept column's clock in the platform's zone and day index as the sweep counts
// them, from the prediction's chart start.
std::vector<ColumnState> Columns(std::int64_t chartStart) {
  std::vector<ColumnState> columns(core::kChartColumns);
  int dayIndex = 0;
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k) {
    const platform::LocalTime clock =
        platform::ToLocalTime(core::ColumnInstant(chartStart, k), platform::CurrentTimeZone());
    if (clock.hour == 0 && clock.minute == 0) ++dayIndex;
    columns[static_cast<std::size_t>(k)] = {clock, dayIndex};
  }
  return columns;
}

void ExpectLayoutPositions(PlotMode mode, ScreenMode screen) {
  const predict::Prediction prediction = SelectionPrediction(mode, screen);
  const Framebuffer picture = Render(prediction);
  const ChartLayout& layout = LayoutOf(screen);
  const int maxX = picture.width - 1;
  const int maxY = picture.height - 1;
  const auto cls = static_cast<std::size_t>(ClassOf(screen));
  const std::string where = "mode " + std::to_string(static_cast<int>(mode)) + ", height " +
                            std::to_string(picture.height);
  // The frame: its top edge whole, its bottom edge's ends (the small screen's
  // illumination line reaches it), its sides above the plot.
  for (int x = 0; x <= maxX; ++x) {
    ASSERT_EQ(At(picture, x, layout.frameTop), 15) << where << " x " << x;
    if (x <= 40 || x >= maxX - 40) {
      ASSERT_EQ(At(picture, x, maxY), 15) << where << " x " << x;
    }
  }
  for (int y = layout.frameTop; y <= layout.turnTickTop; ++y) {
    EXPECT_EQ(At(picture, 0, y), 15) << where << " y " << y;
    EXPECT_EQ(At(picture, maxX, y), 15) << where << " y " << y;
  }
  // The plot top line, crossed in white (to 1) by the tide's high and low waters only.
  std::vector<int> turned;
  for (int x = 1; x < maxX; ++x) {
    const int pixel = At(picture, x, layout.plotTop);
    if (pixel == (14 ^ 15)) turned.push_back(x);
    ASSERT_TRUE(pixel == 14 || pixel == (14 ^ 15)) << where << " x " << x << ": " << pixel;
  }
  if (mode == PlotMode::kTide) {
    std::vector<int> turns;
    for (const tides::TideTurn& turn : tides::PredictChartTide(core::TheSelection()).turns)
      turns.push_back(turn.column);
    EXPECT_EQ(turned, turns) << where;
    EXPECT_GE(turns.size(), 8u) << where;
  } else {
    EXPECT_TRUE(turned.empty()) << where;
  }
  // The footer line's ends (the illumination line may cross its middle).
  for (int x = 1; x <= 40; ++x) EXPECT_EQ(At(picture, x, layout.footerLine), 15) << where;
  // The curve from its baseline: every joint drawn, in white where nothing lay under it.
  if (mode != PlotMode::kTide) {
    for (int k = 2; k <= 637; ++k) {
      const int y =
          layout.curveBaseline - static_cast<int>(prediction.curve[static_cast<std::size_t>(k)]);
      ASSERT_EQ(At(picture, k, y), 15) << where << " column " << k;
    }
  }
  const bool small = ClassOf(screen) == ScreenClass::kCga;
  const bool smallLegend =
      small && (mode == PlotMode::kInlandLegend || mode == PlotMode::kCoastalLegend);
  const std::vector<ColumnState> columns = Columns(prediction.chartStart);
  const auto& days = prediction.fourDays.events;
  int ticks = 0;
  for (int k = core::kFirstSweptColumn; k <= 637; ++k) {
    const ColumnState& c = columns[static_cast<std::size_t>(k)];
    // Hour ticks at even hours, nothing between them (left of the labels aside).
    const bool evenHour = c.clock.minute == 0 && c.clock.hour % 2 == 0;
    if (k >= 50) {
      EXPECT_EQ(At(picture, k, layout.hourTickTop) != 0, evenHour) << where << " column " << k;
      ticks += evenHour;
    }
    // The bars where the Moon and the Sun are up.
    const core::DayEvents& day = days[static_cast<std::size_t>(c.dayIndex)];
    const double t = c.clock.hour + c.clock.minute / 60.0;
    const bool moonUp = day.moonrise < day.moonset ? day.moonrise <= t && t <= day.moonset
                                                   : t < day.moonset || t > day.moonrise;
    const bool sunUp = day.sunrise <= t && t <= day.sunset;
    // On the small screen the species lines of the low values cross the bars.
    if (!smallLegend) {
      EXPECT_EQ(At(picture, k, kMoonProbe[cls]), moonUp ? 14 : 0) << where << " column " << k;
      // There the illumination line's bar (13) reaches into the Sun's, drawn over it.
      const int sun = At(picture, k, kSunProbe[cls]);
      const int expected = sunUp ? 12 : 0;
      EXPECT_TRUE(sun == expected || (small && sun == (expected ^ 13)))
          << where << " column " << k << ": " << sun;
    }
  }
  EXPECT_EQ(ticks, 30) << where;  // 64 hours less the first 50 columns
}

TEST_F(ChartTest, LayoutPositionsOnEveryScreen) {
  for (ScreenMode screen : {ScreenMode::kVga, ScreenMode::kEga, ScreenMode::kCga}) {
    SelectInland("Hartford", "Hartford F-H");
    ExpectLayoutPositions(PlotMode::kInlandLegend, screen);
    ExpectLayoutPositions(PlotMode::kInland, screen);
    SelectStation("Bridgeport");
    ExpectLayoutPositions(PlotMode::kTide, screen);
    ExpectLayoutPositions(PlotMode::kCoastalLegend, screen);
  }
}

}  // namespace
}  // namespace solunex::chart::testing
