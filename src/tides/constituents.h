// The 37 tidal constituents in the order of every harmonic constants table, with the
// node factors and equilibrium arguments of the year 1994.
#pragma once

#include <array>
#include <cstdint>

#include "core/location_database.h"

namespace solunex::tides {

// The year whose node factors and equilibrium arguments the table holds.
constexpr int kConstituentTableYear = 1994;

// The longest constituent name and its terminator.
constexpr int kConstituentNameSize = 5;

// Names are held in the rows, not pointed to, so the table is constant data with no
// relocations.
struct Constituent {
  char name[kConstituentNameSize];   // "M2", "2SM2"
  float speed;                       // angle units (1/8192 turn) per hour
  std::int16_t nodeFactor;           // factor x 1000
  std::int16_t equilibriumArgument;  // V0 + u, tenths of a degree, 0 to 3599
};

extern const std::array<Constituent, core::kConstituentCount> ConstituentTable;

}  // namespace solunex::tides
