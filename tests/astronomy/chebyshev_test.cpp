#include "astronomy/chebyshev.h"

#include <gtest/gtest.h>

#include <cmath>

namespace solunex::astronomy {
namespace {

constexpr ChebyshevNodes<10> kTenNodes;

TEST(ChebyshevNodes, MatchTheCosinesOfTheLibrary) {
  const double pi = std::acos(-1.0);
  for (std::size_t j = 0; j < 10; ++j) {
    const double theta = pi * (static_cast<double>(j) + 0.5) / 10.0;
    EXPECT_NEAR(kTenNodes.x[j], std::cos(theta), 1e-15) << j;
    for (std::size_t k = 0; k < 10; ++k) {
      EXPECT_NEAR(kTenNodes.basis[k][j], std::cos(static_cast<double>(k) * theta), 1e-14)
          << k << " " << j;
    }
  }
}

// Points across [-1, 1], the ends included, none of them a node.
constexpr double kPoints[] = {-1.0, -0.93, -0.5, -0.11, 0.0, 0.37, 0.8, 0.999, 1.0};

TEST(ChebyshevTable, ReproducesPolynomialsOfItsDegreeAndApproachesSmoothFunctions) {
  // Two quantities side by side: a polynomial of degree 9, which ten nodes give exactly,
  // and cos 3x, whose interpolation error is at most 3^10 / (2^9 10!) = 3.2e-5.
  auto polynomial = [](double x) { return 2.0 - x + 0.5 * std::pow(x, 4) - 3.0 * std::pow(x, 9); };
  auto wave = [](double x) { return std::cos(3.0 * x); };
  std::array<std::array<double, 10>, 2> values{};
  for (std::size_t j = 0; j < 10; ++j) {
    values[0][j] = polynomial(kTenNodes.x[j]);
    values[1][j] = wave(kTenNodes.x[j]);
  }
  const auto table = ChebyshevTable<10, 2>::Fit(kTenNodes, values);
  for (double x : kPoints) {
    const std::array<double, 2> at = table.At(ChebyshevBasis<10>(x));
    EXPECT_NEAR(at[0], polynomial(x), 1e-12) << x;
    EXPECT_NEAR(at[1], wave(x), 3.2e-5) << x;
  }
}

TEST(ChebyshevBasis, FollowsTheCosineDefinition) {
  for (double x : kPoints) {
    const std::array<double, 6> t = ChebyshevBasis<6>(x);
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_NEAR(t[k], std::cos(static_cast<double>(k) * std::acos(x)), 1e-13) << k << " " << x;
    }
  }
}

}  // namespace
}  // namespace solunex::astronomy
