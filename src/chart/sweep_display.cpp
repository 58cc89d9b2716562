/*
 * Turns the sweep's display events into marks on the chart, one event at a time. DrawSweepStep
 * picks a helper by the event's step and hands it the columns, hours or tide value it needs. The
 * helpers share the canvas's write mode, colour and text style, so what one leaves set matters to
 * the next; the Moon's times and captions are a pair that must run in that order.
 */
#include "chart/sweep_display.h"

#include <cassert>
#include <cstddef>
#include <cstring>

#include "chart/chart_colours.h"
#include "chart/chart_messages.h"
#include "chart/chart_text.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

// A period's times are written only when it ends after the first midnight of standard
// time (column 81), a Moon period's set time only when it began before column 560.
constexpr int kFirstColumnWithTimes = 81;
constexpr int kLastMoonStartWithSetTime = 559;
// The midnight line is drawn from this column on.
constexpr int kFirstMidnightLineColumn = 51;

// The tide's pixel values are rows of a screen this high.
constexpr int kTidePixelScreenHeight = 480;

// The tide pixel value on this screen, at the drawn zero line.
int TideScreenY(const ChartContext& chart, int tidePixel) {
  // Multiplying before dividing keeps the precision in whole numbers, and the division drops the
  // fraction toward the zero line. With maxY 479 a tide pixel of -100 becomes -99, which a zero
  // line at 263 puts on row 164.
  return tidePixel * chart.maxY / kTidePixelScreenHeight + chart.ZeroLine();
}

void Column(ChartContext& chart, int k) {
  assert(k >= 0 && k < core::kChartColumns);
  const predict::ColumnClock& clock = chart.Drawn().clocks[static_cast<std::size_t>(k)];
  const std::string text = ColumnClockText(clock.hour, clock.minute);
  ClockText& slot = chart.clockTexts[static_cast<std::size_t>(k)];
  // A text such as "23:54" has five characters, so with its terminator it exactly fills the six of
  // the slot; the copy below takes that terminator along.
  assert(text.size() < slot.size());
  std::memcpy(slot.data(), text.c_str(), text.size() + 1);
  chart.pacer.Poll();
}

void FlowLine(ChartContext& chart, int k, int tidePixel) {
  chart.canvas.SetColour(colour::kLightBlue);
  // Runs from the tide's level to the curve baseline. In exclusive-or mode a second line on the
  // same column would wipe out the first.
  chart.canvas.DrawLine(k, TideScreenY(chart, tidePixel), k, chart.layout.curveBaseline);
}

void TideTurn(ChartContext& chart, int turnColumn) {
  chart.canvas.SetColour(colour::kWhite);
  chart.canvas.DrawLine(turnColumn, chart.layout.turnTickTop, turnColumn, chart.layout.plotTop);
}

void TideDot(ChartContext& chart, int k, int tidePixel) {
  // The pixel carries its own colour, so the canvas's current colour need not be set here.
  chart.canvas.PutPixel(k, TideScreenY(chart, tidePixel), colour::kLightBlue);
}

// Sets neither colour nor mode and draws with what HourMark has set. On the VGA layout a short
// tick covers rows 80 to 84, a long one 80 to 89.
void HourTick(ChartContext& chart, int k, bool longTick) {
  const ChartLayout& layout = chart.layout;
  chart.canvas.DrawLine(k, layout.hourTickTop, k,
                        longTick ? layout.longTickBottom : layout.shortTickBottom);
}

// Copy mode makes the marks plain yellow over whatever is already drawn. The digits and "N" are
// written without choosing a style, so body style must be in force on entry; the end of this
// method restores it for the next mark.
void HourMark(ChartContext& chart, int k, int hour, int dayIndex,
              const std::array<std::string, 4>& dayLabels) {
  const ChartLayout& layout = chart.layout;
  chart.canvas.SetWriteMode(gfx::WriteMode::kCopy);
  chart.canvas.SetColour(colour::kYellow);
  switch (hour) {
    case 0:
      UseTextStyle(chart, ChartTextStyle::kDayLabel);
      assert(dayIndex >= 0 && dayIndex < static_cast<int>(dayLabels.size()));
      chart.canvas.WriteText(k + kDayLabelOffset, layout.messageBottom,
                             dayLabels[static_cast<std::size_t>(dayIndex)]);
      // Only the thick line depends on the column; the day label, "M" and tick are drawn for an
      // earlier midnight too.
      if (k >= kFirstMidnightLineColumn) {
        chart.canvas.SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kThick);
        chart.canvas.DrawLine(k, layout.midnightLineTop, k, layout.curveBaseline);
        // Back to normal width at once, or the ticks, bars and flow lines that follow would be
        // thick as well.
        chart.canvas.SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kNormal);
      }
      // The day label style is left-aligned; "M" has to be centred on its column, so body style
      // returns first.
      UseTextStyle(chart, ChartTextStyle::kBody);
      // The letter starts on the row where a long tick would end, which is why midnight and noon
      // get the short tick.
      chart.canvas.WriteText(k, layout.longTickBottom, "M");
      HourTick(chart, k, false);
      break;
    case 12:
      chart.canvas.WriteText(k, layout.longTickBottom, "N");
      HourTick(chart, k, false);
      break;
    case 8:
    // Morning and evening hours share a digit, as on a twelve-hour dial: 20 is marked "8" and 16
    // is marked "4".
    case 20:
      chart.canvas.WriteText(k, layout.hourDigits, "8");
      HourTick(chart, k, true);
      break;
    case 4:
    case 16:
      chart.canvas.WriteText(k, layout.hourDigits, "4");
      HourTick(chart, k, true);
      break;
    default:
      HourTick(chart, k, false);
      break;
  }
  // Later steps such as the bars set no mode of their own and count on exclusive-or.
  chart.canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
  UseTextStyle(chart, ChartTextStyle::kBody);
}

