#include "tides/table_cosine.h"

namespace solunex::tides {
namespace {

constexpr double kPi = 3.14159265358979323846;

// cos x for 0 <= x <= pi/2 by its Taylor series; exact to double precision after
// 24 terms, evaluated by the compiler.
constexpr double SeriesCosine(double x) {
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 24; ++n) {
    term *= -x * x / ((2 * n - 1) * (2 * n));
    sum += term;
  }
  return sum;
}

constexpr double RoundToSixDecimals(double nonNegative) {
  return static_cast<double>(static_cast<long long>(nonNegative * 1e6 + 0.5)) / 1e6;
}

constexpr std::array<float, kQuarterCosineSize> MakeQuarterCosine() {
  std::array<float, kQuarterCosineSize> table{};
  for (int k = 0; k < 2048; ++k)
    table[k] = static_cast<float>(RoundToSixDecimals(SeriesCosine(2.0 * kPi * k / 8192.0)));
  table[2048] = 0.000069f;
  table[2049] = 0.0f;
  return table;
}

}  // namespace

constexpr std::array<float, kQuarterCosineSize> QuarterCosine = MakeQuarterCosine();

}  // namespace solunex::tides
