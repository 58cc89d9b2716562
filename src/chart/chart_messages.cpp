#include "chart/chart_messages.h"

#include "chart/chart.h"
#include "chart/chart_colours.h"
#include "chart/chart_text.h"
#include "chart/chart_visit.h"
#include "platform/frontend.h"
#include "platform/graphics/graphics.h"
#include "platform/input.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

}  // namespace

void PollForBreak() {
  platform::KeyWaiting();
  if (platform::TakeUserBreak()) throw ChartBreak{};
}

Readout ReadoutArea() {
  const int maxX = TheChartVisit().maxX;
  return {maxX - 66, 18, maxX - 2, 25, maxX - 34};
}

void ChartMessage(std::string_view text) {
  PollForBreak();
  const ChartVisit& visit = TheChartVisit();
  gfx::SetWriteMode(gfx::WriteMode::kCopy);
  gfx::ClearRectangle(1, Layout().messageTop, visit.maxX - 1, Layout().messageBottom);
  gfx::SetColour(colour::kLightRed);
  WriteChartText(visit.maxX / 2, Layout().messageTop, text);
}

void ToggleWorking() {
  PollForBreak();
  gfx::SetColour(colour::kWhite);
  ChartVisit& visit = TheChartVisit();
  const Readout area = ReadoutArea();
  if (visit.workingShown) {
    gfx::ClearRectangle(area.left, area.top, area.right, area.bottom);
  } else {
    WriteChartText(area.centreX, area.top, "Working");
  }
  visit.workingShown = !visit.workingShown;
}

}  // namespace solunex::chart
