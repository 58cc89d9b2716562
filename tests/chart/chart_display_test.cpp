// The chart's scale, labels, texts and display steps, and the failures it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_drawing.h"
#include "chart/chart_fixture.h"
#include "chart/chart_text.h"
#include "chart/sweep_display.h"
#include "chart/value_labels.h"
#include "core/selection.h"
#include "platform/frontend.h"
#include "predict/activity_curve.h"
#include "predict/prediction.h"
#include "predict/vertical_scale.h"

namespace solunex::chart::testing {
namespace {

namespace gfx = platform::graphics;
using predict::DisplayEvent;
using predict::DisplayStep;
using predict::VerticalScale;

// The vertical scale of the selection's place for the mode.
VerticalScale ScaleOf(PlotMode mode, ScreenClass screenClass) {
  const predict::Place place = SelectionPlace();
  return predict::VerticalScaleFor(mode, predict::IsTideStation(place) ? &*place.tide : nullptr,
                                   screenClass);
}

std::vector<std::pair<int, std::string>> Labels(PlotMode mode, ScreenClass screenClass) {
  std::vector<std::pair<int, std::string>> labels;
  for (const ValueLabel& label :
       ValueLabels(mode, ScaleOf(mode, screenClass), LayoutFor(screenClass)))
    labels.push_back({label.y, label.text});
  return labels;
}

TEST_F(ChartTest, ValueLabelsFromTheZeroLine) {
  SelectStation("Bridgeport");  // mean range 6.8 ft, mean sea level 3.6 ft: top 10.4 ft
  using Labels_ = std::vector<std::pair<int, std::string>>;
  // The tide labels read from the top down to minus three quarters of it, without zero.
  EXPECT_EQ(Labels(PlotMode::kTide, ScreenClass::kVga), (Labels_{{80, "+10.4"},
                                                                 {125, "+7.8"},
                                                                 {171, "+5.2"},
                                                                 {217, "+2.6"},
                                                                 {308, "-2.6"},
                                                                 {354, "-5.2"},
                                                                 {400, "-7.8"}}));
  // On the small screen they stand on the zero line itself (110), not 5 below it.
  EXPECT_EQ(Labels(PlotMode::kTide, ScreenClass::kCga), (Labels_{{34, "+10.4"},
                                                                 {53, "+7.8"},
                                                                 {72, "+5.2"},
                                                                 {91, "+2.6"},
                                                                 {129, "-2.6"},
                                                                 {148, "-5.2"},
                                                                 {167, "-7.8"}}));
  // The legends read 100 down to 12.5 at the same places, the zero included.
  EXPECT_EQ(Labels(PlotMode::kCoastalLegend, ScreenClass::kVga), (Labels_{{80, "100.0"},
                                                                          {125, "87.5"},
                                                                          {171, "75.0"},
                                                                          {217, "62.5"},
                                                                          {263, "50.0"},
                                                                          {308, "37.5"},
                                                                          {354, "25.0"},
                                                                          {400, "12.5"}}));
}

TEST_F(ChartTest, SmallScreenDrawsOnFiveBelowTheZeroLine) {
  SelectStation("Bridgeport");
  const Framebuffer picture = Render(PlotMode::kTide, ScreenMode::kCga);
  const ChartLayout& layout = LayoutOf(ScreenMode::kCga);
  const auto inkedInRow = [&picture](int y) {
    int inked = 0;
    for (int x = 2; x <= 638; ++x) inked += At(picture, x, y) != 0;
    return inked;
  };
  // The "Ocean MSL" line (exclusive-or over the flow lines: never 0) on z0 = 115.
  EXPECT_EQ(inkedInRow(layout.zeroLine + 5), 637);
  EXPECT_LT(inkedInRow(layout.zeroLine), 637);
  // On the larger screens z0 is the zero line.
  const Framebuffer vga = Render(PlotMode::kTide, ScreenMode::kVga);
  int inked = 0;
  for (int x = 2; x <= 638; ++x) inked += At(vga, x, LayoutOf(ScreenMode::kVga).zeroLine) != 0;
  EXPECT_EQ(inked, 637);
}

TEST_F(ChartTest, HeightPercentageChangesTheLabelsNotThePixels) {
  SelectStation("New London, State Pier");
  const Framebuffer full = Render(PlotMode::kTide);
  const auto fullLabels = Labels(PlotMode::kTide, ScreenClass::kVga);
  core::TheSelection().tideHeightPercent = 75;  // as Hartford's station reads its reference
  const Framebuffer threeQuarters = Render(PlotMode::kTide);
  const auto labels = Labels(PlotMode::kTide, ScreenClass::kVga);
  ASSERT_EQ(labels.size(), fullLabels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].first, fullLabels[i].first);
    EXPECT_NEAR(std::stod(labels[i].second), 0.75 * std::stod(fullLabels[i].second), 0.051);
  }
  // Tide dots, flow lines, sea-level lines and curve: every pixel right of the labels.
  int differing = 0;
  for (int y = 0; y < full.height; ++y)
    for (int x = 48; x < full.width; ++x) differing += At(full, x, y) != At(threeQuarters, x, y);
  EXPECT_EQ(differing, 0);
}

