// The form in which reader children send stations: what is sent comes back equal, and
// every malformed variant is refused with a problem and no stations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "harmonics/station_wire.h"

namespace solunex::harmonics {
namespace {

// The reference station comes first because the spoiling test below works out its byte offsets
// from stations[0]. It has no subordinate offsets, while the second station has them, so both
// forms are encoded.
std::vector<Station> SampleStations() {
  Station reference;
  reference.name = "Harbor, Main St";
  reference.noaaId = "8440000";
  reference.latitude = 42.35;
  reference.longitude = -71.05;
  reference.zone = "America/New_York";
  reference.datum = "Mean Lower Low Water";
  reference.units = "feet";
  reference.datumOffset = 5.21;
  reference.constituents = {{"M2", 28.9841042, 4.59, 109.4}, {"K1", 15.0410686, 0.45, 200.0}};
  Station subordinate;
  subordinate.name = "Inner Cove";
  subordinate.kind = StationKind::kSubordinate;
  // Latitude -90 and longitude 180 lie exactly on the limits, so the round trip also shows that
  // the limits themselves are accepted.
  subordinate.latitude = -90.0;
  subordinate.longitude = 180.0;
  subordinate.offsets = SubordinateOffsets{0, 12.0, -8.0, 0.3, -0.1, 1.05, 0.97};
  Station current;
  current.name = "Channel current";
  current.kind = StationKind::kCurrent;
  current.units = "knots";
  return {reference, subordinate, current};
}

// An empty list must survive too: with no stations sent and 0 asked for, decoding reports no
// problem.
TEST(StationWire, SentStationsComeBackEqual) {
  const std::vector<Station> stations = SampleStations();
  const DecodedStations decoded = DecodeStations(EncodeStations(stations), stations.size());
  EXPECT_EQ(decoded.problem, "");
  EXPECT_EQ(decoded.stations, stations);
  EXPECT_EQ(DecodeStations(EncodeStations({}), 0).problem, "");
}

// Bytes cut short anywhere, or with more after the end, or counted otherwise.
TEST(StationWire, RefusesCutExtendedOrMiscountedData) {
  const std::vector<Station> stations = SampleStations();
  const std::string bytes = EncodeStations(stations);
  // Length 0 covers empty input, and the loop stops one byte short of the whole, which is the only
  // length that may decode.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const DecodedStations decoded = DecodeStations(bytes.substr(0, length), stations.size());
    EXPECT_NE(decoded.problem, "") << length;
    EXPECT_TRUE(decoded.stations.empty()) << length;
  }
  // Adding the char appends one zero byte; a "\0" string literal would append nothing, as it reads
  // as empty.
  EXPECT_EQ(DecodeStations(bytes + '\0', stations.size()).problem, "bytes follow the last station");
  EXPECT_EQ(DecodeStations(bytes, stations.size() - 1).problem,
            "3 stations where 2 were asked for");
}

// One field of the first station spoiled in the bytes.
TEST(StationWire, RefusesValuesOutsideTheirLimits) {
  const std::vector<Station> stations = SampleStations();
  // Four bytes precede the first station's kind, which takes one byte. Five texts follow, each a
  // four-byte length and then its characters: here 15, 7, 16, 20 and 4 characters, so latitude
  // starts at 5 + 20 + 62 = 87.
  const std::size_t kindAt = 4;
  const std::size_t nameLengthAt = kindAt + 1;
  std::size_t latitudeAt = nameLengthAt;
  for (const std::string* text : {&stations[0].name, &stations[0].noaaId, &stations[0].zone,
                                  &stations[0].datum, &stations[0].units})
    latitudeAt += 4 + text->size();
  // Three doubles put the flag at 87 + 24 = 111. The first station has no offsets, so the
  // constituent count follows directly at 112.
  const std::size_t offsetsFlagAt = latitudeAt + 3 * sizeof(double);
  const std::size_t constituentCountAt = offsetsFlagAt + 1;
  struct Case {
    std::size_t at;
    std::string bytes;
    const char* problem;
  };
  // These copy the value's bytes as they lie in memory, so the patches are in the machine's own
  // byte order.
  auto u32 = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
  auto f64 = [](double value) { return std::string(reinterpret_cast<char*>(&value), 8); };
  // Each value is just past a limit or of a forbidden sort: 257 bytes against 256 allowed, 90.5
  // degrees against 90. A flag of 1 is refused because this station is a reference one.
  const Case cases[] = {
      {kindAt, std::string(1, '\3'), "a station kind is unknown"},
      {nameLengthAt, u32(257), "a text is longer than 256 bytes"},
      {latitudeAt, f64(90.5), "a station lies outside the globe"},
      {latitudeAt + 8, f64(-180.5), "a station lies outside the globe"},
      {latitudeAt, f64(std::numeric_limits<double>::quiet_NaN()), "a number is not finite"},
      {latitudeAt + 16, f64(std::numeric_limits<double>::infinity()), "a number is not finite"},
      {offsetsFlagAt, std::string(1, '\1'), "a station's offsets do not match its kind"},
      {offsetsFlagAt, std::string(1, '\2'), "a station's offsets do not match its kind"},
      {constituentCountAt, u32(256), "a station has too many constituents"},
  };
  const std::string bytes = EncodeStations(stations);
  for (const Case& c : cases) {
    std::string spoiled = bytes;
    // The replacement is as long as what it overwrites, so every later field keeps its place and
    // only the chosen one is wrong.
    spoiled.replace(c.at, c.bytes.size(), c.bytes);
    const DecodedStations decoded = DecodeStations(spoiled, stations.size());
    EXPECT_EQ(decoded.problem, c.problem) << c.at;
    EXPECT_TRUE(decoded.stations.empty());
  }
}

}  // namespace
}  // namespace solunex::harmonics
