#include "tides/astronomical_arguments.h"

#include <array>
#include <cassert>
#include <cmath>

namespace solunex::tides {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = kPi / 180.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kSecondsPerDay = 86400.0;
// 1900 January 0.5 in years, for the year of a day count.
constexpr double kEpochYear = 1900.0 - 0.5 / 365.25;

constexpr double kObliquity = 23.452 * kRadians;
constexpr double kLunarInclination = 5.145 * kRadians;

// Dynamical less universal time in seconds at 1900, 1910, ..., 2100 (the polynomial
// expressions of Espenak and Meeus evaluated there).
constexpr double kFirstLeadYear = 1900.0;
constexpr double kLeadStepYears = 10.0;
constexpr std::array<double, 21> kLeadSeconds = {-2.8, 10.4, 21.2,  24.1,  24.4,  29.1,  33.1,
                                                 40.2, 50.5, 56.9,  63.9,  66.7,  71.6,  77.6,
                                                 84.7, 93.0, 113.7, 135.0, 156.9, 179.5, 202.7};

double Wrap360(double degrees) {
  const double wrapped = std::fmod(degrees, 360.0);
  return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

// c0 + c1 t + c2 t^2 + c3 t^3.
double Cubic(double t, double c0, double c1, double c2, double c3) {
  return c0 + t * (c1 + t * (c2 + t * c3));
}

}  // namespace

double DynamicalTimeLead(double year) {
  const double position = (year - kFirstLeadYear) / kLeadStepYears;
  const int last = static_cast<int>(kLeadSeconds.size()) - 1;
  if (position <= 0.0) return kLeadSeconds.front();
  if (position >= last) return kLeadSeconds.back();
  const int below = static_cast<int>(position);
  assert(below >= 0 && below < last);
  const double fraction = position - below;
  return kLeadSeconds[below] + fraction * (kLeadSeconds[below + 1] - kLeadSeconds[below]);
}

MeanLongitudes MeanLongitudesAt(double daysFrom1900) {
  const double year = kEpochYear + daysFrom1900 / 365.25;
  const double t = (daysFrom1900 + DynamicalTimeLead(year) / kSecondsPerDay) / kDaysPerCentury;
  MeanLongitudes longitudes;
  longitudes.moon = Wrap360(Cubic(t, 270.434164, 481267.8831, -0.001133, 0.0000019));
  longitudes.sun = Wrap360(Cubic(t, 279.696678, 36000.768925, 0.000303, 0.0));
  longitudes.lunarPerigee = Wrap360(Cubic(t, 334.329556, 4069.034033, -0.010325, -0.0000125));
  longitudes.lunarNode = Wrap360(Cubic(t, 259.183275, -1934.142008, 0.002078, 0.0000022));
  longitudes.solarPerigee = Wrap360(Cubic(t, 281.220833, 1.719175, 0.000453, 0.000003));
  return longitudes;
}

OrbitAngles OrbitAnglesOf(double lunarNode, double lunarPerigee) {
  const double node = Wrap360(lunarNode) * kRadians;
  const double w = kObliquity;
  const double i = kLunarInclination;
  const double inclination =
      std::acos(std::cos(w) * std::cos(i) - std::sin(w) * std::sin(i) * std::cos(node));
  // The half-angle relations of the spherical triangle of equator, ecliptic and orbit:
  // tan((N - xi + nu) / 2) and tan((N - xi - nu) / 2) as multiples of tan(N / 2), each
  // taken in the half turn of N / 2 so that xi and nu stay small.
  const double half = node / 2.0;
  const double sum = std::atan2(std::cos((w - i) / 2.0) / std::cos((w + i) / 2.0) * std::sin(half),
                                std::cos(half));
  const double difference = std::atan2(
      std::sin((w - i) / 2.0) / std::sin((w + i) / 2.0) * std::sin(half), std::cos(half));
  const double xi = node - (sum + difference);
  const double nu = sum - difference;
  const double sin2I = std::sin(2.0 * inclination);
  const double sinI2 = std::sin(inclination) * std::sin(inclination);

  OrbitAngles angles;
  angles.inclination = inclination / kRadians;
  angles.xi = xi / kRadians;
  angles.nu = nu / kRadians;
  angles.nuPrime = std::atan2(sin2I * std::sin(nu), sin2I * std::cos(nu) + 0.3347) / kRadians;
  angles.twoNuSecond =
      std::atan2(sinI2 * std::sin(2.0 * nu), sinI2 * std::cos(2.0 * nu) + 0.0727) / kRadians;
  angles.perigeeFromIntersection = Wrap360(lunarPerigee - angles.xi);
  return angles;
}

}  // namespace solunex::tides
