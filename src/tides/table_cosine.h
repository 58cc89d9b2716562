// Angles in 1/8192 of a turn and the cosine table that serves them: the tide model
// never calls a trigonometric function.
#pragma once

#include <array>
#include <cassert>

namespace solunex::tides {

constexpr float kFullTurn = 8192.0f;
constexpr float kUnitsPerDegree = 22.755556f;  // 8192 / 360 in single precision
constexpr int kQuarterCosineSize = 2050;

// Entry k is cos(2 pi k / 8192) to six decimals for k = 0 to 2047; entry 2048 holds
// 0.000069 and entry 2049 holds 0.
extern const std::array<float, kQuarterCosineSize> QuarterCosine;

// The table cosine of a phase 0 <= phase < 8192 by the quadrant rule. The index is
// rounded up by 1.5 (not 0.5) in the first, third and fourth quadrants and truncated
// in the second; every index stays within 0 to 2049. Inline: the chart sweep calls
// it once per constituent and column.
inline float TableCosine(float phase) {
  assert(phase >= 0.0f && phase < kFullTurn);
  if (phase <= 2048.0f) return QuarterCosine[static_cast<int>(phase + 1.5f)];
  if (phase <= 4096.0f) return -QuarterCosine[static_cast<int>(4096.0f - phase)];
  if (phase <= 6144.0f) return -QuarterCosine[static_cast<int>(phase - 4096.0f + 1.5f)];
  return QuarterCosine[static_cast<int>(kFullTurn - phase + 1.5f)];
}

}  // namespace solunex::tides
