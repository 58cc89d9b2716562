#include "chart/layout.h"

#include <array>
#include <cassert>
#include <cstddef>

namespace solunex::chart {
namespace {

// Rows 0 to 23 of each class, then the frame top, heading top, sea-level caption x and
// zero line offset.
// clang-format off
constexpr std::array<ChartLayout, 3> kLayouts = {{
    //  0    1   2   3   4   5   6   7   8   9  10  11   12   13
    // 14   15   16   17   18   19   20   21   22   23
    // CGA, 640 x 200
    { -76,   0, 18, 25, 25, 31, 33, 34, 35, 36, 37, 44, 110, 153,
      171, 177, 179, 178, 185, 186, 185, 191, 192, 192,   8,  9, 27, 5},
    // EGA, 640 x 350
    {-122,   3, 41, 48, 62, 67, 71, 72, 76, 81, 86, 91, 194, 244,
      309, 316, 318, 319, 327, 328, 329, 337, 338, 340,  10, 16,  8, 0},
    // VGA, 640 x 480
    {-183,   4, 49, 56, 70, 75, 79, 80, 84, 89, 94, 99, 263, 366,
      439, 446, 448, 449, 457, 458, 459, 467, 468, 470,  10, 16,  8, 0},
}};
// clang-format on

}  // namespace

ScreenClass ScreenClassOf(int maxY) {
  if (maxY <= 200) return ScreenClass::kCga;
  if (maxY <= 350) return ScreenClass::kEga;
  return ScreenClass::kVga;
}

const ChartLayout& LayoutFor(ScreenClass screenClass) {
  const auto index = static_cast<std::size_t>(screenClass);
  assert(index < kLayouts.size());
  return kLayouts[index];
}

}  // namespace solunex::chart
