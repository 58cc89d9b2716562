// Every text the chart places, and the species lines, stand where the layout table puts
// them and in their colours, on every screen; the messages and "Working" while they
// show; and the table holds the positions the chart is drawn with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/chart_axis.h"
#include "chart/chart_colours.h"
#include "chart/chart_drawing.h"
#include "chart/chart_fixture.h"
#include "chart/chart_text.h"
#include "chart/sweep_display.h"
#include "chart/value_labels.h"
#include "ui/screen.h"

namespace solunex::chart::testing {
namespace {

namespace gfx = platform::graphics;
using predict::DisplayEvent;
using predict::DisplayStep;
using Justify = gfx::HorizontalJustify;

// One text as the layout places it: its anchor, style and justification, colour, and
// the display events drawn after it (from laterEvents on; all of them for a text drawn
// before the sweep, none after the axis) and whether the axis step comes after it.
struct PlacedText {
  int x, y;
  std::string text;
  ChartTextStyle style;
  Justify justify;
  int colour;
  std::size_t laterEvents;
  bool beforeAxis;
};

// The pixels a text inks, drawn alone on the sheet, cleared first, in its style.
std::vector<std::pair<int, int>> InkOf(const PlacedText& t, Sheet& sheet) {
  gfx::Canvas& canvas = sheet.canvas;
  canvas.Clear();
  UseTextStyle(sheet.chart, t.style);
  canvas.SetTextJustify(t.justify, gfx::VerticalJustify::kTop);
  canvas.SetColour(colour::kWhite);
  canvas.WriteText(t.x, t.y, t.text);
  return InkedPixels(canvas);
}

// What a later part of the drawing does to each pixel (row-major, kFramebufferWidth a
// row): the display events from firstEvent on and, if withAxis, the axis step, replayed
// as the chart does on a blank screen and on one filled with a colour. Where both
// replays toggled the pixel by the same value (0 where nothing was drawn, or lines drawn
// over it an even number of times) it is that value, exclusive-ored into whatever lay
// there; where anything was written over it in copy mode (texts, black times included,
// cleared rectangles, the hour marks' lines) it is kOverwritten.
constexpr int kOverwritten = -1;
std::vector<int> LaterToggles(const predict::Prediction& p, std::size_t firstEvent, bool withAxis) {
  constexpr std::uint8_t kFill = 5;
  const ScreenMode screen = ModeOf(p.screen);
  const auto blank = std::make_unique<Sheet>(screen);
  const auto filled = std::make_unique<Sheet>(screen);
  filled->picture.pixels.fill(kFill);
  const std::array<std::string, 4> dayLabels = DayLabels(p);
  for (Sheet* sheet : {blank.get(), filled.get()}) {
    sheet->chart.prediction = &p;
    UseTextStyle(sheet->chart, ChartTextStyle::kBody);
    sheet->canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
    for (std::size_t i = firstEvent; i < p.display.size(); ++i) {
      const DisplayStep step = p.display[i].step;
      if (step != DisplayStep::kAstronomyWorking && step != DisplayStep::kSmoothingWorking)
        DrawSweepStep(sheet->chart, p.display[i], dayLabels);
    }
    if (withAxis) DrawAxis(sheet->chart);
  }
  const std::uint8_t* blankPixel = blank->picture.pixels.data();
  const std::uint8_t* filledPixel = filled->picture.pixels.data();
  std::vector<int> toggles(blank->picture.pixels.size());
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    const int toggle = blankPixel[i];
    toggles[i] = filledPixel[i] == (kFill ^ toggle) ? toggle : kOverwritten;
  }
  return toggles;
}

// "FULL and ", "NEW and ", "nearest and ", "farthest and " of day d against its
// neighbours, then the illumination: the line's words for one day.
std::string MoonSays(const predict::Prediction& p, int d) {
  const auto& lit = p.fourDays.illumination;
  const auto& near = p.fourDays.nearness;
  const auto i = static_cast<std::size_t>(d);
  const auto peak = [i](const auto& v) { return v[i] > v[i - 1] && v[i] > v[i + 1]; };
  const auto dip = [i](const auto& v) { return v[i] < v[i - 1] && v[i] < v[i + 1]; };
  std::string words = peak(lit) ? "FULL and " : dip(lit) ? "NEW and " : "";
  words += peak(near) ? "nearest and " : dip(near) ? "farthest and " : "";
  char text[64];
  std::snprintf(text, sizeof text, "Moon is %s%2d%% illuminated", words.c_str(),
                static_cast<int>(lit[i]));
  return text;
}

// Texts of one display event: hour letters, digits and day labels at midnight, the bar
// times (black) and "Rise" and "Set".
void EventTexts(const predict::Prediction& p, std::size_t i, const ChartLayout& layout,
                std::vector<PlacedText>& texts) {
  const DisplayEvent& e = p.display[i];
  const auto body = [&](int x, int y, std::string text, int colour) {
    texts.push_back(
        {x, y, std::move(text), ChartTextStyle::kBody, Justify::kCentre, colour, i + 1, true});
  };
  switch (e.step) {
    case DisplayStep::kHourMark: {
      const std::string label = DayLabels(p)[static_cast<std::size_t>(e.dayIndex)];
      if (e.hour == 0 && !label.empty())
        texts.push_back({e.column + kDayLabelOffset, layout.messageBottom, label,
                         ChartTextStyle::kDayLabel, Justify::kLeft, colour::kYellow, i + 1, true});
      if (e.hour == 0 || e.hour == 12)
        body(e.column, layout.longTickBottom, e.hour == 0 ? "M" : "N", colour::kYellow);
      if (e.hour % 4 == 0 && e.hour % 12 != 0)
        body(e.column, layout.hourDigits, e.hour % 12 == 8 ? "8" : "4", colour::kYellow);
      break;
    }
    case DisplayStep::kMoonTimes:
      // The rise time once the period ends after column 80, the set time when it began
      // before column 560.
      if (e.column >= 81)
        body(e.startColumn + kMoonBarTexts.riseTime, layout.moonTimes, FormatClock(e.riseHours),
             colour::kBlack);
      if (e.startColumn <= 559)
        body(e.column + kMoonBarTexts.setTime, layout.moonTimes, FormatClock(e.setHours),
             colour::kBlack);
      break;
    case DisplayStep::kMoonCaptions:
      body(e.startColumn + kMoonBarTexts.riseCaption, layout.moonTimes, "Rise", colour::kYellow);
      body(e.column + kMoonBarTexts.setCaption, layout.moonTimes, "Set", colour::kYellow);
      break;
    case DisplayStep::kSunPeriodEnd:
      if (e.column < 81) break;
      body(e.startColumn + kSunBarTexts.riseTime, layout.sunTimes, FormatClock(e.riseHours),
           colour::kBlack);
      body(e.column + kSunBarTexts.setTime, layout.sunTimes, FormatClock(e.setHours),
           colour::kBlack);
      body(e.startColumn + kSunBarTexts.riseCaption, layout.sunTimes, "Rise", colour::kLightRed);
      body(e.column + kSunBarTexts.setCaption, layout.sunTimes, "Set", colour::kLightRed);
      break;
    default:
      break;
  }
}

// The top of rank i's legend name or line end, rows text heights below the scale top.
int LegendRowOf(const ChartLayout& layout, int textHeight, int rank, float rows) {
  return static_cast<int>(layout.zeroLine + ValueSpan(layout) +
                          (kLegendRowStep * rank + rows) * textHeight);
}

// The left edge of the legend's names: the longest name ends at kLegendNamesRight.
int LegendNamesLeft(ScreenMode screen) {
  const auto sheet = std::make_unique<Sheet>(screen);
  UseTextStyle(sheet->chart, ChartTextStyle::kBody);
  return kLegendNamesRight - sheet->canvas.TextWidth("Spanish Mackerel");
}

// The axis step's texts: caption, value labels, sea-level captions or legend names.
void AxisTexts(const predict::Prediction& p, const ChartLayout& layout, int textHeight,
               std::vector<PlacedText>& texts) {
  const std::size_t none = p.display.size();
  const auto left = [&](int x, int y, std::string text, int colour) {
    texts.push_back(
        {x, y, std::move(text), ChartTextStyle::kBody, Justify::kLeft, colour, none, false});
  };
  left(kAxisCaptionX, layout.axisCaption, p.mode == PlotMode::kTide ? "Height (ft)" : "Best",
       colour::kLightGreen);
  for (const ValueLabel& label : ValueLabels(p.mode, p.scale, layout))
    left(kValueLabelX, label.y, label.text, colour::kLightGreen);
  if (p.mode == PlotMode::kTide) {
    const int z0 = DrawnZeroLine(layout);
    const int local = static_cast<int>(p.scale.meanLevel * p.scale.pixelsPerUnit *
                                       p.tideSource->heightPercent / 100.0f) +
                      z0;
    left(layout.seaLevelCaptionX, z0 + kOceanCaptionOffset, "Ocean MSL", colour::kLightCyan);
    left(layout.seaLevelCaptionX, local + kLocalCaptionOffset, "Local MSL", colour::kLightCyan);
  }
  if (p.mode == PlotMode::kTide || p.mode == PlotMode::kInland) return;
  const int namesLeft = LegendNamesLeft(ModeOf(p.screen));
  for (std::size_t i = 0; i < p.species.size(); ++i)
    left(namesLeft, LegendRowOf(layout, textHeight, static_cast<int>(i), kLegendFirstNameRow),
         p.species[i].name, colour::kLightGreen);
}

// Every text the finished chart of the prediction shows, where the layout puts it.
std::vector<PlacedText> PlacedTexts(const predict::Prediction& p, int maxX, int textHeight) {
  const ChartLayout& layout = LayoutFor(p.screen);
  const auto first = [&](int x, int y, std::string text, ChartTextStyle style, int colour) {
    return PlacedText{x, y, std::move(text), style, Justify::kCentre, colour, 0, true};
  };
  char title[96];
  std::snprintf(title, sizeof title, "Chart of %s Predictions { %d }",
                ui::PlaceDisplayName(p.placeName.c_str()).c_str(), p.date.year);
  std::vector<PlacedText> texts = {
      first(maxX / 2, kTitleY, title, ChartTextStyle::kBody, colour::kWhite),
      first(maxX / 2, layout.headingY, "Solunex Prediction", ChartTextStyle::kHeading,
            colour::kWhite),
      first(maxX / 2, layout.illuminationLine, MoonSays(p, 1) + "   \xB3   " + MoonSays(p, 2),
            ChartTextStyle::kIllumination, colour::kLightMagenta),
      first(kMoonCaptionLeftX, layout.moonCaption, "MOON", ChartTextStyle::kBody, colour::kYellow),
      first(kMoonCaptionRightX, layout.moonCaption, "MOON", ChartTextStyle::kBody, colour::kYellow),
      first(kSunCaptionLeftX, layout.sunTimes, "SUN", ChartTextStyle::kBody, colour::kLightRed),
      first(kSunCaptionRightX, layout.sunTimes, "SUN", ChartTextStyle::kBody, colour::kLightRed),
  };
  for (std::size_t i = 0; i < p.display.size(); ++i) EventTexts(p, i, layout, texts);
  AxisTexts(p, layout, textHeight, texts);
  return texts;
}

// The pixels of the species lines, drawn alone from the layout's legend positions.
std::vector<std::pair<int, int>> SpeciesLineInk(const predict::Prediction& p) {
  const ScreenMode screen = ModeOf(p.screen);
  const auto sheet = std::make_unique<Sheet>(screen);
  gfx::Canvas& canvas = sheet->canvas;
  const ChartLayout& layout = LayoutFor(p.screen);
  const int lineEnd = LegendNamesLeft(screen) - kSpeciesLineEndGap;
  const int n = static_cast<int>(p.species.size());
  for (int i = 0; i < n; ++i) {
    const int shown = (p.species[static_cast<std::size_t>(i)].value - 50) * 2;
    const int y = static_cast<int>(shown * p.scale.pixelsPerUnit) + DrawnZeroLine(layout);
    canvas.MoveTo(kSpeciesLineLeft, y);
    canvas.LineTo(lineEnd - (n - i) * kSpeciesElbowStep, y);
    canvas.LineTo(lineEnd, LegendRowOf(layout, sheet->chart.textHeight, i, kLegendFirstLineEndRow));
  }
  return InkedPixels(canvas);
}

// What is drawn after the axis over everything before it: the message band, cleared by
// the last two messages; the readout, cleared by the smoothing's "Working"; the curve.
bool ClearedOrUnderTheCurve(const predict::Prediction& p, int maxX, int x, int y) {
  const ChartLayout& layout = LayoutFor(p.screen);
  const bool band = y >= layout.messageTop && y <= layout.messageBottom && x >= kFrameInset &&
                    x <= maxX - kFrameInset;
  const bool readout = y >= kReadoutTop && y <= kReadoutBottom && x >= maxX - kReadoutLeftInset &&
                       x <= maxX - kReadoutRightInset;
  return band || readout || OnTheCurve(p.curve, x, y, layout.curveBaseline);
}

// Of the ink points, how many are checked (not drawn over later) and how many of those
// are not the colour in the picture.
struct InkCount {
  int checked = 0, wrong = 0;
};

void ExpectPlacements(const predict::Prediction& p, const std::string& where) {
  const Framebuffer picture = Render(p);
  const int maxX = picture.width - 1;
  const ScreenMode screen = ModeOf(p.screen);
  const auto sheet = std::make_unique<Sheet>(screen);
  std::map<std::pair<std::size_t, bool>, std::vector<int>> laterToggles;
  const std::vector<PlacedText> texts = PlacedTexts(p, maxX, sheet->chart.textHeight);
  int dayLabels = 0, captions = 0, placed = 0;
  for (const PlacedText& t : texts) {
    dayLabels += t.style == ChartTextStyle::kDayLabel;
    captions += t.text == "Rise" || t.text == "Set";
    const auto key = std::make_pair(t.laterEvents, t.beforeAxis);
    if (!laterToggles.contains(key))
      laterToggles[key] = LaterToggles(p, t.laterEvents, t.beforeAxis);
    const std::vector<int>& later = laterToggles[key];
    const auto ink = InkOf(t, *sheet);
    // A "Rise" left of the first column, a "Set" right of the last: off the screen.
    if (ink.empty()) continue;
    ++placed;
    InkCount count;
    for (const auto& [x, y] : ink) {
      const int toggle =
          later[static_cast<std::size_t>(y) * gfx::kFramebufferWidth + static_cast<std::size_t>(x)];
      if (toggle == kOverwritten || ClearedOrUnderTheCurve(p, maxX, x, y)) continue;
      ++count.checked;
      count.wrong += At(picture, x, y) != (t.colour ^ toggle);
    }
    const std::string what =
        where + " \"" + t.text + "\" at (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")";
    EXPECT_GE(2 * count.checked, static_cast<int>(ink.size())) << what;
    EXPECT_EQ(count.wrong, 0) << what << ": " << count.wrong << " of " << count.checked;
  }
  EXPECT_EQ(dayLabels, 2) << where;
  EXPECT_GE(placed, static_cast<int>(texts.size()) - 2) << where;
  EXPECT_GE(captions, 8) << where;
  if (p.mode == PlotMode::kTide || p.mode == PlotMode::kInland) return;
  // The species lines, drawn after everything but the messages and the curve.
  InkCount lines;
  for (const auto& [x, y] : SpeciesLineInk(p)) {
    if (ClearedOrUnderTheCurve(p, maxX, x, y)) continue;
    ++lines.checked;
    lines.wrong += At(picture, x, y) != colour::kLightCyan;
  }
  EXPECT_GT(lines.checked, 100 * static_cast<int>(p.species.size())) << where;
  EXPECT_EQ(lines.wrong, 0) << where << " species lines: " << lines.wrong << " of "
                            << lines.checked;
}

