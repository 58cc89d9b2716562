#include "chart/chart_drawing.h"

#include <cassert>
#include <cstdio>
#include <string>

#include "chart/chart_axis.h"
#include "chart/chart_colours.h"
#include "chart/chart_messages.h"
#include "chart/chart_text.h"
#include "chart/chart_visit.h"
#include "chart/sweep_display.h"
#include "platform/clock.h"
#include "platform/frontend.h"
#include "platform/graphics/graphics.h"
#include "ui/screen.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

constexpr int kStartPause = 500;

ChartVisit visit;

using predict::DisplayStep;
using predict::PlotMode;

// Column 81 is 00:00 standard time of the chosen day, column 321 of the next.
constexpr int kFirstDayLabelColumn = 81;
constexpr int kSecondDayLabelColumn = 321;

// The day labels by day index; 0 and 3 empty.
std::array<std::string, 4> DayLabels(const predict::Prediction& p) {
  std::array<std::string, 4> labels;
  const int columns[] = {kFirstDayLabelColumn, kSecondDayLabelColumn};
  for (int d = 1; d <= 2; ++d) {
    const predict::ColumnClock& c = p.clocks[static_cast<std::size_t>(columns[d - 1])];
    platform::LocalTime local;
    local.year = c.year;
    local.month = c.month;
    local.day = c.day;
    local.hour = c.hour;
    local.minute = c.minute;
    local.weekday = c.weekday;
    local.yearDay = c.yearDay;
    local.daylight = c.daylight;
    labels[static_cast<std::size_t>(d)] = DayLabel(local);
  }
  return labels;
}

// Replays the prediction's display steps of one kind: the toggles of either phase, or
// the sweep's steps.
void Replay(const predict::Prediction& p, DisplayStep toggles,
            const std::array<std::string, 4>& dayLabels) {
  for (const predict::DisplayEvent& event : p.display) {
    const bool toggle =
        event.step == DisplayStep::kAstronomyWorking || event.step == DisplayStep::kSmoothingWorking;
    if (toggle && event.step == toggles) ToggleWorking();
    if (!toggle && toggles == DisplayStep::kColumn) DrawSweepStep(event, dayLabels);
  }
}

void TitleFrameAndHeading() {
  const ChartLayout& layout = Layout();
  gfx::SetColour(colour::kWhite);
  UseTextStyle(ChartTextStyle::kBody);
  char title[96];
  std::snprintf(title, sizeof title, "Chart of %s Predictions { %d }",
                ui::PlaceDisplayName(VisitPrediction().placeName.c_str()).c_str(),
                VisitPrediction().date.year);
  WriteChartText(visit.maxX / 2, 0, title);
  gfx::SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kNormal);
  gfx::DrawRectangle(0, layout.frameTop, visit.maxX, visit.maxY);
  UseTextStyle(ChartTextStyle::kHeading);
  WriteChartText(visit.maxX / 2, layout.headingY, "Solunex Prediction");
  gfx::DrawLine(1, layout.footerLine, visit.maxX - 1, layout.footerLine);
}

// "FULL and ", "NEW and ", then "nearest and " or "farthest and ", for day 1 or 2.
std::string MoonWords(int d) {
  assert(d == 1 || d == 2);  // both neighbours exist
  const auto& p = VisitPrediction().fourDays.illumination;
  const auto& n = VisitPrediction().fourDays.nearness;
  const auto i = static_cast<std::size_t>(d);
  std::string words;
  if (p[i] > p[i - 1] && p[i] > p[i + 1]) {
    words = "FULL and ";
  } else if (p[i] < p[i - 1] && p[i] < p[i + 1]) {
    words = "NEW and ";
  }
  if (n[i] > n[i - 1] && n[i] > n[i + 1]) {
    words += "nearest and ";
  } else if (n[i] < n[i - 1] && n[i] < n[i + 1]) {
    words += "farthest and ";
  }
  return words;
}

