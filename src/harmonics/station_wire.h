// The stations a reader child sends its parent: a length-prefixed binary form of our own.
// Little-endian as the machine writes it (both ends are the same program): a u32 count,
// then per station a u8 kind, the texts name, NOAA id, zone, datum and units (each a u32
// length and its bytes), the doubles latitude, longitude and datum offset, a u8 1 and
// the offsets (i32 reference, six doubles) or a u8 0, and a u32 count of constituents,
// each a text and three doubles.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "harmonics/station_database.h"

namespace solunex::harmonics {

// The longest text and the most constituents a station of the database can have.
inline constexpr std::size_t kLongestStationText = 256;
inline constexpr std::size_t kMostConstituents = 255;

std::string EncodeStations(const std::vector<Station>& stations);

struct DecodedStations {
  std::vector<Station> stations;
  std::string problem;  // empty when well formed, else one line
};

// The stations of bytes made by EncodeStations. A problem (and no stations) when the
// count differs from expectedCount, a text is longer than kLongestStationText, there are
// more than kMostConstituents constituents, a kind is unknown, offsets come with any
// kind but kSubordinate or are missing from one, a number is not finite, a latitude is
// outside [-90, 90] or a longitude outside [-180, 180], or the bytes end early or go on
// past the last station.
DecodedStations DecodeStations(std::string_view bytes, std::size_t expectedCount);

}  // namespace solunex::harmonics
