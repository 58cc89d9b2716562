// The year arguments against their definitions, the 1994 table and a published table
// of node factors and equilibrium arguments (year_arguments_reference.txt, made by
// tools/tides/year_arguments_reference.c).
#include "tides/year_arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "tide_charts.h"
#include "tides/astronomical_arguments.h"
#include "tides/constituents.h"

namespace solunex::tides {
namespace {

// Signed difference of two angles in degrees, in [-180, 180).
double AngleDifference(double a, double b) {
  return std::remainder(a - b, 360.0);
}

// The largest differences over a set of constituents, and where they are.
struct Worst {
  double factor = 0.0;
  std::string factorAt;
  double argument = 0.0;
  std::string argumentAt;

  void Add(const std::string& where, double factorDifference, double argumentDifference) {
    if (std::fabs(factorDifference) > factor) {
      factor = std::fabs(factorDifference);
      factorAt = where;
    }
    if (std::fabs(argumentDifference) > argument) {
      argument = std::fabs(argumentDifference);
      argumentAt = where;
    }
  }
  void Print(const char* what) const {
    std::printf("%s: node factor within %.4f (%s), V0+u within %.3f degrees (%s)\n", what, factor,
                factorAt.c_str(), argument, argumentAt.c_str());
  }
};

TEST(ArgumentRecipes, AdvanceAtTheTableSpeeds) {
  // Degrees per hour of T, s, h, p and p1.
  constexpr double kRates[5] = {15.0, 0.5490165, 0.0410686, 0.0046418, 0.0000020};
  for (int j = 0; j < core::kConstituentCount; ++j) {
    const ArgumentRecipe& recipe = ArgumentRecipes[j];
    EXPECT_STREQ(recipe.name, ConstituentTable[j].name);
    // M1's perigee term is carried by its phase correction, not by V0.
    const double perigee = std::string(recipe.name) == "M1" ? kRates[3] : 0.0;
    double speed = perigee;
    for (int k = 0; k < 5; ++k) speed += recipe.multiples[k] * kRates[k];
    EXPECT_NEAR(speed * 8192.0 / 360.0, ConstituentTable[j].speed, 2e-3) << recipe.name;
  }
}

// Expected angles from the geometry itself: the orbit's pole turned from the ecliptic's
// by i about the node, the intersection with the equator the cross product of the poles.
TEST(OrbitAnglesOf, FollowsTheNodeAroundItsCycle) {
  struct Case {
    double node;
    double inclination;
    double xi;
    double nu;
  };
  // I is omega + i with the node at the vernal equinox, omega - i opposite it.
  const Case cases[] = {
      {0.0, 28.597, 0.0, 0.0},        {180.0, 18.307, 0.0, 0.0},
      {360.0, 28.597, 0.0, 0.0},      {40.0, 27.581, 6.460, 7.152},
      {90.0, 23.979, 11.679, 12.748}, {270.0, 23.979, -11.679, -12.748},
  };
  for (const Case& c : cases) {
    const OrbitAngles angles = OrbitAnglesOf(c.node, 100.0);
    EXPECT_NEAR(angles.inclination, c.inclination, 0.001) << c.node;
    EXPECT_NEAR(angles.xi, c.xi, 0.001) << c.node;
    EXPECT_NEAR(angles.nu, c.nu, 0.001) << c.node;
    EXPECT_NEAR(angles.perigeeFromIntersection, 100.0 - c.xi, 0.001) << c.node;
  }
}

TEST(DynamicalTimeLead, InterpolatesBetweenDecadesAndHoldsTheEnds) {
  EXPECT_DOUBLE_EQ(DynamicalTimeLead(1900.0), -2.8);
  EXPECT_DOUBLE_EQ(DynamicalTimeLead(2000.0), 63.9);
  EXPECT_NEAR(DynamicalTimeLead(1995.0), (56.9 + 63.9) / 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(DynamicalTimeLead(1850.0), -2.8);
  EXPECT_DOUBLE_EQ(DynamicalTimeLead(2150.0), 202.7);
}

// The mean elements of the modern lunar and solar theory at J2000.0 (Meeus, Astronomical
// Algorithms, 2nd ed., chapters 22, 25 and 47): the older series agree within 0.01
// degree a century after their epoch.
TEST(MeanLongitudesAt, AgreeWithTheModernElementsAtJ2000) {
  const double j2000 = 36525.0 - DynamicalTimeLead(2000.0) / 86400.0;
  const MeanLongitudes at = MeanLongitudesAt(j2000);
  EXPECT_NEAR(at.moon, 218.3164477, 0.01);
  EXPECT_NEAR(at.sun, 280.46646, 0.01);
  EXPECT_NEAR(at.lunarPerigee, 83.3532465, 0.01);
  EXPECT_NEAR(at.lunarNode, 125.0445479, 0.01);
  EXPECT_NEAR(at.solarPerigee, 282.93735, 0.01);
}

// The table holds factors to 0.001 and arguments to 0.1 degree; the computed 1994
// values lie within that rounding and the published values' spread (OO1's factor, the
// most sensitive, differs by 0.0013).
TEST(ComputeYearArguments, Reproduce1994Table) {
  const YearArguments computed = ComputeYearArguments(kConstituentTableYear);
  Worst worst;
  for (int j = 0; j < core::kConstituentCount; ++j) {
    const Constituent& row = ConstituentTable[j];
    const double factor = computed[j].nodeFactor - row.nodeFactor / 1000.0;
    const double argument =
        AngleDifference(computed[j].equilibriumArgument, row.equilibriumArgument / 10.0);
    EXPECT_LE(std::fabs(factor), 0.002) << row.name;
    EXPECT_LE(std::fabs(argument), 0.1) << row.name;
    worst.Add(row.name, factor, argument);
  }
  worst.Print("computed 1994 against the table");
}

struct ReferenceRow {
  double nodeFactor;
  double argument;
};

std::map<std::pair<int, std::string>, ReferenceRow> ReadReference() {
  std::map<std::pair<int, std::string>, ReferenceRow> rows;
  for (const std::string& line : testing::DataLines("tides/year_arguments_reference.txt")) {
    std::istringstream fields(line);
    int year = 0;
    std::string name;
    ReferenceRow row{};
    if (fields >> year >> name >> row.nodeFactor >> row.argument) rows[{year, name}] = row;
  }
  return rows;
}

TEST(ComputeYearArguments, AgreeWithThePublishedTable) {
  const auto reference = ReadReference();
  ASSERT_EQ(reference.size(), 10u * core::kConstituentCount)
      << "tides/year_arguments_reference.txt not read";
  std::map<int, YearArguments> computed;
  Worst worst;
  for (const auto& [key, row] : reference) {
    const auto& [year, name] = key;
    if (!computed.count(year)) computed[year] = ComputeYearArguments(year);
    int j = 0;
    while (j < core::kConstituentCount && name != ConstituentTable[j].name) ++j;
    ASSERT_LT(j, core::kConstituentCount) << name;
    const double factor = computed[year][j].nodeFactor - row.nodeFactor;
    const double argument = AngleDifference(computed[year][j].equilibriumArgument, row.argument);
    const std::string where = name + " " + std::to_string(year);
    EXPECT_LE(std::fabs(factor), 0.002) << where;
    EXPECT_LE(std::fabs(argument), 0.2) << where;
    worst.Add(where, factor, argument);
  }
  worst.Print("computed against the published table");
}

TEST(PredictionArguments, Takes1994FromTheTableAndRoundsOtherYears) {
  const YearTableArguments table = PredictionArguments(kConstituentTableYear);
  for (int j = 0; j < core::kConstituentCount; ++j) {
    EXPECT_EQ(table[j].nodeFactor, ConstituentTable[j].nodeFactor) << ConstituentTable[j].name;
    EXPECT_EQ(table[j].equilibriumArgument, ConstituentTable[j].equilibriumArgument)
        << ConstituentTable[j].name;
  }
  for (int year : {core::kFirstPredictionYear, 2026, core::kLastPredictionYear}) {
    const YearArguments computed = ComputeYearArguments(year);
    const YearTableArguments rounded = PredictionArguments(year);
    for (int j = 0; j < core::kConstituentCount; ++j) {
      EXPECT_NEAR(rounded[j].nodeFactor, computed[j].nodeFactor * 1000.0, 0.5);
      EXPECT_GE(rounded[j].equilibriumArgument, 0);
      EXPECT_LT(rounded[j].equilibriumArgument, 3600);
      EXPECT_LE(std::fabs(AngleDifference(rounded[j].equilibriumArgument / 10.0,
                                          computed[j].equilibriumArgument)),
                0.05)
          << ConstituentTable[j].name << " " << year;
    }
  }
}

}  // namespace
}  // namespace solunex::tides