std::string MoonText(int d) {
  char text[64];
  std::snprintf(text, sizeof text, "Moon is %s%2d%% illuminated", MoonWords(d).c_str(),
                static_cast<int>(VisitPrediction().fourDays.illumination[static_cast<std::size_t>(d)]));
  return text;
}

void IlluminationLine() {
  // Three blanks, the code-page-437 vertical bar, three blanks.
  const std::string line = MoonText(1) + "   \xB3   " + MoonText(2);
  gfx::SetColour(colour::kLightMagenta);
  UseTextStyle(ChartTextStyle::kIllumination);
  WriteChartText(visit.maxX / 2, Layout().illuminationLine, line);
  UseTextStyle(ChartTextStyle::kBody);
}

void MoonAndSunCaptions() {
  const ChartLayout& layout = Layout();
  gfx::SetColour(colour::kYellow);
  WriteChartText(58, layout.moonCaption, "MOON");
  WriteChartText(582, layout.moonCaption, "MOON");
  gfx::SetColour(colour::kLightRed);
  WriteChartText(54, layout.sunTimes, "SUN");
  WriteChartText(586, layout.sunTimes, "SUN");
}

// The curve from the baseline, each joint drawn once in exclusive-or mode: every
// segment's end point is put back as it was, and the next segment draws it.
void ActivityCurveLine() {
  const int baseline = Layout().curveBaseline;
  gfx::SetColour(colour::kWhite);
  gfx::SetWriteMode(VisitPrediction().mode == PlotMode::kTide ? gfx::WriteMode::kExclusiveOr
                                                              : gfx::WriteMode::kCopy);
  gfx::MoveTo(1, baseline);
  const auto& curve = VisitPrediction().curve;
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k) {
    const int y = baseline - static_cast<int>(curve[static_cast<std::size_t>(k)]);
    const int under = gfx::GetPixel(k, y);
    gfx::LineTo(k, y);
    gfx::PutPixel(k, y, under);
  }
}

}  // namespace

ChartVisit& TheChartVisit() {
  return visit;
}

void StartVisit() {
  visit = ChartVisit{};
  visit.maxX = gfx::MaxX();
  visit.maxY = gfx::MaxY();
  visit.screenClass = ScreenClassOf(visit.maxY);
  visit.layout = &LayoutFor(visit.screenClass);
  chart::SetTextStyle(gfx::Font::kDefault, gfx::TextDirection::kHorizontal, 1);
  visit.textHeight = gfx::TextHeight("H");
}

void DrawChartPicture(const predict::Prediction& prediction, bool redisplay) {
  assert(prediction.screen == visit.screenClass);
  visit.prediction = &prediction;
  visit.mode = prediction.mode;
  const ChartLayout& layout = Layout();
  const std::array<std::string, 4> dayLabels = DayLabels(prediction);
  platform::PauseMilliseconds(kStartPause);
  TitleFrameAndHeading();

  UseTextStyle(ChartTextStyle::kBody);
  ChartMessage("Performing Astronomy Calculations ...");
  if (!redisplay) Replay(prediction, DisplayStep::kAstronomyWorking, dayLabels);
  IlluminationLine();
  ChartMessage(prediction.mode == PlotMode::kTide ? "Calculating Oceanographics and Plotting ..."
                                                  : "Calculating Predictions ...");
  gfx::SetColour(colour::kYellow);
  gfx::DrawLine(1, layout.plotTop, visit.maxX - 1, layout.plotTop);
  visit.clockTexts = {};
  MoonAndSunCaptions();

  gfx::SetWriteMode(gfx::WriteMode::kExclusiveOr);
  Replay(prediction, DisplayStep::kColumn, dayLabels);
  DrawAxis();
  ChartMessage("Computing and Smoothing Fishing Prediction Curve ...");
  Replay(prediction, DisplayStep::kSmoothingWorking, dayLabels);
  ActivityCurveLine();
  ChartMessage("");
}

}  // namespace solunex::chart
