// Chebyshev interpolation of smooth functions of time over one interval: the values at N
// fixed nodes give a polynomial of degree N - 1 that is within a few times the best
// polynomial approximation of that degree everywhere in the interval.
#pragma once

#include <array>
#include <cstddef>

namespace solunex::astronomy {

namespace chebyshev_detail {

// cos x for x in [0, pi], to a few units of the last place, usable in constant
// expressions: the node tables are built when the program is built.
constexpr double CosineOf(double x) {
  // cos x = -cos(pi - x) keeps the series argument within [0, pi / 2].
  constexpr double kHalfPi = 1.5707963267948966;
  constexpr double kPi = 3.141592653589793;
  double sign = 1.0;
  if (x > kHalfPi) {
    x = kPi - x;
    sign = -1.0;
  }
  const double x2 = x * x;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n < 24; ++n) {
    term *= -x2 / ((2.0 * n - 1.0) * (2.0 * n));
    sum += term;
  }
  return sign * sum;
}

}  // namespace chebyshev_detail

// The N Chebyshev nodes of [-1, 1] and the values there of the polynomials T_0 .. T_N-1.
template <std::size_t N>
struct ChebyshevNodes {
  std::array<double, N> x{};                     // x[j] = cos(pi (j + 1/2) / N), descending
  std::array<std::array<double, N>, N> basis{};  // basis[k][j] = T_k(x[j])

  constexpr ChebyshevNodes() {
    constexpr double kPi = 3.141592653589793;
    for (std::size_t j = 0; j < N; ++j) {
      const double theta = kPi * (static_cast<double>(j) + 0.5) / static_cast<double>(N);
      x[j] = chebyshev_detail::CosineOf(theta);
      for (std::size_t k = 0; k < N; ++k) {
        // k theta reduced into [0, pi] by cos's symmetries: period 2 pi, even.
        double angle = static_cast<double>(k) * theta;
        while (angle > 2.0 * kPi) angle -= 2.0 * kPi;
        if (angle > kPi) angle = 2.0 * kPi - angle;
        basis[k][j] = chebyshev_detail::CosineOf(angle);
      }
    }
  }
};

// Q polynomials of degree N - 1 over [-1, 1] as their Chebyshev coefficients, laid out
// so that the Q values at one point are summed side by side.
template <std::size_t N, std::size_t Q>
struct ChebyshevTable {
  std::array<std::array<double, Q>, N> coefficients{};  // [k][q]: of T_k in polynomial q

  // The interpolating polynomials of the values at the nodes of `nodes` (values[q][j] is
  // polynomial q's value at nodes.x[j]).
  static ChebyshevTable Fit(const ChebyshevNodes<N>& nodes,
                            const std::array<std::array<double, N>, Q>& values) {
    ChebyshevTable table;
    for (std::size_t k = 0; k < N; ++k) {
      const double scale = (k == 0 ? 1.0 : 2.0) / static_cast<double>(N);
      for (std::size_t q = 0; q < Q; ++q) {
        double sum = 0.0;
        for (std::size_t j = 0; j < N; ++j) sum += values[q][j] * nodes.basis[k][j];
        table.coefficients[k][q] = scale * sum;
      }
    }
    return table;
  }

  // The Q values given T_0 .. T_N-1 at the point (ChebyshevBasis).
  std::array<double, Q> At(const std::array<double, N>& basis) const {
    std::array<double, Q> sums{};
    for (std::size_t k = 0; k < N; ++k) {
      for (std::size_t q = 0; q < Q; ++q) sums[q] += coefficients[k][q] * basis[k];
    }
    return sums;
  }
};

// T_0(x) .. T_N-1(x) for x in [-1, 1], by the three-term recurrence.
template <std::size_t N>
std::array<double, N> ChebyshevBasis(double x) {
  std::array<double, N> t{};
  t[0] = 1.0;
  if constexpr (N > 1) t[1] = x;
  for (std::size_t k = 2; k < N; ++k) t[k] = 2.0 * x * t[k - 1] - t[k - 2];
  return t;
}

}  // namespace solunex::astronomy
