#include "tides/node_corrections.h"

#include <cmath>

namespace solunex::tides {
namespace {

constexpr double kRadians = 3.14159265358979323846 / 180.0;

NodeCorrection& Term(std::array<NodeCorrection, kNodeTermCount>& terms, NodeTerm term) {
  return terms[static_cast<int>(term)];
}

}  // namespace

std::array<NodeCorrection, kNodeTermCount> NodeCorrectionsOf(const OrbitAngles& orbit) {
  const double I = orbit.inclination * kRadians;
  const double nu = orbit.nu * kRadians;
  const double P = orbit.perigeeFromIntersection * kRadians;
  const double sinI = std::sin(I);
  const double sin2I = std::sin(2.0 * I);
  const double cosHalf2 = std::cos(I / 2.0) * std::cos(I / 2.0);
  const double sinHalf2 = std::sin(I / 2.0) * std::sin(I / 2.0);
  const double tanHalf2 = sinHalf2 / cosHalf2;
  const double xi = orbit.xi;

  // Each factor is divided by its value at the mean inclination, so it averages 1.
  std::array<NodeCorrection, kNodeTermCount> terms;
  Term(terms, NodeTerm::kM2) = {cosHalf2 * cosHalf2 / 0.9154, 2.0 * xi - 2.0 * orbit.nu};
  Term(terms, NodeTerm::kO1) = {sinI * cosHalf2 / 0.3800, 2.0 * xi - orbit.nu};
  Term(terms, NodeTerm::kK1) = {
      std::sqrt(0.8965 * sin2I * sin2I + 0.6001 * sin2I * std::cos(nu) + 0.1006), -orbit.nuPrime};
  Term(terms, NodeTerm::kK2) = {std::sqrt(19.0444 * sinI * sinI * sinI * sinI +
                                          2.7702 * sinI * sinI * std::cos(2.0 * nu) + 0.0981),
                                -orbit.twoNuSecond};
  Term(terms, NodeTerm::kJ1) = {sin2I / 0.7214, -orbit.nu};
  Term(terms, NodeTerm::kOO1) = {sinI * sinHalf2 / 0.0164, -2.0 * xi - orbit.nu};
  Term(terms, NodeTerm::kMf) = {sinI * sinI / 0.1578, -2.0 * xi};
  Term(terms, NodeTerm::kMm) = {(2.0 / 3.0 - sinI * sinI) / 0.5021, 0.0};

  // M1: O1's factor times (2.310 + 1.435 cos 2P)^(1/2); phase xi - nu + Q with
  // tan Q = 0.483 tan P, Q in the half turn of P.
  const double q = std::atan2(0.483 * std::sin(P), std::cos(P)) / kRadians;
  Term(terms, NodeTerm::kM1) = {
      Term(terms, NodeTerm::kO1).factor * std::sqrt(2.310 + 1.435 * std::cos(2.0 * P)),
      xi - orbit.nu + q};

  // L2: M2's factor divided by Ra, phase that of M2 less R.
  const double inverseRa =
      std::sqrt(1.0 - 12.0 * tanHalf2 * std::cos(2.0 * P) + 36.0 * tanHalf2 * tanHalf2);
  const double r = std::atan2(std::sin(2.0 * P), 1.0 / (6.0 * tanHalf2) - std::cos(2.0 * P));
  Term(terms, NodeTerm::kL2) = {Term(terms, NodeTerm::kM2).factor * inverseRa,
                                Term(terms, NodeTerm::kM2).phase - r / kRadians};
  return terms;
}

}  // namespace solunex::tides
