#include "chart/chart_axis.h"

#include <vector>

#include "chart/chart_colours.h"
#include "chart/chart_text.h"
#include "chart/chart_visit.h"
#include "chart/value_labels.h"
#include "platform/graphics/graphics.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;
using predict::PlotMode;

constexpr int kLabelX = 3;
constexpr int kLineLeft = 2;
constexpr const char* kLongestSpeciesName = "Spanish Mackerel";

void SeaLevelLines() {
  const ChartVisit& visit = TheChartVisit();
  const predict::Prediction& p = VisitPrediction();
  const int z0 = ZeroLine();
  const int captionX = Layout().seaLevelCaptionX;
  gfx::SetColour(colour::kLightCyan);
  gfx::DrawLine(kLineLeft, z0, visit.maxX - 1, z0);
  WriteChartText(captionX, z0 + 2, "Ocean MSL");
  gfx::SetLineStyle(gfx::LineStyle::kDashed, gfx::LineWidth::kNormal);
  const int percent = p.tideSource->heightPercent;
  const int local =
      static_cast<int>(p.scale.meanLevel * p.scale.pixelsPerUnit * percent / 100.0f) + z0;
  WriteChartText(captionX, local - 10, "Local MSL");
  gfx::DrawLine(kLineLeft, local, visit.maxX - 1, local);
  gfx::SetLineStyle(gfx::LineStyle::kSolid, gfx::LineWidth::kNormal);
}

// The top of rank i's name, and of the point its line ends at, in rows below the top of
// the scale (the zero line + pixels per point x 100, which is the span): 1.5 text
// heights a rank.
int LegendRow(int rank, float firstRows) {
  return static_cast<int>(Layout().zeroLine + ValueSpan(Layout()) +
                          (1.5f * rank + firstRows) * TheChartVisit().textHeight);
}

void SpeciesLegend() {
  const ChartVisit& visit = TheChartVisit();
  const int nameWidth = gfx::TextWidth(kLongestSpeciesName);
  const std::vector<predict::RankedSpecies>& ranked = VisitPrediction().species;
  const int n = static_cast<int>(ranked.size());
  gfx::SetWriteMode(gfx::WriteMode::kCopy);
  gfx::SetColour(colour::kLightGreen);
  for (int i = 0; i < n; ++i) {
    const int top = LegendRow(i, 3.0f);
    gfx::ClearRectangle(550, top, 562, static_cast<int>(top + 1.5f * visit.textHeight));
    WriteChartText(636 - nameWidth, top, ranked[static_cast<std::size_t>(i)].name);
  }
  gfx::SetColour(colour::kLightCyan);
  for (int i = 0; i < n; ++i) {
    // 100 at the top of the scale, 50 on the zero line.
    const int shown = (ranked[static_cast<std::size_t>(i)].value - 50) * 2;
    const int y = static_cast<int>(shown * VisitPrediction().scale.pixelsPerUnit) + ZeroLine();
    gfx::MoveTo(80, y);
    gfx::LineTo(80 + 546 - nameWidth - (n - i) * 10, y);
    gfx::LineTo(626 - nameWidth, LegendRow(i, 4.0f));
  }
  gfx::SetWriteMode(gfx::WriteMode::kExclusiveOr);
}

}  // namespace

void DrawAxis() {
  const predict::Prediction& p = VisitPrediction();
  gfx::SetColour(colour::kLightGreen);
  UseTextStyle(ChartTextStyle::kBody);
  gfx::SetTextJustify(gfx::HorizontalJustify::kLeft, gfx::VerticalJustify::kTop);
  WriteChartText(4, Layout().axisCaption, p.mode == PlotMode::kTide ? "Height (ft)" : "Best");
  for (const ValueLabel& label : ValueLabels(p.mode, p.scale, Layout()))
    WriteChartText(kLabelX, label.y, label.text);
  if (p.mode == PlotMode::kTide) SeaLevelLines();
  if (p.mode == PlotMode::kInlandLegend || p.mode == PlotMode::kCoastalLegend)
    SpeciesLegend();
  gfx::SetTextJustify(gfx::HorizontalJustify::kCentre, gfx::VerticalJustify::kTop);
}

}  // namespace solunex::chart