// One text of the axis: its place (left-aligned, top), its text and its colour.
struct AxisText {
  int x, y;
  std::string text;
  int colour;
};

// The caption, the value labels and, with the tide, the two sea-level captions.
std::vector<AxisText> AxisTexts(PlotMode mode, ScreenMode screen) {
  const ChartLayout& layout = LayoutOf(screen);
  const VerticalScale scale = ScaleOf(mode, ClassOf(screen));
  std::vector<AxisText> texts = {
      {4, layout.axisCaption, mode == PlotMode::kTide ? "Height (ft)" : "Best", 10}};
  for (const ValueLabel& label : ValueLabels(mode, scale, layout))
    texts.push_back({3, label.y, label.text, 10});
  if (mode == PlotMode::kTide) {
    const int z0 = DrawnZeroLine(layout);
    const int local = static_cast<int>(scale.meanLevel * scale.pixelsPerUnit *
                                       core::TheSelection().tideHeightPercent / 100.0f) +
                      z0;
    texts.push_back({layout.seaLevelCaptionX, z0 + 2, "Ocean MSL", 11});
    texts.push_back({layout.seaLevelCaptionX, local - 10, "Local MSL", 11});
  }
  return texts;
}

// The pixels a text inks, drawn alone on a blank screen of the mode in the axis style.
std::vector<std::pair<int, int>> InkOf(const AxisText& text, ScreenMode screen) {
  const auto sheet = std::make_unique<Sheet>(screen);
  gfx::Canvas& canvas = sheet->canvas;
  UseTextStyle(sheet->chart, ChartTextStyle::kBody);
  canvas.SetTextJustify(gfx::HorizontalJustify::kLeft, gfx::VerticalJustify::kTop);
  canvas.WriteText(text.x, text.y, text.text);
  return InkedPixels(canvas);
}

// The axis texts are written in copy mode: over the tide's flow lines, the sea-level
// lines and whatever the sweep drew, every pixel of a text's ink is its colour. (The
// small screen's caption stands on the message band's last row, which the messages
// after the axis clear.)
TEST_F(ChartTest, AxisTextsAreInkedInTheirColourOnly) {
  const struct {
    const char* place;
    PlotMode mode;
  } cases[] = {{"Noank, Mystic River entry", PlotMode::kTide},
               {"Noank, Mystic River entry", PlotMode::kCoastalLegend},
               {nullptr, PlotMode::kInlandLegend},
               {nullptr, PlotMode::kInland}};
  for (const auto& c : cases) {
    for (ScreenMode screen : {ScreenMode::kVga, ScreenMode::kEga, ScreenMode::kCga}) {
      if (c.place != nullptr) SelectStation(c.place);
      const predict::Prediction prediction = SelectionPrediction(c.mode, screen);
      const Framebuffer picture = Render(prediction);
      const int baseline = LayoutOf(screen).curveBaseline;
      const int bandBottom = LayoutOf(screen).messageBottom;
      for (const AxisText& text : AxisTexts(c.mode, screen)) {
        const auto ink = InkOf(text, screen);
        ASSERT_FALSE(ink.empty()) << text.text;
        int wrong = 0, checked = 0;
        for (const auto& [x, y] : ink) {
          if (OnTheCurve(prediction.curve, x, y, baseline) || y <= bandBottom) continue;
          ++checked;
          wrong += At(picture, x, y) != text.colour;
        }
        EXPECT_GT(checked, static_cast<int>(ink.size()) / 2) << text.text;
        EXPECT_EQ(wrong, 0) << "\"" << text.text << "\" at (" << text.x << ", " << text.y
                            << "), mode " << static_cast<int>(c.mode) << ", height "
                            << picture.height << ": " << wrong << " of " << checked;
      }
    }
  }
}

// Pixels of a colour in a rectangle of the screen.
int CountColour(const gfx::Canvas& canvas, int colour, int left, int right, int top, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) count += canvas.GetPixel(x, y) == colour;
  return count;
}

