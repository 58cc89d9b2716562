// Shared test inputs: the places and instants the astronomy tests use, and readers for
// the reference tables made by tools/astronomy/make_reference.js.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/selection.h"

namespace solunex::astronomy::testing {

// A Selection at a packed position on a date of 1994 (month 1..12), Eastern time.
core::Selection PlaceOn(std::int16_t latitude, std::int16_t longitude, int month, int day);
core::Selection HartfordOn(int month, int day);
core::Selection NewLondonOn(int month, int day);

// What the chart passes: 16:00 local standard time (zone hours west) of the day before
// the selected date of 1994 (month 1..12), in seconds since 1970 UTC.
std::int64_t ChartInstant(int month, int day, int zoneHoursWest = 5);

// The day number of a UT instant of 1994 (month 1..12).
double Ut1994(int month, int day, int hour, int minute);

// a - b for two angles in degrees, in (-180, 180].
double AngleDifference(double a, double b);

// Hours and minutes as decimal hours.
constexpr double Clock(int hours, int minutes) {
  return hours + minutes / 60.0;
}

struct RiseSetReference {
  std::string place;
  int month = 1;
  int day = 1;
  int zone = 5;
  // Local clock hours, none where the body has no such event that day.
  std::optional<double> sunrise, sunset, moonrise, moonset;
};

struct PositionReference {
  double dayNumber = 0.0;
  std::string utc;
  double sunLongitude = 0.0, sunRa = 0.0, sunDec = 0.0;                // degrees, hours, degrees
  double moonLongitude = 0.0, moonLatitude = 0.0, moonParallax = 0.0;  // degrees
  double moonRa = 0.0, moonDec = 0.0;                                  // hours, degrees
  double gst = 0.0;                                                    // hours
};

// Rows of the tables in the tests folder; empty when the file cannot be read.
std::vector<RiseSetReference> LoadRiseSetReference();
std::vector<PositionReference> LoadPositionReference();

}  // namespace solunex::astronomy::testing
