#include "chart/chart.h"

#include "chart/chart_drawing.h"
#include "chart/chart_keys.h"
#include "chart/chart_visit.h"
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
ChartAnswer DrawChart(const predict::Prediction& prediction, bool redisplay) {
  DrawChartPicture(prediction, redisplay);
  return ChartKeyLoop();
}

}  // namespace

predict::ScreenClass DetectedScreenClass() {
  switch (gfx::DetectedMode()) {
    case gfx::ScreenMode::kCga:
      return predict::ScreenClass::kCga;
    case gfx::ScreenMode::kEga:
      return predict::ScreenClass::kEga;
    case gfx::ScreenMode::kVga:
      break;
  }
  return predict::ScreenClass::kVga;
}

void ShowChart(const predict::Place& place, predict::CivilDate date) {
  const VisitInput input;
  const GraphicsScreen screen;
  predict::PlotMode mode = predict::DefaultPlotMode(place);
  predict::Prediction prediction =
      predict::Predict(place, date, mode, TheChartVisit().screenClass);
  ChartAnswer answer = DrawChart(prediction, false);
  while (answer == ChartAnswer::kToggle) {
    mode = predict::OtherPlotMode(mode);
    prediction = predict::Predict(place, date, mode, TheChartVisit().screenClass);
    gfx::ClearScreen();
    gfx::SetWriteMode(gfx::WriteMode::kCopy);
    answer = DrawChart(prediction, true);
  }
}

void RenderChart(const predict::Prediction& prediction) {
  const GraphicsScreen screen;
  DrawChartPicture(prediction, false);
}

}  // namespace solunex::chart
