#include "chart/chart.h"

#include "chart/chart_context.h"
#include "chart/chart_drawing.h"
#include "chart/chart_keys.h"
#include "platform/frontend.h"
#include "platform/graphics/graphics.h"
#include "platform/input.h"
#include "ui/input.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

// In the chart one mickey of mouse motion is one pixel, so the cursor line follows the
// pointer; the menus' scale comes back when the chart closes.
constexpr int kChartMickeysPer8Pixels = 8;

// The graphics screen of one visit: open while it lives, closed however the visit ends.
class GraphicsScreen {
 public:
  GraphicsScreen() {
    const gfx::GraphicsStatus status = gfx::OpenGraphics();
    if (status != gfx::GraphicsStatus::kOk)
      throw GraphicsFailure{std::string(" Graphics System Error: ") +
                            gfx::GraphicsStatusText(status) + "\n"};
    gfx::ClearScreen();
  }
  ~GraphicsScreen() { gfx::CloseGraphics(); }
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

// The pacing of a visit on the screen: each poll asks the keyboard whether a key is
// waiting, which delivers a pending break and lets the frontend show what is drawn; the
// pauses are the platform's.
class ScreenPacer final : public ChartPacer {
 public:
  void Poll() override {
    platform::KeyWaiting();
    if (platform::TakeUserBreak()) throw ChartBreak{};
  }
  void Pause(int milliseconds) override { platform::PauseMilliseconds(milliseconds); }
};

// One complete drawing and its key loop.
ChartAnswer DrawChart(ChartContext& chart, const predict::Prediction& prediction, bool redisplay,
                      const ChartPrinting& printing) {
  DrawChartPicture(chart, prediction, redisplay);
  return ChartKeyLoop(chart, printing);
}

}  // namespace

predict::ScreenClass DetectedScreenClass() {
  return ScreenClassOf(gfx::DetectedMode());
}

predict::ScreenClass ScreenClassOf(gfx::ScreenMode mode) {
  switch (mode) {
    case gfx::ScreenMode::kCga:
      return predict::ScreenClass::kCga;
    case gfx::ScreenMode::kEga:
      return predict::ScreenClass::kEga;
    case gfx::ScreenMode::kVga:
      break;
  }
  return predict::ScreenClass::kVga;
}

gfx::ScreenMode ScreenModeOf(predict::ScreenClass screen) {
  switch (screen) {
    case predict::ScreenClass::kCga:
      return gfx::ScreenMode::kCga;
    case predict::ScreenClass::kEga:
      return gfx::ScreenMode::kEga;
    case predict::ScreenClass::kVga:
      break;
  }
  return gfx::ScreenMode::kVga;
}

ChartVisitEnd ShowChart(const predict::Place& place, predict::CivilDate date,
                        const ChartPrinting& printing) {
  const VisitInput input;
  const GraphicsScreen screen;
  ScreenPacer pacer;
  ChartContext chart(gfx::TheScreenCanvas(), pacer);
  predict::PlotMode mode = predict::DefaultPlotMode(place);
  predict::Prediction prediction = predict::Predict(place, date, mode, chart.screenClass);
  ChartAnswer answer = DrawChart(chart, prediction, false, printing);
  while (answer == ChartAnswer::kToggle) {
    mode = predict::OtherPlotMode(mode);
    prediction = predict::Predict(place, date, mode, chart.screenClass);
    chart.canvas.Clear();
    chart.canvas.SetWriteMode(gfx::WriteMode::kCopy);
    answer = DrawChart(chart, prediction, true, printing);
  }
  return {mode, chart.cursorColumn};
}

void RenderChart(gfx::Canvas& canvas, const predict::Prediction& prediction) {
  NoPacing pacer;
  ChartContext chart(canvas, pacer);
  DrawChartPicture(chart, prediction, false);
}

}  // namespace solunex::chart