TEST_F(ChartTest, EveryPlacedTextStandsWhereTheLayoutPutsIt) {
  const struct {
    const char* station;  // nullptr: Hartford, inland
    PlotMode mode;
  } cases[] = {{nullptr, PlotMode::kInlandLegend},
               {nullptr, PlotMode::kInland},
               {"Bridgeport", PlotMode::kCoastalLegend},
               {"Bridgeport", PlotMode::kTide}};
  for (const auto& c : cases) {
    if (c.station != nullptr) SelectStation(c.station);
    for (ScreenMode screen : {ScreenMode::kVga, ScreenMode::kEga, ScreenMode::kCga}) {
      const predict::Prediction p = SelectionPrediction(c.mode, screen);
      ExpectPlacements(p, "mode " + std::to_string(static_cast<int>(c.mode)) + ", class " +
                              std::to_string(static_cast<int>(p.screen)));
    }
  }
}

// A pacer that keeps the top of the screen (the message band and the readout) as it
// stands at each poll, whenever it has changed since the last.
class TopRecorder final : public ChartPacer {
 public:
  TopRecorder(const Framebuffer& picture, int rows) : picture_(picture), rows_(rows) {}
  void Poll() override {
    const auto first = picture_.pixels.begin();
    std::vector<std::uint8_t> top(first, first + rows_ * gfx::kFramebufferWidth);
    if (tops.empty() || tops.back() != top) tops.push_back(std::move(top));
  }
  void Pause(int) override {}
  std::vector<std::vector<std::uint8_t>> tops;

