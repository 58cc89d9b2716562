#include "chart/sweep_display.h"

#include <cassert>
#include <cstddef>
#include <cstring>

#include "chart/chart_colours.h"
#include "chart/chart_messages.h"
#include "chart/chart_text.h"
#include "chart/chart_visit.h"
#include "platform/graphics/graphics.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

// A period's times are written only when it ends after the first midnight of standard
// time (column 81), a Moon period's set time only when it began before column 560.
constexpr int kFirstColumnWithTimes = 81;
constexpr int kLastMoonStartWithSetTime = 559;
// The midnight line is drawn from this column on.
constexpr int kFirstMidnightLineColumn = 51;

// The tide pixel value on this screen, at the drawn zero line.
int TideScreenY(int tidePixel) {
  return tidePixel * TheChartVisit().maxY / 480 + ZeroLine();
}

void Column(int k) {
  assert(k >= 0 && k < core::kChartColumns);
  const predict::ColumnClock& clock = VisitPrediction().clocks[static_cast<std::size_t>(k)];
  const std::string text = ColumnClockText(clock.hour, clock.minute);
  ClockText& slot = TheChartVisit().clockTexts[static_cast<std::size_t>(k)];
  assert(text.size() < slot.size());
  std::memcpy(slot.data(), text.c_str(), text.size() + 1);
  PollForBreak();
}

void FlowLine(int k, int tidePixel) {
  gfx::SetColour(colour::kLightBlue);
  gfx::DrawLine(k, TideScreenY(tidePixel), k, Layout().curveBaseline);
}

void TideTurn(int turnColumn) {
  gfx::SetColour(colour::kWhite);
  gfx::DrawLine(turnColumn, Layout().turnTickTop, turnColumn, Layout().plotTop);
}

void TideDot(int k, int tidePixel) {
  gfx::PutPixel(k, TideScreenY(tidePixel), colour::kLightBlue);
}

void HourTick(int k, bool longTick) {
  const ChartLayout& layout = Layout();
  gfx::DrawLine(k, layout.hourTickTop, k,
                longTick ? layout.longTickBottom : layout.shortTickBottom);
}

void HourMark(int k, int hour, int dayIndex, const std::array<std::string, 4>& dayLabels) {
  const ChartLayout& layout = Layout();
  gfx::SetWriteMode(gfx::WriteMode::kCopy);
  gfx::SetColour(colour::kYellow);
  switch (hour) {
    case 0:
      UseTextStyle(ChartTextStyle::kDayLabel);
      assert(dayIndex >= 0 && dayIndex < static_cast<int>(dayLabels.size()));
      gfx::WriteText(k + 35, layout.messageBottom, dayLabels[static_cast<std::size_t>(dayIndex)]);
      if (k >= kFirstMidnightLineColumn) {
        gfx::SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kThick);
        gfx::DrawLine(k, layout.midnightLineTop, k, layout.curveBaseline);
        gfx::SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kNormal);
      }
      UseTextStyle(ChartTextStyle::kBody);
      gfx::WriteText(k, layout.longTickBottom, "M");
      HourTick(k, false);
      break;
    case 12:
      gfx::WriteText(k, layout.longTickBottom, "N");
      HourTick(k, false);
      break;
    case 8:
    case 20:
      gfx::WriteText(k, layout.hourDigits, "8");
      HourTick(k, true);
      break;
    case 4:
    case 16:
      gfx::WriteText(k, layout.hourDigits, "4");
      HourTick(k, true);
      break;
    default:
      HourTick(k, false);
      break;
  }
  gfx::SetWriteMode(gfx::WriteMode::kExclusiveOr);
  UseTextStyle(ChartTextStyle::kBody);
}

void MoonBar(int k) {
  gfx::SetColour(colour::kYellow);
  gfx::DrawLine(k, Layout().moonBarTop, k, Layout().moonBarBottom);
}

void MoonTimes(int start, int k, double moonrise, double moonset) {
  const int y = Layout().moonTimes;
  gfx::SetColour(colour::kBlack);
  gfx::SetWriteMode(gfx::WriteMode::kCopy);
  if (k >= kFirstColumnWithTimes) gfx::WriteText(start + 22, y, FormatClock(moonrise));
  if (start <= kLastMoonStartWithSetTime)
    gfx::WriteText(k - 24, y, FormatClock(moonset));
}

void MoonCaptions(int start, int k) {
  const int y = Layout().moonTimes;
  gfx::SetColour(colour::kYellow);
  gfx::WriteText(start - 22, y, "Rise");
  gfx::WriteText(k + 16, y, "Set");
  gfx::SetWriteMode(gfx::WriteMode::kExclusiveOr);
}

void SunBar(int k) {
  gfx::SetColour(colour::kLightRed);
  gfx::DrawLine(k, Layout().sunBarTop, k, Layout().sunBarBottom);
}

void SunPeriodEnd(int start, int k, double sunrise, double sunset) {
  if (k < kFirstColumnWithTimes) return;
  const int y = Layout().sunTimes;
  gfx::SetColour(colour::kBlack);
  gfx::SetWriteMode(gfx::WriteMode::kCopy);
  gfx::WriteText(start + 16, y, FormatClock(sunrise));
  gfx::WriteText(k - 24, y, FormatClock(sunset));
  gfx::SetColour(colour::kLightRed);
  gfx::WriteText(start - 26, y, "Rise");
  gfx::WriteText(k + 16, y, "Set");
  gfx::SetWriteMode(gfx::WriteMode::kExclusiveOr);
}

}  // namespace

void DrawSweepStep(const predict::DisplayEvent& e, const std::array<std::string, 4>& dayLabels) {
  using predict::DisplayStep;
  switch (e.step) {
    case DisplayStep::kColumn:
      Column(e.column);
      break;
    case DisplayStep::kFlowLine:
      FlowLine(e.column, e.tidePixel);
      break;
    case DisplayStep::kTideTurn:
      TideTurn(e.column);
      break;
    case DisplayStep::kTideDot:
      TideDot(e.column, e.tidePixel);
      break;
    case DisplayStep::kHourMark:
      HourMark(e.column, e.hour, e.dayIndex, dayLabels);
      break;
    case DisplayStep::kMoonBar:
      MoonBar(e.column);
      break;
    case DisplayStep::kMoonTimes:
      MoonTimes(e.startColumn, e.column, e.riseHours, e.setHours);
      break;
    case DisplayStep::kMoonCaptions:
      MoonCaptions(e.startColumn, e.column);
      break;
    case DisplayStep::kSunBar:
      SunBar(e.column);
      break;
    case DisplayStep::kSunPeriodEnd:
      SunPeriodEnd(e.startColumn, e.column, e.riseHours, e.setHours);
      break;
    case DisplayStep::kAstronomyWorking:
    case DisplayStep::kSmoothingWorking:
      assert(false && "the toggles are the drawing's");
      break;
  }
}

}  // namespace solunex::chart
