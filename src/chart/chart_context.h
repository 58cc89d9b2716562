// What one chart drawing draws on and keeps: the canvas, the pacing of its sweep, the
// layout of its screen class, the Prediction being drawn or under the cursor, the clock
// texts of its columns, whether "Working" shows and where the cursor stands. A visit (or
// a drawing off the screen) makes one once its canvas is open and passes it by
// reference to every drawing and key function; nothing outlives it.
#pragma once

#include <array>

#include "chart/layout.h"
#include "core/chart_span.h"
#include "platform/graphics/canvas.h"
#include "predict/prediction.h"

namespace solunex::chart {

// What a drawing needs from outside while it runs: keyboard polls, at which a user
// break ends the visit and a frontend shows what has been drawn so far (the "Working"
// indicator as it comes and goes), and pauses.
class ChartPacer {
 public:
  virtual ~ChartPacer() = default;
  // At every swept column, message and "Working" toggle; may throw ChartBreak.
  virtual void Poll() = 0;
  // Waits milliseconds (0 or more) before the drawing goes on.
  virtual void Pause(int milliseconds) = 0;
};

// The pacing of a drawing off the screen: no poll, no pause, no platform state touched.
class NoPacing final : public ChartPacer {
 public:
  void Poll() override {}
  void Pause(int) override {}
};

// "23:59" and its terminator.
using ClockText = std::array<char, 6>;

struct ChartContext {
  // The context of a canvas open in one of the chart's modes: the screen class and
  // layout of its height, and the height of "H" in the default font at size 1, which
  // it sets. Throws GraphicsFailure when that style cannot be set.
  ChartContext(platform::graphics::Canvas& canvas, ChartPacer& pacer);
  ChartContext(const ChartContext&) = delete;
  ChartContext& operator=(const ChartContext&) = delete;

  // The drawing's Prediction (set by DrawChartPicture).
  const predict::Prediction& Drawn() const { return *prediction; }
  // The zero line the sea-level lines, tide dots and species lines use (z0).
  int ZeroLine() const { return DrawnZeroLine(layout); }

  platform::graphics::Canvas& canvas;
  ChartPacer& pacer;
  const int maxX;  // 639
  const int maxY;  // 479, 349 or 199
  const ScreenClass screenClass;
  const ChartLayout& layout;
  const int textHeight;
  // The prediction drawn last, owned by the drawing's caller.
  const predict::Prediction* prediction = nullptr;
  // Written by the replay of the drawing's column steps.
  std::array<ClockText, core::kChartColumns> clockTexts{};
  bool workingShown = false;
  // The cursor line's column in the key loop, -32768..32767.
  int cursorColumn = core::kLastSweptColumn;
};

}  // namespace solunex::chart