TEST_F(ChartTest, PeriodTimesOnlyAfterColumnEightyAndMoonSetsBeforeFiveSixty) {
  const auto sheet = std::make_unique<Sheet>();
  ChartContext& chart = sheet->chart;
  gfx::Canvas& canvas = sheet->canvas;
  UseTextStyle(chart, ChartTextStyle::kBody);  // as the sweep finds it
  // Every day: sunrise 5:15, sunset 20:30, moonrise 7:45, moonset 19:30.
  const std::array<std::string, 4> dayLabels;
  const auto step = [&](DisplayEvent event) { DrawSweepStep(chart, event, dayLabels); };
  const auto bar = [&step](DisplayStep kind, int k) { step({.step = kind, .column = k}); };
  const ChartLayout& layout = chart.layout;
  const struct {
    int start, end;
    bool riseTime, setTime;
  } moonCases[] = {
      {1, 80, false, true},   {1, 81, true, true},     {400, 638, true, true},
      {559, 638, true, true}, {560, 638, true, false},
  };
  for (const auto& c : moonCases) {
    canvas.Clear();
    canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
    for (int k = c.start; k < c.end; ++k) bar(DisplayStep::kMoonBar, k);
    step({.step = DisplayStep::kMoonTimes,
          .column = c.end,
          .startColumn = c.start,
          .dayIndex = 1,
          .riseDay = 1,
          .riseHours = 7.75,
          .setHours = 19.5});
    step({.step = DisplayStep::kMoonCaptions, .column = c.end, .startColumn = c.start});
    // Times in black inside the bar: the rise after its start, the set before its end.
    const int top = layout.moonTimes, bottom = layout.moonBarBottom;
    EXPECT_EQ(CountColour(canvas, 0, c.start + 10, c.start + 30, top, bottom) > 0, c.riseTime) << c.start;
    EXPECT_EQ(CountColour(canvas, 0, c.end - 34, c.end - 14, top, bottom) > 0, c.setTime) << c.end;
    // "Set" in yellow after the period, always.
    if (c.end < 600) {
      EXPECT_GT(CountColour(canvas, 14, c.end + 5, c.end + 27, top, bottom), 0) << c.end;
    }
  }
  for (const int end : {80, 81}) {
    canvas.Clear();
    canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
    for (int k = 100; k < 400; ++k) bar(DisplayStep::kSunBar, k);
    step({.step = DisplayStep::kSunPeriodEnd,
          .column = end,
          .startColumn = end - 60,
          .dayIndex = 1,
          .riseHours = 5.25,
          .setHours = 20.5});
    // Only a period that ends after column 80 writes its times and captions.
    const int top = layout.sunTimes, bottom = layout.sunBarBottom;
    EXPECT_EQ(CountColour(canvas, 12, 0, 99, top, bottom) > 0, end > 80) << end;
  }
}

TEST_F(ChartTest, LegendDayAcrossTheYearEnd) {
  const struct {
    int month, day, dayNumber;
  } cases[] = {{6, 20, 174}, {12, 29, 366}, {12, 30, 2}, {12, 31, 3}, {1, 1, 4}};
  for (const auto& c : cases) {
    SetDate(c.month, c.day);
    EXPECT_EQ(SelectionPrediction(PlotMode::kInlandLegend).legendDay, c.dayNumber)
        << c.month << "-" << c.day;
  }
}

TEST_F(ChartTest, RedisplayDrawsOnlyItsPredictionAndRestartsTheTide) {
  SelectStation("Bridgeport");
  const predict::Prediction tide = SelectionPrediction(PlotMode::kTide);
  const Framebuffer first = Render(tide);
  const predict::Prediction legend = SelectionPrediction(PlotMode::kCoastalLegend);
  // The other mode has the same astronomy, so 'T' moves no bar.
  EXPECT_EQ(legend.localEvents, tide.localEvents);
  EXPECT_EQ(legend.fourDays.illumination, tide.fourDays.illumination);
  // A prediction of another place for the astronomy alone (the tide does not read it):
  // a redisplay that drew anything but the prediction it is given would move the bars.
  core::TheSelection().latitude = 6000;
  core::TheSelection().longitude = 1000;
  const predict::Prediction elsewhere = SelectionPrediction(PlotMode::kTide);
  ASSERT_NE(elsewhere.localEvents, tide.localEvents);
  // 'T', 'T' as the visit redraws: the screen cleared, copy mode, a redisplay each.
  const auto sheet = std::make_unique<Sheet>();
  for (const predict::Prediction* p : {&elsewhere, &legend, &tide}) {
    sheet->canvas.Clear();
    sheet->canvas.SetWriteMode(gfx::WriteMode::kCopy);
    DrawChartPicture(sheet->chart, *p, true);
  }
  // The same bars, and the tide from its start again.
  EXPECT_TRUE(std::memcmp(sheet->picture.pixels.data(), first.pixels.data(),
                          first.pixels.size()) == 0);
}

