// The node factors and equilibrium arguments of the 37 constituents for a year, in the
// convention of the constituent table: the equilibrium argument V0 at 0h UT of
// 1 January, the phase correction u and the node factor f at the middle of the year
// (1 January 0h UT plus half the year's days). With the epochs of a harmonic constants
// table, referred to the local standard time of its area, they give the tide at t
// hours after 1 January 00:00 local standard time.
#pragma once

#include <array>
#include <cstdint>

#include "core/location_database.h"
#include "core/year_tables.h"
#include "tides/constituents.h"
#include "tides/node_corrections.h"

namespace solunex::tides {

// How a constituent's argument is built: V0 from the hour angle T of the mean Sun
// (180 degrees at 0h UT) and the mean longitudes s, h, p and p1, plus quarter turns;
// f and u from at most two node terms raised to a power (f takes the power's absolute
// value, u the power itself: S2 - M2 has M2's factor and the opposite phase).
struct NodePower {
  NodeTerm term = NodeTerm::kM2;
  double power = 0.0;  // 0 for an unused slot
};

struct ArgumentRecipe {
  char name[kConstituentNameSize];       // as in ConstituentTable
  std::array<std::int8_t, 5> multiples;  // of T, s, h, p, p1
  std::int8_t quarterTurns;              // plus this many times 90 degrees
  std::array<NodePower, 2> node;
};

// In ConstituentTable order.
extern const std::array<ArgumentRecipe, core::kConstituentCount> ArgumentRecipes;

struct ConstituentArguments {
  double nodeFactor = 1.0;           // f
  double equilibriumArgument = 0.0;  // V0 + u, degrees in [0, 360)
};
using YearArguments = std::array<ConstituentArguments, core::kConstituentCount>;

// The year's arguments from the astronomical formulas, in ConstituentTable order;
// year from core::kFirstPredictionYear to core::kLastPredictionYear.
YearArguments ComputeYearArguments(int year);

// The arguments in the constituent table's units: factor x 1000, V0 + u in tenths of a
// degree 0 to 3599.
struct TableArguments {
  std::int16_t nodeFactor;
  std::int16_t equilibriumArgument;
};
using YearTableArguments = std::array<TableArguments, core::kConstituentCount>;

// What the tide model predicts a year with: for the constituent table's own year the
// table as it stands, for every other year of the prediction range
// ComputeYearArguments rounded to the table's units.
YearTableArguments PredictionArguments(int year);

}  // namespace solunex::tides