 private:
  const Framebuffer& picture_;
  const int rows_;
};

// A drawing of a prediction that keeps the top of the screen at every poll.
struct RecordedDrawing {
  explicit RecordedDrawing(const predict::Prediction& p)
      : canvas(picture, ModeOf(p.screen)),
        recorder(picture, std::max(LayoutFor(p.screen).messageBottom, kReadoutBottom) + 1),
        chart(canvas, recorder) {
    DrawChartPicture(chart, p, false);
  }
  Framebuffer picture;
  gfx::Canvas canvas;
  TopRecorder recorder;
  ChartContext chart;
};

// Whether some recorded top shows, inside the rectangle, exactly the text drawn alone in
// the body style centred at (x, y) in the colour, and nothing else.
bool ShownAtAPoll(const RecordedDrawing& drawing, ScreenMode screen, int x, int y,
                  std::string_view text, int colour, int left, int top, int right, int bottom) {
  const PlacedText alone{x, y,   std::string(text), ChartTextStyle::kBody, Justify::kCentre, colour,
                         0, true};
  std::vector<int> expected(static_cast<std::size_t>(bottom + 1) * gfx::kFramebufferWidth);
  const auto sheet = std::make_unique<Sheet>(screen);
  for (const auto& [inkX, inkY] : InkOf(alone, *sheet))
    if (inkY <= bottom)
      expected[static_cast<std::size_t>(inkY) * gfx::kFramebufferWidth +
               static_cast<std::size_t>(inkX)] = colour;
  for (const std::vector<std::uint8_t>& shown : drawing.recorder.tops) {
    bool same = true;
    for (int row = top; row <= bottom && same; ++row)
      for (int column = left; column <= right && same; ++column) {
        const std::size_t i = static_cast<std::size_t>(row) * gfx::kFramebufferWidth +
                              static_cast<std::size_t>(column);
        same = shown[i] == expected[i];
      }
    if (same) return true;
  }
  return false;
}

