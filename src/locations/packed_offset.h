// Moving a packed degrees-minutes coordinate (41 deg 53' is 4153) by minutes of arc,
// and the miles conversion of the special places editor: a place given as miles north
// or south and east or west of a reference place.
#pragma once

#include <cstdint>

namespace solunex::locations {

// Latitudes grow northward and longitudes westward.
constexpr int kNorth = +1;
constexpr int kSouth = -1;
constexpr int kWest = +1;
constexpr int kEast = -1;

constexpr double kArcMinutesPerMile = 0.86887;

// The value moved by the minutes (rounded to whole minutes) in the direction (+1 or
// -1), carrying and borrowing across whole degrees.
std::int16_t OffsetPacked(int value, int direction, double minutes);

// The minutes of arc that a distance in miles makes along a meridian, and along the
// parallel of a packed latitude.
double LatitudeMinutes(int miles);
double LongitudeMinutes(int miles, int packedLatitude);

// Whether a packed position lies within the state's bounds (edges included).
bool InsideStateBounds(int latitude, int longitude);

}  // namespace solunex::locations
