#include "chart/layout.h"

#include <array>
#include <cassert>
#include <cstddef>

namespace solunex::chart {
namespace {

// The class, rows 1 to 23 of each class but row 13 (rows 0 and 13, the value span and
// the curve scale, are the prediction's), then the frame top, heading top, sea-level
// caption x and zero line offset.
// clang-format off
constexpr std::array<ChartLayout, 3> kLayouts = {{
    //                    1   2   3   4   5   6   7   8   9  10  11   12
    // 14   15   16   17   18   19   20   21   22   23
    // CGA, 640 x 200
    {ScreenClass::kCga,   0, 18, 25, 25, 31, 33, 34, 35, 36, 37, 44, 110,
      171, 177, 179, 178, 185, 186, 185, 191, 192, 192,   8,  9, 27, 5},
    // EGA, 640 x 350
    {ScreenClass::kEga,   3, 41, 48, 62, 67, 71, 72, 76, 81, 86, 91, 194,
      309, 316, 318, 319, 327, 328, 329, 337, 338, 340,  10, 16,  8, 0},
    // VGA, 640 x 480
    {ScreenClass::kVga,   4, 49, 56, 70, 75, 79, 80, 84, 89, 94, 99, 263,
      439, 446, 448, 449, 457, 458, 459, 467, 468, 470,  10, 16,  8, 0},
}};
// clang-format on

}  // namespace

const ChartLayout& LayoutFor(ScreenClass screenClass) {
  const auto index = static_cast<std::size_t>(screenClass);
  assert(index < kLayouts.size());
  return kLayouts[index];
}

}  // namespace solunex::chart
