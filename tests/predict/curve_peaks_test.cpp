#include "predict/curve_peaks.h"

#include <gtest/gtest.h>

namespace solunex::predict {
namespace {

std::vector<int> PeakColumns(const std::vector<std::pair<int, float>>& points) {
  std::array<float, core::kChartColumns> curve{};
  for (const auto& [column, value] : points) curve[static_cast<std::size_t>(column)] = value;
  std::vector<int> columns;
  for (const CurvePeak& peak : CurvePeaks(curve)) columns.push_back(peak.column);
  return columns;
}

TEST(CurvePeaks, LocalMaximaHighestFirst) {
  const struct {
    std::vector<std::pair<int, float>> points;
    std::vector<int> peaks;
  } cases[] = {
      {{}, {}},  // all zero
      {{{100, 2.0f}, {300, 5.0f}, {500, 3.0f}}, {300, 500, 100}},
      {{{100, 2.0f}, {101, 2.0f}, {102, 2.0f}}, {100}},  // a flat top counts once
      {{{100, 2.0f}, {101, 2.0f}, {102, 3.0f}}, {102}},  // a shoulder is no peak
      {{{200, 4.0f}, {400, 4.0f}}, {200, 400}},          // ties in column order
      {{{637, 1.0f}}, {637}},
      {{{639, 9.0f}}, {}},  // outside the sweep
  };
  for (const auto& c : cases) EXPECT_EQ(PeakColumns(c.points), c.peaks);
}

}  // namespace
}  // namespace solunex::predict
