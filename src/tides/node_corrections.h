// The node factors f and phase corrections u of the lunar constituents whose
// corrections the others are built from, for one state of the Moon's orbit.
#pragma once

#include <array>

#include "tides/astronomical_arguments.h"

namespace solunex::tides {

// Constituents of their own node correction; every other correction is a product of
// their factors and a sum of their phase corrections.
enum class NodeTerm { kM2, kO1, kK1, kK2, kJ1, kOO1, kMf, kMm, kM1, kL2 };
constexpr int kNodeTermCount = 10;

struct NodeCorrection {
  double factor = 1.0;  // f, about 1 (0.6 to 2.3 over the node's cycle)
  double phase = 0.0;   // u, degrees, within (-210, 210), not reduced to a turn
};

// The correction of every node term, indexed by NodeTerm. M1 and L2 also depend on the
// perigee (through P); M1 uses the constant-coefficient form of its factor and phase.
std::array<NodeCorrection, kNodeTermCount> NodeCorrectionsOf(const OrbitAngles& orbit);

}  // namespace solunex::tides
