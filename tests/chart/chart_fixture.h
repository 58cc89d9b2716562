// A clean program for each chart test, places picked as the picker picks them, and
// ways to look at what the chart drew.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_context.h"
#include "chart/layout.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics.h"
#include "predict/prediction.h"

namespace solunex::chart {
using predict::PlotMode;
}

namespace solunex::chart::testing {

using platform::graphics::Framebuffer;
using platform::graphics::ScreenMode;

// Hartford (inland), June 20 1994, in Eastern time with daylight saving; VGA.
class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Selects an inland place or a coastal tide station by its name (and area).
void SelectInland(std::string_view name, std::string_view area);
void SelectStation(std::string_view name);
void SetDate(int month, int day);  // month 1-12
void SetZone(const char* tz);

// The selection in force as the chart takes it: its place (in the platform's zone).
predict::Place SelectionPlace();

// The prediction of the selection in force for the mode and screen.
predict::Prediction SelectionPrediction(PlotMode mode, ScreenMode screen = ScreenMode::kVga);

// A chart visit (keys and all) for the selection in force, printing with printing.
ChartVisitEnd ShowSelectionChart(const ChartPrinting& printing = {});

// A picture of its own, open in a mode, with a chart context over it that paces
// nothing: for drawing steps of the chart alone, off the screen. Large: make it with
// std::make_unique.
struct Sheet {
  explicit Sheet(ScreenMode mode = ScreenMode::kVga) : canvas(picture, mode), chart(canvas, pacer) {}
  Framebuffer picture;
  platform::graphics::Canvas canvas;
  NoPacing pacer;
  ChartContext chart;
};

// Draws one chart of the mode on a screen and returns its picture.
Framebuffer Render(PlotMode mode, ScreenMode screen = ScreenMode::kVga);
// Draws the prediction on a canvas of its own in the mode of its class and returns the picture.
Framebuffer Render(const predict::Prediction& prediction);

// The pixel (x, y) of a picture.
int At(const Framebuffer& picture, int x, int y);

// The pixels (x, y) of a canvas that are not 0, row by row.
std::vector<std::pair<int, int>> InkedPixels(const platform::graphics::Canvas& canvas);

// Whether the activity curve's segment into column x or x + 1 covers (x, y) (the curve is
// drawn last, from the baseline at column 1, in exclusive-or over the tide).
bool OnTheCurve(const predict::Curve& curve, int x, int y, int baseline);

// The class and layout of a screen mode.
ScreenClass ClassOf(ScreenMode screen);
ScreenMode ModeOf(ScreenClass screenClass);
const ChartLayout& LayoutOf(ScreenMode screen);

}  // namespace solunex::chart::testing
