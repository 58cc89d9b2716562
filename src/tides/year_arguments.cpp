/*
 * Turns a year into an amplitude factor and a starting phase for each constituent, by copying the
 * stored table or by evaluating astronomical formulas. ComputeYearArguments takes mean longitudes
 * at two instants, passes the mid-year ones through the node corrections and combines the results
 * by the rows of ArgumentRecipes. PredictionArguments picks the source and rounds computed values
 * to integers. One index runs through recipes, results and stored table, so their orders must
 * agree.
 */
#include "tides/year_arguments.h"

#include <cassert>
#include <cmath>

#include "core/year_tables.h"
#include "tides/astronomical_arguments.h"
#include "tides/constituents.h"

namespace solunex::tides {
namespace {

using enum NodeTerm;

// 1970-01-01 0h UT in days from 1900 January 0.5.
constexpr double kUnixEpochFrom1900 = 25567.5;
// The mean Sun crosses the meridian at noon, half a turn from midnight: S1 therefore starts at 180
// degrees, and S2 at 2 x 180 = 360, which folds to 0.
constexpr double kHourAngleAtMidnight = 180.0;

}  // namespace

// Rows are matched by position and never by name, so a moved row would give its constituent
// another one's arguments.
const std::array<ArgumentRecipe, core::kConstituentCount> ArgumentRecipes = {{
    // name, multiples of T s h p p1, quarter turns, node terms
    {"M2", {2, -2, 2, 0, 0}, 0, {{{kM2, 1}}}},
    {"S2", {2, 0, 0, 0, 0}, 0, {}},
    {"N2", {2, -3, 2, 1, 0}, 0, {{{kM2, 1}}}},
    {"K1", {1, 0, 1, 0, 0}, -1, {{{kK1, 1}}}},
    {"M4", {4, -4, 4, 0, 0}, 0, {{{kM2, 2}}}},
    {"O1", {1, -2, 1, 0, 0}, 1, {{{kO1, 1}}}},
    {"M6", {6, -6, 6, 0, 0}, 0, {{{kM2, 3}}}},
    {"MK3", {3, -2, 3, 0, 0}, -1, {{{kM2, 1}, {kK1, 1}}}},
    {"S4", {4, 0, 0, 0, 0}, 0, {}},
    {"MN4", {4, -5, 4, 1, 0}, 0, {{{kM2, 2}}}},
    {"NU2", {2, -3, 4, -1, 0}, 0, {{{kM2, 1}}}},
    {"S6", {6, 0, 0, 0, 0}, 0, {}},
    {"MU2", {2, -4, 4, 0, 0}, 0, {{{kM2, 1}}}},
    {"2N2", {2, -4, 2, 2, 0}, 0, {{{kM2, 1}}}},
    {"OO1", {1, 2, 1, 0, 0}, -1, {{{kOO1, 1}}}},
    {"LAM2", {2, -1, 0, 1, 0}, 2, {{{kM2, 1}}}},
    {"S1", {1, 0, 0, 0, 0}, 0, {}},
    // M1's perigee term rides in its phase correction Q, so V0 leaves p out.
    {"M1", {1, -1, 1, 0, 0}, -1, {{{kM1, 1}}}},
    {"J1", {1, 1, 1, -1, 0}, -1, {{{kJ1, 1}}}},
    {"MM", {0, 1, 0, -1, 0}, 0, {{{kMm, 1}}}},
    {"SSA", {0, 0, 2, 0, 0}, 0, {}},
    {"SA", {0, 0, 1, 0, 0}, 0, {}},
    {"MSF", {0, 2, -2, 0, 0}, 0, {{{kM2, -1}}}},
    {"MF", {0, 2, 0, 0, 0}, 0, {{{kMf, 1}}}},
    {"RHO", {1, -3, 3, -1, 0}, 1, {{{kO1, 1}}}},
    {"Q1", {1, -3, 1, 1, 0}, 1, {{{kO1, 1}}}},
    {"T2", {2, 0, -1, 0, 1}, 0, {}},
    {"R2", {2, 0, 1, 0, -1}, 2, {}},
    {"2Q1", {1, -4, 1, 2, 0}, 1, {{{kO1, 1}}}},
    {"P1", {1, 0, -1, 0, 0}, 1, {}},
    {"2SM2", {2, 2, -2, 0, 0}, 0, {{{kM2, -1}}}},
    {"M3", {3, -3, 3, 0, 0}, 0, {{{kM2, 1.5}}}},
    {"L2", {2, -1, 2, -1, 0}, 2, {{{kL2, 1}}}},
    {"2MK3", {3, -4, 3, 0, 0}, 1, {{{kM2, 2}, {kK1, -1}}}},
    {"K2", {2, 0, 2, 0, 0}, 0, {{{kK2, 1}}}},
    {"M8", {8, -8, 8, 0, 0}, 0, {{{kM2, 4}}}},
    {"MS4", {4, -2, 2, 0, 0}, 0, {{{kM2, 1}}}},
}};

YearArguments ComputeYearArguments(int year) {
  assert(year >= core::kFirstPredictionYear && year <= core::kLastPredictionYear);
  const double start = static_cast<double>(core::DaysFromCivil(year, 0, 1)) + kUnixEpochFrom1900;
  // Dividing by 2.0 keeps the half day of a common year: 182.5 days, against 183 in a leap year.
  const double middle = start + (365 + core::LeapYear(year)) / 2.0;
  const MeanLongitudes atStart = MeanLongitudesAt(start);
  const MeanLongitudes atMiddle = MeanLongitudesAt(middle);
  // The node takes about 18.6 years to go round, so its mid-year state serves the whole year,
  // while V0 needs the longitudes at the exact start.
  const std::array<NodeCorrection, kNodeTermCount> node =
      NodeCorrectionsOf(OrbitAnglesOf(atMiddle.lunarNode, atMiddle.lunarPerigee));
  const std::array<double, 5> angles = {kHourAngleAtMidnight, atStart.moon, atStart.sun,
                                        atStart.lunarPerigee, atStart.solarPerigee};

  YearArguments arguments;
  for (int j = 0; j < core::kConstituentCount; ++j) {
    const ArgumentRecipe& recipe = ArgumentRecipes[j];
    double argument = 90.0 * recipe.quarterTurns;
    for (std::size_t k = 0; k < angles.size(); ++k) argument += recipe.multiples[k] * angles[k];
    double factor = 1.0;
    for (const NodePower& slot : recipe.node) {
      // An unused slot still names M2 by default; only its zero power marks it as empty.
      if (slot.power == 0.0) continue;
      const NodeCorrection& term = node[static_cast<int>(slot.term)];
      // For 2MK3, with powers 2 and -1, the factor is M2's squared times K1's, while the phase
      // adds twice M2's and subtracts K1's.
      factor *= std::pow(term.factor, std::fabs(slot.power));
      argument += slot.power * term.phase;
    }
    // fmod keeps the sign of its argument, so -400 becomes -40 and then 320.
    argument = std::fmod(argument, 360.0);
    if (argument < 0.0) argument += 360.0;
    arguments[j] = {factor, argument};
  }
  return arguments;
}

YearTableArguments PredictionArguments(int year) {
  YearTableArguments table;
  if (year == kConstituentTableYear) {
    for (int j = 0; j < core::kConstituentCount; ++j)
      table[j] = {ConstituentTable[j].nodeFactor, ConstituentTable[j].equilibriumArgument};
    return table;
  }
  const YearArguments computed = ComputeYearArguments(year);
  for (int j = 0; j < core::kConstituentCount; ++j) {
    const long factor = std::lround(computed[j].nodeFactor * 1000.0);
    // The remainder is taken after rounding, because 359.97 degrees rounds to 3600 tenths and has
    // to become 0.
    const long tenths = std::lround(computed[j].equilibriumArgument * 10.0) % 3600;
    table[j] = {static_cast<std::int16_t>(factor), static_cast<std::int16_t>(tenths)};
  }
  return table;
}

}  // namespace solunex::tides
