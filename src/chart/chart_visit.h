// What one chart visit keeps: the screen it found, the plot mode, and each drawing's
// scale, labels, clock texts, astronomy and tide. Shared by the chart's drawing and key
// modules; the visit starts in ShowChart (or RenderChart) and ends with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "chart/activity_curve.h"
#include "chart/layout.h"
#include "chart/plot_mode.h"
#include "chart/vertical_scale.h"
#include "core/chart_span.h"
#include "tides/chart_tide.h"

namespace solunex::chart {

// "23:59" and its terminator.
using ClockText = std::array<char, 6>;

struct ChartVisit {
  // Fixed for the visit.
  ScreenClass screenClass = ScreenClass::kVga;
  const ChartLayout* layout = nullptr;
  int maxX = 639;
  int maxY = 479;
  int textHeight = 8;  // of "H" in the default font when the screen opened
  PlotMode mode = PlotMode::kInlandLegend;
  // Rebuilt by every drawing.
  VerticalScale scale{100.0f, -1.83f, 0.0f};  // what the value axis stands for
  std::int64_t chartStart = 0;                // column 1's instant, seconds since 1970 UTC
  std::array<std::string, 4> dayLabels;       // by day index; 0 and 3 empty
  std::array<ClockText, core::kChartColumns> clockTexts{};
  // The astronomy of the first drawing, reused by every redisplay of the visit.
  CurveDays days;
  tides::ChartTide tide;
  bool workingShown = false;
};

ChartVisit& TheChartVisit();

inline const ChartLayout& Layout() {
  return *TheChartVisit().layout;
}

// The zero line the sea-level lines, tide dots and species lines use (z0).
inline int ZeroLine() {
  return DrawnZeroLine(Layout());
}

}  // namespace solunex::chart
