/*
 * Paints a Prediction that is already fully computed, so the "Working" toggles and the calculating
 * messages are a replay of its recorded display events. DrawChartPicture drives everything and
 * first stores the prediction in the context, where the helpers read it through Drawn(). The
 * picture builds up in layers: title and frame, illumination line, sweep, axis, and the activity
 * curve last. Helpers often inherit the text style, colour or write mode left by an earlier step,
 * so moving a call can change how later ones look.
 */
#include "chart/chart_drawing.h"

#include <cassert>
#include <cstdio>
#include <string>

#include "chart/chart_axis.h"
#include "chart/chart_colours.h"
#include "chart/chart_messages.h"
#include "chart/chart_text.h"
#include "chart/sweep_display.h"
#include "platform/clock.h"
#include "ui/screen.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

// Milliseconds before the first stroke; the wait goes through the pacer, so a drawing with
// NoPacing skips it.
constexpr int kStartPause = 500;

using predict::DisplayStep;
using predict::PlotMode;

// Column 81 is 00:00 standard time of the chosen day, column 321 of the next.
constexpr int kFirstDayLabelColumn = 81;
// The two columns are 240 apart, which is 24 hours at 10 columns an hour, or six minutes a column.
constexpr int kSecondDayLabelColumn = 321;

}  // namespace

std::array<std::string, 4> DayLabels(const predict::Prediction& p) {
  std::array<std::string, 4> labels;
  const int columns[] = {kFirstDayLabelColumn, kSecondDayLabelColumn};
  for (int d = 1; d <= 2; ++d) {
    // d is the day index while columns counts from zero, so day 1 reads column 81 and day 2 column
    // 321.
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

namespace {

// Replays the prediction's display steps of one kind: the toggles of either phase, or
// the sweep's steps.
void Replay(ChartContext& chart, const predict::Prediction& p, DisplayStep toggles,
            const std::array<std::string, 4>& dayLabels) {
  // The whole list is walked on each call and events of the other kinds are skipped, so the three
  // calls in DrawChartPicture split one list between them.
  for (const predict::DisplayEvent& event : p.display) {
    const bool toggle = event.step == DisplayStep::kAstronomyWorking ||
                        event.step == DisplayStep::kSmoothingWorking;
    if (toggle && event.step == toggles) ToggleWorking(chart);
    // kColumn stands for the sweep as a whole: any event that is not a toggle is drawn, whatever
    // its own step.
    if (!toggle && toggles == DisplayStep::kColumn) DrawSweepStep(chart, event, dayLabels);
  }
}

void TitleFrameAndHeading(ChartContext& chart) {
  const ChartLayout& layout = chart.layout;
  gfx::Canvas& canvas = chart.canvas;
  canvas.SetColour(colour::kWhite);
  UseTextStyle(chart, ChartTextStyle::kBody);
  // snprintf cuts a longer title to 95 characters and its terminator.
  char title[96];
  std::snprintf(title, sizeof title, "Chart of %s Predictions { %d }",
                ui::PlaceDisplayName(chart.Drawn().placeName.c_str()).c_str(),
                chart.Drawn().date.year);
  WriteChartText(chart, chart.maxX / 2, kTitleY, title);
  canvas.SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kNormal);
  canvas.DrawRectangle(0, layout.frameTop, chart.maxX, chart.maxY);
  UseTextStyle(chart, ChartTextStyle::kHeading);
  WriteChartText(chart, chart.maxX / 2, layout.headingY, "Solunex Prediction");
  canvas.DrawLine(kFrameInset, layout.footerLine, chart.maxX - kFrameInset, layout.footerLine);
}

// "FULL and ", "NEW and ", then "nearest and " or "farthest and ", for day 1 or 2.
std::string MoonWords(const ChartContext& chart, int d) {
  assert(d == 1 || d == 2);  // both neighbours exist
  const auto& p = chart.Drawn().fourDays.illumination;
  const auto& n = chart.Drawn().fourDays.nearness;
  const auto i = static_cast<std::size_t>(d);
  std::string words;
  // Both neighbours must be strictly lower, so 97, 99, 98 gives "FULL and " but 99, 99, 98 gives
  // nothing. The stored values are compared, not the whole percentages that MoonText shows.
  if (p[i] > p[i - 1] && p[i] > p[i + 1]) {
    words = "FULL and ";
  } else if (p[i] < p[i - 1] && p[i] < p[i + 1]) {
    words = "NEW and ";
  }
  // Judged apart from the phase, so both can apply and the words run on, as in "FULL and nearest
  // and ".
  if (n[i] > n[i - 1] && n[i] > n[i + 1]) {
    words += "nearest and ";
  } else if (n[i] < n[i - 1] && n[i] < n[i + 1]) {
    words += "farthest and ";
  }
  return words;
}

// Each phrase ends in "and " so that it leads into the percentage, and with no phrase the sentence
// still reads. The fraction is dropped and the number padded to two places: 7.8 shows as " 7%".
std::string MoonText(const ChartContext& chart, int d) {
  char text[64];
  std::snprintf(text, sizeof text, "Moon is %s%2d%% illuminated", MoonWords(chart, d).c_str(),
                static_cast<int>(chart.Drawn().fourDays.illumination[static_cast<std::size_t>(d)]));
  return text;
}

void IlluminationLine(ChartContext& chart) {
  // Three blanks, the code-page-437 vertical bar, three blanks.
  const std::string line = MoonText(chart, 1) + "   \xB3   " + MoonText(chart, 2);
  chart.canvas.SetColour(colour::kLightMagenta);
  UseTextStyle(chart, ChartTextStyle::kIllumination);
  WriteChartText(chart, chart.maxX / 2, chart.layout.illuminationLine, line);
  // MoonAndSunCaptions selects no style itself, so the body style has to be back before it runs.
  UseTextStyle(chart, ChartTextStyle::kBody);
}

void MoonAndSunCaptions(ChartContext& chart) {
  const ChartLayout& layout = chart.layout;
  chart.canvas.SetColour(colour::kYellow);
  WriteChartText(chart, kMoonCaptionLeftX, layout.moonCaption, "MOON");
  WriteChartText(chart, kMoonCaptionRightX, layout.moonCaption, "MOON");
  chart.canvas.SetColour(colour::kLightRed);
  WriteChartText(chart, kSunCaptionLeftX, layout.sunTimes, "SUN");
  WriteChartText(chart, kSunCaptionRightX, layout.sunTimes, "SUN");
}

// The curve from the baseline, each joint drawn once in exclusive-or mode: every
// segment's end point is put back as it was, and the next segment draws it.
void ActivityCurveLine(ChartContext& chart) {
  gfx::Canvas& canvas = chart.canvas;
  const int baseline = chart.layout.curveBaseline;
  canvas.SetColour(colour::kWhite);
  // In tide mode the curve crosses what the sweep drew by inverting it, so both stay visible; in
  // the other modes it simply overwrites.
  canvas.SetWriteMode(chart.Drawn().mode == PlotMode::kTide ? gfx::WriteMode::kExclusiveOr
                                                            : gfx::WriteMode::kCopy);
  // The pen starts on the baseline in the first swept column, so the first segment rises straight
  // up to the curve's first value.
  canvas.MoveTo(core::kFirstSweptColumn, baseline);
  const auto& curve = chart.Drawn().curve;
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k) {
    const int y = baseline - static_cast<int>(curve[static_cast<std::size_t>(k)]);
    // Must be read before LineTo changes it. On a background of 0, a joint drawn in colour 15 is
    // put back to 0 and the next segment makes it 15 again; without that, the second exclusive-or
    // would turn it to 0 and leave a gap.
    const int under = canvas.GetPixel(k, y);
    canvas.LineTo(k, y);
    canvas.PutPixel(k, y, under);
  }
}

}  // namespace

