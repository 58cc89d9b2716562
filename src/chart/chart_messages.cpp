/*
 * Puts short-lived text on the chart, in the message band and the top right corner. Both writers
 * poll first and draw on the context's canvas; the corner's state is a flag in the context.
 */
#include "chart/chart_messages.h"

#include "chart/chart_colours.h"
#include "chart/chart_text.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

}  // namespace

Readout ReadoutArea(const ChartContext& chart) {
  const int maxX = chart.maxX;
  // With maxX 639 this gives columns 573 to 637, centred on 605.
  return {maxX - kReadoutLeftInset, kReadoutTop, maxX - kReadoutRightInset, kReadoutBottom,
          maxX - kReadoutCentreInset};
}

void ChartMessage(ChartContext& chart, std::string_view text) {
  chart.pacer.Poll();
  gfx::Canvas& canvas = chart.canvas;
  // Copy mode stays in force on return.
  canvas.SetWriteMode(gfx::WriteMode::kCopy);
  canvas.ClearRectangle(kFrameInset, chart.layout.messageTop, chart.maxX - kFrameInset,
                        chart.layout.messageBottom);
  canvas.SetColour(colour::kLightRed);
  WriteChartText(chart, chart.maxX / 2, chart.layout.messageTop, text);
}

void ToggleWorking(ChartContext& chart) {
  chart.pacer.Poll();
  chart.canvas.SetColour(colour::kWhite);
  const Readout area = ReadoutArea(chart);
  if (chart.workingShown) {
    chart.canvas.ClearRectangle(area.left, area.top, area.right, area.bottom);
  } else {
    WriteChartText(chart, area.centreX, area.top, "Working");
  }
  // The flag alone decides between showing and clearing, so calls must come in pairs to leave the
  // corner empty.
  chart.workingShown = !chart.workingShown;
}

}  // namespace solunex::chart
