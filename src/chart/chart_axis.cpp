/*
 * Draws the value scale once the sweep is on the canvas, then adds what the plot mode calls for.
 * DrawAxis is the way in: it sets the colour, body font and left-top justification that its
 * helpers write with, so they are not meant to run on their own. The tide display gets two
 * sea-level lines, while both legend displays get ranked species names, each joined by a bent line
 * to its value on the scale. Write mode and line style are changed along the way and put back,
 * because later drawing inherits them.
 */
#include "chart/chart_axis.h"

#include <vector>

#include "chart/chart_colours.h"
#include "chart/chart_text.h"
#include "chart/value_labels.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;
using predict::PlotMode;

// The width of this text sets the left edge shared by all the names, so a species with a wider
// name would run past kLegendNamesRight.
constexpr const char* kLongestSpeciesName = "Spanish Mackerel";

void SeaLevelLines(ChartContext& chart) {
  gfx::Canvas& canvas = chart.canvas;
  const predict::Prediction& p = chart.Drawn();
  const int z0 = chart.ZeroLine();
  const int captionX = chart.layout.seaLevelCaptionX;
  canvas.SetColour(colour::kLightCyan);
  canvas.DrawLine(kSeaLevelLineLeft, z0, chart.maxX - kFrameInset, z0);
  WriteChartText(chart, captionX, z0 + kOceanCaptionOffset, "Ocean MSL");
  canvas.SetLineStyle(gfx::LineStyle::kDashed, gfx::LineWidth::kNormal);
  // tideSource is read without a check, which holds because DrawAxis calls this in tide mode
  // alone.
  const int percent = p.tideSource->heightPercent;
  // The offset from the zero line loses its fraction before z0 is added: a mean level of 2 at
  // -10.6 pixels per unit and 50 percent gives -10.6, so the line lies 10 rows above z0.
  const int local =
      static_cast<int>(p.scale.meanLevel * p.scale.pixelsPerUnit * percent / 100.0f) + z0;
  WriteChartText(chart, captionX, local + kLocalCaptionOffset, "Local MSL");
  canvas.DrawLine(kSeaLevelLineLeft, local, chart.maxX - kFrameInset, local);
  // Without this, every line drawn later would come out dashed.
  canvas.SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kNormal);
}

// The top of rank i's name, and of the point its line ends at, in rows below the top of
// the scale (the zero line + pixels per point x 100, which is the span).
int LegendRow(const ChartContext& chart, int rank, float firstRows) {
  return static_cast<int>(chart.layout.zeroLine + ValueSpan(chart.layout) +
                          (kLegendRowStep * rank + firstRows) * chart.textHeight);
}

void SpeciesLegend(ChartContext& chart) {
  gfx::Canvas& canvas = chart.canvas;
  // TextWidth measures in the font now in force, so the body style must already be set.
  const int namesLeft = kLegendNamesRight - canvas.TextWidth(kLongestSpeciesName);
  const int lineEnd = namesLeft - kSpeciesLineEndGap;
  const std::vector<predict::RankedSpecies>& ranked = chart.Drawn().species;
  const int n = static_cast<int>(ranked.size());
  canvas.SetWriteMode(gfx::WriteMode::kCopy);
  canvas.SetColour(colour::kLightGreen);
  for (int i = 0; i < n; ++i) {
    const int top = LegendRow(chart, i, kLegendFirstNameRow);
    canvas.ClearRectangle(kLegendClearLeft, top, kLegendClearRight,
                          static_cast<int>(top + kLegendRowStep * chart.textHeight));
    WriteChartText(chart, namesLeft, top, ranked[static_cast<std::size_t>(i)].name);
  }
  // The lines get a pass of their own, so that clearing a later row cannot wipe a line already
  // drawn.
  canvas.SetColour(colour::kLightCyan);
  for (int i = 0; i < n; ++i) {
    // 100 at the top of the scale, 50 on the zero line.
    const int shown = (ranked[static_cast<std::size_t>(i)].value - 50) * 2;
    const int y = static_cast<int>(shown * chart.Drawn().scale.pixelsPerUnit) + chart.ZeroLine();
    canvas.MoveTo(kSpeciesLineLeft, y);
    // Each rank turns one step further right than the one before, keeping the bends apart: with
    // three species they lie 3, 2 and 1 steps left of lineEnd.
    canvas.LineTo(lineEnd - (n - i) * kSpeciesElbowStep, y);
    canvas.LineTo(lineEnd, LegendRow(chart, i, kLegendFirstLineEndRow));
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
  WriteChartText(chart, kAxisCaptionX, chart.layout.axisCaption,
                 p.mode == PlotMode::kTide ? "Height (ft)" : "Best");
  for (const ValueLabel& label : ValueLabels(p.mode, p.scale, chart.layout))
    WriteChartText(chart, kValueLabelX, label.y, label.text);
  if (p.mode == PlotMode::kTide) SeaLevelLines(chart);
  if (p.mode == PlotMode::kInlandLegend || p.mode == PlotMode::kCoastalLegend) SpeciesLegend(chart);
  canvas.SetTextJustify(gfx::HorizontalJustify::kCentre, gfx::VerticalJustify::kTop);
}

}  // namespace solunex::chart
