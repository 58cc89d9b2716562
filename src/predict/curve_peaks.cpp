/*
 * Walks the swept columns once, run by run of equal values, keeps the runs higher than both
 * neighbours and sorts them by height.
 */
#include "predict/curve_peaks.h"

#include <algorithm>
#include <cstddef>

namespace solunex::predict {

std::vector<CurvePeak> CurvePeaks(const std::array<float, core::kChartColumns>& curve) {
  const auto value = [&curve](int column) { return curve[static_cast<std::size_t>(column)]; };
  std::vector<CurvePeak> peaks;
  int k = core::kFirstSweptColumn;
  while (k <= core::kLastSweptColumn) {
    // The run of equal values starting at k.
    int end = k;
    while (end < core::kLastSweptColumn && value(end + 1) == value(k)) ++end;
    // A sweep edge counts as lower ground. Values 2, 5, 5, 3 at columns 10 to 13 give one peak, at
    // 11.
    const bool risesInto = k == core::kFirstSweptColumn || value(k - 1) < value(k);
    const bool fallsAfter = end == core::kLastSweptColumn || value(end + 1) < value(k);
    const bool wholeSweep = k == core::kFirstSweptColumn && end == core::kLastSweptColumn;
    if (risesInto && fallsAfter && !wholeSweep) peaks.push_back({k, value(k)});
    k = end + 1;
  }
  // Peaks were pushed in column order, which a stable sort keeps among equal heights.
  std::stable_sort(peaks.begin(), peaks.end(),
                   [](const CurvePeak& a, const CurvePeak& b) { return a.value > b.value; });
  return peaks;
}

}  // namespace solunex::predict
