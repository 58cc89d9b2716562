// Integer division rounded to the nearest integer, halves away from zero: the one
// rounding of the printer output.
#pragma once

#include <cassert>
#include <cstdint>

namespace solunex::printing {

// numerator / denominator rounded; denominator must not be 0.
constexpr std::int64_t RoundedDivide(std::int64_t numerator, std::int64_t denominator) {
  assert(denominator != 0);
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t half = denominator / 2;
  return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

}  // namespace solunex::printing
