#include "chart/chart.h"

#include "chart/chart_drawing.h"
#include "chart/chart_keys.h"
#include "chart/chart_visit.h"
#include "chart/prediction.h"
#include "core/selection.h"
#include "platform/frontend.h"
#include "platform/graphics/graphics.h"
#include "ui/input.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

// In the chart one mickey of mouse motion is one pixel, so the cursor line follows the
// pointer; the menus' scale comes back when the chart closes.
constexpr int kChartMickeysPer8Pixels = 8;

// The graphics screen of one visit: open while it lives, closed with "Working" hidden
// however the visit ends.
class GraphicsScreen {
 public:
  GraphicsScreen() {
    const gfx::GraphicsStatus status = gfx::OpenGraphics();
    if (status != gfx::GraphicsStatus::kOk)
      throw GraphicsFailure{std::string(" Graphics System Error: ") +
                            gfx::GraphicsStatusText(status) + "\n"};
    gfx::ClearScreen();
    StartVisit();
  }
  ~GraphicsScreen() {
    TheChartVisit().workingShown = false;
    gfx::CloseGraphics();
  }
  GraphicsScreen(const GraphicsScreen&) = delete;
  GraphicsScreen& operator=(const GraphicsScreen&) = delete;
};

// The chart's break handling and mouse scale, in force while it lives.
class VisitInput {
 public:
  VisitInput() {
    platform::SetBreakHandlerInstalled(true);
    ui::MouseSetRatio(kChartMickeysPer8Pixels, kChartMickeysPer8Pixels);
  }
  ~VisitInput() {
    ui::MouseSetRatio(ui::kMenuMickeysPer8Pixels, ui::kMenuMickeysPer8Pixels);
    platform::SetBreakHandlerInstalled(false);
  }
  VisitInput(const VisitInput&) = delete;
  VisitInput& operator=(const VisitInput&) = delete;
};

// One complete drawing and its key loop.
ChartAnswer DrawChart(bool redisplay) {
  DrawChartPicture(redisplay);
  return ChartKeyLoop();
}

}  // namespace

void ShowChart() {
  const VisitInput input;
  TheChartVisit().mode = DefaultPlotMode(core::TheSelection());
  const GraphicsScreen screen;
  ChartAnswer answer = DrawChart(false);
  while (answer == ChartAnswer::kToggle) {
    TheChartVisit().mode = OtherPlotMode(TheChartVisit().mode);
    gfx::ClearScreen();
    gfx::SetWriteMode(gfx::WriteMode::kCopy);
    answer = DrawChart(true);
  }
}

void RenderChart(PlotMode mode) {
  TheChartVisit().mode = mode;
  const GraphicsScreen screen;
  DrawChartPicture(false);
}

}  // namespace solunex::chart