void DrawChartPicture(ChartContext& chart, const predict::Prediction& prediction, bool redisplay) {
  // The prediction's display events and scale were made for one screen class, and the layout used
  // here belongs to the context's.
  assert(prediction.screen == chart.screenClass);
  // Only the address is kept, and it starts out null, so this has to come before any helper that
  // calls Drawn().
  chart.prediction = &prediction;
  gfx::Canvas& canvas = chart.canvas;
  const ChartLayout& layout = chart.layout;
  const std::array<std::string, 4> dayLabels = DayLabels(prediction);
  chart.pacer.Pause(kStartPause);
  TitleFrameAndHeading(chart);

  // TitleFrameAndHeading leaves the heading style in force.
  UseTextStyle(chart, ChartTextStyle::kBody);
  ChartMessage(chart, "Performing Astronomy Calculations ...");
  if (!redisplay) Replay(chart, prediction, DisplayStep::kAstronomyWorking, dayLabels);
  IlluminationLine(chart);
  ChartMessage(chart, prediction.mode == PlotMode::kTide
                          ? "Calculating Oceanographics and Plotting ..."
                          : "Calculating Predictions ...");
  canvas.SetColour(colour::kYellow);
  canvas.DrawLine(kFrameInset, layout.plotTop, chart.maxX - kFrameInset, layout.plotTop);
  // A redisplay reuses the context, so the previous drawing's clock texts are emptied before the
  // sweep fills them again.
  chart.clockTexts = {};
  MoonAndSunCaptions(chart);

  // The sweep is drawn in this mode, and DrawAxis hands it back unchanged; ActivityCurveLine then
  // chooses its own.
  canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
  Replay(chart, prediction, DisplayStep::kColumn, dayLabels);
  DrawAxis(chart);
  ChartMessage(chart, "Computing and Smoothing Fishing Prediction Curve ...");
  Replay(chart, prediction, DisplayStep::kSmoothingWorking, dayLabels);
  ActivityCurveLine(chart);
  ChartMessage(chart, "");
}

}  // namespace solunex::chart