void MoonBar(ChartContext& chart, int k) {
  chart.canvas.SetColour(colour::kYellow);
  // Each event adds one column, so the bar grows as the sweep moves on.
  chart.canvas.DrawLine(k, chart.layout.moonBarTop, k, chart.layout.moonBarBottom);
}

// Leaves the canvas in copy mode for MoonCaptions, which switches it back. For a period from
// column 100 to 300 the rise time is centred on 122 and the set time on 276, both inside the bar.
void MoonTimes(ChartContext& chart, int start, int k, double moonrise, double moonset) {
  const int y = chart.layout.moonTimes;
  chart.canvas.SetColour(colour::kBlack);
  chart.canvas.SetWriteMode(gfx::WriteMode::kCopy);
  // The two tests are independent: a period that ends early loses its rise time, one that starts
  // late its set time.
  if (k >= kFirstColumnWithTimes)
    chart.canvas.WriteText(start + kMoonBarTexts.riseTime, y, FormatClock(moonrise));
  if (start <= kLastMoonStartWithSetTime)
    chart.canvas.WriteText(k + kMoonBarTexts.setTime, y, FormatClock(moonset));
}

// Relies on the copy mode set by MoonTimes and restores exclusive-or at the end. For columns 100
// to 300 the captions are centred on 78 and 316, outside the bar.
void MoonCaptions(ChartContext& chart, int start, int k) {
  const int y = chart.layout.moonTimes;
  chart.canvas.SetColour(colour::kYellow);
  chart.canvas.WriteText(start + kMoonBarTexts.riseCaption, y, "Rise");
  chart.canvas.WriteText(k + kMoonBarTexts.setCaption, y, "Set");
  chart.canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
}

void SunBar(ChartContext& chart, int k) {
  chart.canvas.SetColour(colour::kLightRed);
  chart.canvas.DrawLine(k, chart.layout.sunBarTop, k, chart.layout.sunBarBottom);
}

void SunPeriodEnd(ChartContext& chart, int start, int k, double sunrise, double sunset) {
  // Returns before touching the canvas, so exclusive-or mode still holds. Unlike the Moon's, this
  // test drops times and captions together.
  if (k < kFirstColumnWithTimes) return;
  const int y = chart.layout.sunTimes;
  chart.canvas.SetColour(colour::kBlack);
  chart.canvas.SetWriteMode(gfx::WriteMode::kCopy);
  // For a period from column 100 to 250 the times are centred on 116 and 226, the captions on 74
  // and 266.
  chart.canvas.WriteText(start + kSunBarTexts.riseTime, y, FormatClock(sunrise));
  chart.canvas.WriteText(k + kSunBarTexts.setTime, y, FormatClock(sunset));
  chart.canvas.SetColour(colour::kLightRed);
  chart.canvas.WriteText(start + kSunBarTexts.riseCaption, y, "Rise");
  chart.canvas.WriteText(k + kSunBarTexts.setCaption, y, "Set");
  chart.canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
}

}  // namespace

// For the steps that close a period, the event's column is the period's end and startColumn its
// beginning; the other steps use the column alone as their position.
void DrawSweepStep(ChartContext& chart, const predict::DisplayEvent& e,
                   const std::array<std::string, 4>& dayLabels) {
  using predict::DisplayStep;
  switch (e.step) {
    case DisplayStep::kColumn:
      Column(chart, e.column);
      break;
    case DisplayStep::kFlowLine:
      FlowLine(chart, e.column, e.tidePixel);
      break;
    case DisplayStep::kTideTurn:
      TideTurn(chart, e.column);
      break;
    case DisplayStep::kTideDot:
      TideDot(chart, e.column, e.tidePixel);
      break;
    case DisplayStep::kHourMark:
      HourMark(chart, e.column, e.hour, e.dayIndex, dayLabels);
      break;
    case DisplayStep::kMoonBar:
      MoonBar(chart, e.column);
      break;
    case DisplayStep::kMoonTimes:
      MoonTimes(chart, e.startColumn, e.column, e.riseHours, e.setHours);
      break;
    case DisplayStep::kMoonCaptions:
      MoonCaptions(chart, e.startColumn, e.column);
      break;
    case DisplayStep::kSunBar:
      SunBar(chart, e.column);
      break;
    case DisplayStep::kSunPeriodEnd:
      SunPeriodEnd(chart, e.startColumn, e.column, e.riseHours, e.setHours);
      break;
    // The caller must handle these two itself. With assertions compiled out they draw nothing
    // here.
    case DisplayStep::kAstronomyWorking:
    case DisplayStep::kSmoothingWorking:
      assert(false && "the toggles are the drawing's");
      break;
  }
}

}  // namespace solunex::chart
