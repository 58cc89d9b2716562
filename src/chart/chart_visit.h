// What one chart visit keeps besides its Prediction: the screen it found, the drawing's
// Prediction in force, the clock texts of its columns and whether "Working" shows.
// Shared by the chart's drawing and key modules; the visit starts in ShowChart (or
// RenderChart) and ends with it.
#pragma once

#include <array>

#include "chart/layout.h"
#include "core/chart_span.h"
#include "predict/prediction.h"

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
  // The prediction being drawn or under the cursor; owned by the visit's caller.
  const predict::Prediction* prediction = nullptr;
  predict::PlotMode mode = predict::PlotMode::kInlandLegend;  // of the last drawing
  // Written by the replay of the drawing's column steps.
  std::array<ClockText, core::kChartColumns> clockTexts{};
  bool workingShown = false;
};

ChartVisit& TheChartVisit();

inline const ChartLayout& Layout() {
  return *TheChartVisit().layout;
}

inline const predict::Prediction& VisitPrediction() {
  return *TheChartVisit().prediction;
}

// The zero line the sea-level lines, tide dots and species lines use (z0).
inline int ZeroLine() {
  return DrawnZeroLine(Layout());
}

}  // namespace solunex::chart