// The messages the drawing writes, and "Working", each stand alone for a while in the
// band (inside the frame, outside the readout) or the readout, where the layout puts
// them; the finished picture's band is empty.
TEST_F(ChartTest, MessagesAndWorkingStandWhereTheLayoutPutsThem) {
  for (const PlotMode mode : {PlotMode::kInlandLegend, PlotMode::kTide}) {
    if (mode == PlotMode::kTide) SelectStation("Bridgeport");
    for (ScreenMode screen : {ScreenMode::kVga, ScreenMode::kEga, ScreenMode::kCga}) {
      const predict::Prediction p = SelectionPrediction(mode, screen);
      const auto drawing = std::make_unique<RecordedDrawing>(p);
      const ChartLayout& layout = LayoutFor(p.screen);
      const int maxX = drawing->canvas.MaxX();
      const std::string where = "mode " + std::to_string(static_cast<int>(mode)) + ", class " +
                                std::to_string(static_cast<int>(p.screen));
      const int bandRight = maxX - kReadoutLeftInset - 1;
      for (const char* message :
           {"Performing Astronomy Calculations ...",
            mode == PlotMode::kTide ? "Calculating Oceanographics and Plotting ..."
                                    : "Calculating Predictions ...",
            "Computing and Smoothing Fishing Prediction Curve ..."})
        EXPECT_TRUE(ShownAtAPoll(*drawing, screen, maxX / 2, layout.messageTop, message,
                                 colour::kLightRed, kFrameInset, layout.messageTop, bandRight,
                                 layout.messageBottom))
            << where << ": " << message;
      EXPECT_TRUE(ShownAtAPoll(*drawing, screen, maxX - kReadoutCentreInset, kReadoutTop, "Working",
                               colour::kWhite, maxX - kReadoutLeftInset, kReadoutTop,
                               maxX - kReadoutRightInset, kReadoutBottom))
          << where;
      int inked = 0;
      for (int y = layout.messageTop; y <= layout.messageBottom; ++y)
        for (int x = kFrameInset; x <= maxX - kFrameInset; ++x)
          inked += At(drawing->picture, x, y) != 0;
      EXPECT_EQ(inked, 0) << where;
    }
  }
}

