/*
 * Looks up the pixel numbers of a screen class in one constant table. The enum value is the row
 * index, so the rows must stay in the order of ScreenClass.
 */
#include "predict/screen_class.h"

#include <array>
#include <cassert>
#include <cstddef>

namespace solunex::predict {
namespace {

struct ScreenNumbers {
  int maxY;
  int curveScale;
  int valueSpan;
};

// By class: CGA 640 x 200, EGA 640 x 350, VGA 640 x 480.
constexpr std::array<ScreenNumbers, 3> kScreens = {{
    {199, 153, -76},
    {349, 244, -122},
    {479, 366, -183},
}};

const ScreenNumbers& NumbersOf(ScreenClass screen) {
  const auto index = static_cast<std::size_t>(screen);
  assert(index < kScreens.size());
  return kScreens[index];
}

}  // namespace

// Each limit lies one above the class's own largest y, so 199 gives CGA and 349 EGA; zero or less
// also gives CGA.
ScreenClass ScreenClassOf(int maxY) {
  if (maxY <= 200) return ScreenClass::kCga;
  if (maxY <= 350) return ScreenClass::kEga;
  return ScreenClass::kVga;
}

int MaxYOf(ScreenClass screen) {
  return NumbersOf(screen).maxY;
}

int CurveScaleOf(ScreenClass screen) {
  return NumbersOf(screen).curveScale;
}

int ValueSpanOf(ScreenClass screen) {
  return NumbersOf(screen).valueSpan;
}

}  // namespace solunex::predict
