// What the chart shows below its hour axis. A coastal tide station starts with its tide
// curve, any other place with the inland species legend; 'T' exchanges the tide with the
// coastal legend, and the inland legend with the plain chart.
#pragma once

namespace solunex::predict {

enum class PlotMode {
  kInlandLegend = 0,   // inland species legend
  kInland = 1,         // inland place, no legend
  kCoastalLegend = 2,  // coastal place with the coastal species legend
  kTide = 3,           // coastal place with its tide curve
};

// The mode 'T' switches to: 3 and 2 exchange, 0 and 1 exchange.
constexpr PlotMode OtherPlotMode(PlotMode mode) {
  return static_cast<PlotMode>(static_cast<int>(mode) ^ 1);
}

constexpr bool IsCoastalMode(PlotMode mode) {
  return mode == PlotMode::kTide || mode == PlotMode::kCoastalLegend;
}

}  // namespace solunex::predict