// The table's positions are those the chart has always been drawn with: every row of
// every class, and the positions shared by all classes.
TEST(LayoutTable, HoldsThePositionsDrawn) {
  const auto row = [](ScreenClass c) {
    const ChartLayout& l = LayoutFor(c);
    return std::vector<int>{
        l.headingSize,      l.messageTop,       l.messageBottom,   l.axisCaption,
        l.turnTickTop,      l.plotTop,          l.hourTickTop,     l.shortTickBottom,
        l.longTickBottom,   l.hourDigits,       l.midnightLineTop, l.zeroLine,
        l.moonCaption,      l.curveBaseline,    l.moonBarTop,      l.moonTimes,
        l.moonBarBottom,    l.sunBarTop,        l.sunTimes,        l.sunBarBottom,
        l.footerLine,       l.illuminationLine, l.frameTop,        l.headingY,
        l.seaLevelCaptionX, l.zeroLineOffset};
  };
  EXPECT_EQ(row(ScreenClass::kCga),
            (std::vector<int>{0,   18,  25,  25,  31,  33,  34,  35,  36,  37, 44, 110, 171,
                              177, 179, 178, 185, 186, 185, 191, 192, 192, 8,  9,  27,  5}));
  EXPECT_EQ(row(ScreenClass::kEga),
            (std::vector<int>{3,   41,  48,  62,  67,  71,  72,  76,  81,  86, 91, 194, 309,
                              316, 318, 319, 327, 328, 329, 337, 338, 340, 10, 16, 8,   0}));
  EXPECT_EQ(row(ScreenClass::kVga),
            (std::vector<int>{4,   49,  56,  70,  75,  79,  80,  84,  89,  94, 99, 263, 439,
                              446, 448, 449, 457, 458, 459, 467, 468, 470, 10, 16, 8,   0}));
  const struct {
    const char* name;
    double value, drawn;
  } shared[] = {
      {"kFrameInset", kFrameInset, 1},
      {"kTitleY", kTitleY, 0},
      {"kAxisCaptionX", kAxisCaptionX, 4},
      {"kValueLabelX", kValueLabelX, 3},
      {"kSeaLevelLineLeft", kSeaLevelLineLeft, 2},
      {"kOceanCaptionOffset", kOceanCaptionOffset, 2},
      {"kLocalCaptionOffset", kLocalCaptionOffset, -10},
      {"kMoonCaptionLeftX", kMoonCaptionLeftX, 58},
      {"kMoonCaptionRightX", kMoonCaptionRightX, 582},
      {"kSunCaptionLeftX", kSunCaptionLeftX, 54},
      {"kSunCaptionRightX", kSunCaptionRightX, 586},
      {"kMoonBarTexts.riseTime", kMoonBarTexts.riseTime, 22},
      {"kMoonBarTexts.setTime", kMoonBarTexts.setTime, -24},
      {"kMoonBarTexts.riseCaption", kMoonBarTexts.riseCaption, -22},
      {"kMoonBarTexts.setCaption", kMoonBarTexts.setCaption, 16},
      {"kSunBarTexts.riseTime", kSunBarTexts.riseTime, 16},
      {"kSunBarTexts.setTime", kSunBarTexts.setTime, -24},
      {"kSunBarTexts.riseCaption", kSunBarTexts.riseCaption, -26},
      {"kSunBarTexts.setCaption", kSunBarTexts.setCaption, 16},
      {"kDayLabelOffset", kDayLabelOffset, 35},
      {"kLegendNamesRight", kLegendNamesRight, 636},
      {"kLegendRowStep", kLegendRowStep, 1.5},
      {"kLegendFirstNameRow", kLegendFirstNameRow, 3.0},
      {"kLegendFirstLineEndRow", kLegendFirstLineEndRow, 4.0},
      {"kSpeciesLineLeft", kSpeciesLineLeft, 80},
      {"kSpeciesLineEndGap", kSpeciesLineEndGap, 10},
      {"kSpeciesElbowStep", kSpeciesElbowStep, 10},
      {"kLegendClearLeft", kLegendClearLeft, 550},
      {"kLegendClearRight", kLegendClearRight, 562},
      {"kReadoutLeftInset", kReadoutLeftInset, 66},
      {"kReadoutRightInset", kReadoutRightInset, 2},
      {"kReadoutCentreInset", kReadoutCentreInset, 34},
      {"kReadoutTop", kReadoutTop, 18},
      {"kReadoutBottom", kReadoutBottom, 25},
  };
  for (const auto& s : shared) EXPECT_EQ(s.value, s.drawn) << s.name;
}

}  // namespace
}  // namespace solunex::chart::testing