TEST(ChartTexts, ClockTextsAndDayLabels) {
  const struct {
    double hours;
    const char* text;
  } events[] = {{7.5, " 7:30"},    {12.0, "12:00"},   {5.99, " 5:59"}, {9.9917, "10:00"},
                {23.995, " 0:00"}, {6.0084, " 6:01"}, {0.0, " 0:00"}};
  for (const auto& c : events) EXPECT_EQ(FormatClock(c.hours), c.text) << c.hours;
  EXPECT_EQ(ColumnClockText(7, 36), "7:36");
  EXPECT_EQ(ColumnClockText(23, 5), "23:05");
  platform::LocalTime day;
  day.weekday = 1;
  day.month = 6;
  day.day = 4;
  day.year = 1994;
  EXPECT_EQ(DayLabel(day), "am Mon Jul 04 pm");
}

TEST_F(ChartTest, TextStyleFailureIsAGraphicsSystemError) {
  const auto sheet = std::make_unique<Sheet>();
  try {
    chart::SetTextStyle(sheet->canvas, gfx::Font::kTriplex, gfx::TextDirection::kHorizontal, 11);
    ADD_FAILURE() << "no failure";
  } catch (const GraphicsFailure& failure) {
    EXPECT_EQ(failure.message, " Graphics System Error: Invalid text size\n");
  }
}

class NoGraphicsFrontend final : public platform::Frontend {
 public:
  void PollInput(bool) override {}
  void Present() override {}
  bool EnterGraphics() override { return false; }
  void Beep() override {}
  void Pause(int) override {}
};

TEST_F(ChartTest, NoGraphicsIsAGraphicsSystemError) {
  NoGraphicsFrontend frontend;
  platform::SetFrontend(&frontend);
  try {
    ShowSelectionChart();
    ADD_FAILURE() << "no failure";
  } catch (const GraphicsFailure& failure) {
    EXPECT_EQ(failure.message, " Graphics System Error: No display for graphics\n");
  }
  EXPECT_FALSE(platform::BreakHandlerInstalled());
  platform::SetFrontend(nullptr);
}

// The curve the chart draws is the prediction's: against the same prediction with a flat
// curve (drawn on the baseline row alone), every pixel that differs off that row lies on
// a segment of the prediction's curve, and every joint the curve passes off the baseline
// is inked: white in copy mode, the flat picture's pixel exclusive-or white over the tide.
TEST_F(ChartTest, TheChartDrawsThePredictionsCurve) {
  for (const char* station : {"Bridgeport", "Hartford"}) {
    SelectStation(station);
    for (PlotMode mode : {PlotMode::kTide, PlotMode::kCoastalLegend}) {
      for (ScreenMode screen : {ScreenMode::kVga, ScreenMode::kCga}) {
        const predict::Prediction prediction = SelectionPrediction(mode, screen);
        predict::Prediction flat = prediction;
        flat.curve.fill(0.0f);
        const Framebuffer picture = Render(prediction);
        const Framebuffer flatPicture = Render(flat);
        const int baseline = LayoutOf(screen).curveBaseline;
        const int bandBottom = LayoutOf(screen).messageBottom;
        int offCurve = 0, joints = 0, wrongJoints = 0;
        for (int y = bandBottom + 1; y < picture.height; ++y)
          for (int x = 0; x < picture.width; ++x)
            if (y != baseline && At(picture, x, y) != At(flatPicture, x, y))
              offCurve += !OnTheCurve(prediction.curve, x, y, baseline);
        for (int k = core::kFirstSweptColumn; k < core::kLastSweptColumn; ++k) {
          const int y = baseline - static_cast<int>(prediction.curve[static_cast<std::size_t>(k)]);
          if (y == baseline || y <= bandBottom) continue;
          ++joints;
          const int expected = mode == PlotMode::kTide ? At(flatPicture, k, y) ^ 15 : 15;
          wrongJoints += At(picture, k, y) != expected;
        }
        const std::string where = std::string(station) + ", mode " +
                                  std::to_string(static_cast<int>(mode)) + ", height " +
                                  std::to_string(picture.height);
        EXPECT_EQ(offCurve, 0) << where;
        EXPECT_GT(joints, 600) << where;
        EXPECT_EQ(wrongJoints, 0) << where;
      }
    }
  }
}

}  // namespace
}  // namespace solunex::chart::testing
