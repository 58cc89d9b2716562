#include "chart/chart_drawing.h"

#include <cassert>
#include <cstdio>
#include <string>

#include "astronomy/four_days.h"
#include "chart/chart_axis.h"
#include "chart/chart_colours.h"
#include "chart/chart_messages.h"
#include "chart/chart_text.h"
#include "chart/chart_visit.h"
#include "chart/prediction.h"
#include "chart/sweep_display.h"
#include "chart/vertical_scale.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "platform/clock.h"
#include "platform/frontend.h"
#include "platform/graphics/graphics.h"
#include "ui/screen.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

constexpr int kStartPause = 500;

ChartVisit visit;

void SetScaleAndLabels() {
  const core::Selection& selection = core::TheSelection();
  visit.scale = VerticalScaleFor(visit.mode, selection, Layout());
  visit.chartStart = ChartStartFor(selection);
  const platform::TimeZoneRule& zone = platform::CurrentTimeZone();
  for (int d = 1; d <= 2; ++d) {
    // 00:00 standard time of the chosen day (d = 1) and of the next.
    const std::int64_t midnight = visit.chartStart + (core::kChartLeadHours + 24 * (d - 1)) * 3600;
    visit.dayLabels[static_cast<std::size_t>(d)] = DayLabel(platform::ToLocalTime(midnight, zone));
  }
  visit.dayLabels[0].clear();
  visit.dayLabels[3].clear();
}

void TitleFrameAndHeading() {
  const ChartLayout& layout = Layout();
  gfx::SetColour(colour::kWhite);
  UseTextStyle(ChartTextStyle::kBody);
  char title[96];
  std::snprintf(title, sizeof title, "Chart of %s Predictions { %d }",
                ui::PlaceDisplayName(core::TheSelection().placeName).c_str(),
                core::TheSelection().year);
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
  const auto& p = visit.days.illumination;
  const auto& n = visit.days.nearness;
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
                static_cast<int>(visit.days.illumination[static_cast<std::size_t>(d)]));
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
  gfx::SetWriteMode(visit.mode == PlotMode::kTide ? gfx::WriteMode::kExclusiveOr
                                                  : gfx::WriteMode::kCopy);
  gfx::MoveTo(1, baseline);
  const auto& curve = ActivityCurve();
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k) {
    const int y = baseline - static_cast<int>(curve[static_cast<std::size_t>(k)]);
    const int under = gfx::GetPixel(k, y);
    gfx::LineTo(k, y);
    gfx::PutPixel(k, y, under);
  }
}

SweepInputs SweepInputsOfVisit() {
  SweepInputs inputs;
  inputs.days = visit.days;
  inputs.chartStart = visit.chartStart;
  inputs.clock = &LocalColumnClock;
  if (visit.mode == PlotMode::kTide) {
    inputs.tide = {
        &visit.tide.heights,
        TidePixelsPerFoot(visit.scale, core::TheSelection().tideHeightPercent, visit.maxY)};
  }
  return inputs;
}

}  // namespace

ChartVisit& TheChartVisit() {
  return visit;
}

void StartVisit() {
  const PlotMode mode = visit.mode;
  visit = ChartVisit{};
  visit.mode = mode;
  visit.maxX = gfx::MaxX();
  visit.maxY = gfx::MaxY();
  visit.screenClass = ScreenClassOf(visit.maxY);
  visit.layout = &LayoutFor(visit.screenClass);
  chart::SetTextStyle(gfx::Font::kDefault, gfx::TextDirection::kHorizontal, 1);
  visit.textHeight = gfx::TextHeight("H");
}

void DrawChartPicture(bool redisplay) {
  const ChartLayout& layout = Layout();
  SetScaleAndLabels();
  ClearActivityCurve();
  platform::PauseMilliseconds(kStartPause);
  TitleFrameAndHeading();

  UseTextStyle(ChartTextStyle::kBody);
  ChartMessage("Performing Astronomy Calculations ...");
  if (!redisplay) {
    visit.days = AstronomyDays(astronomy::ComputeFourDays(
        core::TheSelection(), visit.chartStart, &platform::DaylightInForce, &ToggleWorking));
  }
  IlluminationLine();
  if (visit.mode == PlotMode::kTide) {
    ChartMessage("Calculating Oceanographics and Plotting ...");
    visit.tide = tides::PredictChartTide(core::TheSelection());
  } else {
    ChartMessage("Calculating Predictions ...");
  }
  gfx::SetColour(colour::kYellow);
  gfx::DrawLine(1, layout.plotTop, visit.maxX - 1, layout.plotTop);
  visit.clockTexts = {};
  MoonAndSunCaptions();

  gfx::SetWriteMode(gfx::WriteMode::kExclusiveOr);
  BuildActivityCurve(visit.mode, SweepInputsOfVisit(), ChartSweepDisplay());
  DrawAxis();
  ChartMessage("Computing and Smoothing Fishing Prediction Curve ...");
  SmoothActivityCurve(visit.mode, layout.curveScale, &ToggleWorking);
  ActivityCurveLine();
  ChartMessage("");
}

}  // namespace solunex::chart
