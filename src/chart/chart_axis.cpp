#include "chart/chart_axis.h"

#include <vector>

#include "chart/chart_colours.h"
#include "chart/chart_text.h"
#include "chart/value_labels.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;
using predict::PlotMode;

constexpr int kLabelX = 3;
constexpr int kLineLeft = 2;
constexpr const char* kLongestSpeciesName = "Spanish Mackerel";

void SeaLevelLines(ChartContext& chart) {
  gfx::Canvas& canvas = chart.canvas;
  const predict::Prediction& p = chart.Drawn();
  const int z0 = chart.ZeroLine();
  const int captionX = chart.layout.seaLevelCaptionX;
  canvas.SetColour(colour::kLightCyan);
  canvas.DrawLine(kLineLeft, z0, chart.maxX - 1, z0);
  WriteChartText(chart, captionX, z0 + 2, "Ocean MSL");
  canvas.SetLineStyle(gfx::LineStyle::kDashed, gfx::LineWidth::kNormal);
  const int percent = p.tideSource->heightPercent;
  const int local =
      static_cast<int>(p.scale.meanLevel * p.scale.pixelsPerUnit * percent / 100.0f) + z0;
  WriteChartText(chart, captionX, local - 10, "Local MSL");
  canvas.DrawLine(kLineLeft, local, chart.maxX - 1, local);
  canvas.SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kNormal);
}

// The top of rank i's name, and of the point its line ends at, in rows below the top of
// the scale (the zero line + pixels per point x 100, which is the span): 1.5 text
// heights a rank.
int LegendRow(const ChartContext& chart, int rank, float firstRows) {
  return static_cast<int>(chart.layout.zeroLine + ValueSpan(chart.layout) +
                          (1.5f * rank + firstRows) * chart.textHeight);
}

void SpeciesLegend(ChartContext& chart) {
  gfx::Canvas& canvas = chart.canvas;
  const int nameWidth = canvas.TextWidth(kLongestSpeciesName);
  const std::vector<predict::RankedSpecies>& ranked = chart.Drawn().species;
  const int n = static_cast<int>(ranked.size());
  canvas.SetWriteMode(gfx::WriteMode::kCopy);
  canvas.SetColour(colour::kLightGreen);
  for (int i = 0; i < n; ++i) {
    const int top = LegendRow(chart, i, 3.0f);
    canvas.ClearRectangle(550, top, 562, static_cast<int>(top + 1.5f * chart.textHeight));
    WriteChartText(chart, 636 - nameWidth, top, ranked[static_cast<std::size_t>(i)].name);
  }
  canvas.SetColour(colour::kLightCyan);
  for (int i = 0; i < n; ++i) {
    // 100 at the top of the scale, 50 on the zero line.
    const int shown = (ranked[static_cast<std::size_t>(i)].value - 50) * 2;
    const int y = static_cast<int>(shown * chart.Drawn().scale.pixelsPerUnit) + chart.ZeroLine();
    canvas.MoveTo(80, y);
    canvas.LineTo(80 + 546 - nameWidth - (n - i) * 10, y);
    canvas.LineTo(626 - nameWidth, LegendRow(chart, i, 4.0f));
  }
  canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
}

}  // namespace

void DrawAxis(ChartContext& chart) {
  gfx::Canvas& canvas = chart.canvas;
  const predict::Prediction& p = chart.Drawn();
  canvas.SetColour(colour::kLightGreen);
  UseTextStyle(chart, ChartTextStyle::kBody);
  canvas.SetTextJustify(gfx::HorizontalJustify::kLeft, gfx::VerticalJustify::kTop);
  WriteChartText(chart, 4, chart.layout.axisCaption,
                 p.mode == PlotMode::kTide ? "Height (ft)" : "Best");
  for (const ValueLabel& label : ValueLabels(p.mode, p.scale, chart.layout))
    WriteChartText(chart, kLabelX, label.y, label.text);
  if (p.mode == PlotMode::kTide) SeaLevelLines(chart);
  if (p.mode == PlotMode::kInlandLegend || p.mode == PlotMode::kCoastalLegend) SpeciesLegend(chart);
  canvas.SetTextJustify(gfx::HorizontalJustify::kCentre, gfx::VerticalJustify::kTop);
}

}  // namespace solunex::chart
