#include "locations/packed_offset.h"

#include <gtest/gtest.h>

namespace solunex::locations {
namespace {

TEST(PackedOffset, MovesByWholeMinutesAcrossDegrees) {
  const struct {
    int value;
    int direction;
    double minutes;
    int expected;
  } cases[] = {
      {4123, kNorth, 8.6887, 4132},   // rounded to 9
      {4123, kNorth, 8.4999, 4131},   // rounded to 8
      {4155, kNorth, 9.0, 4204},      // carries into the next degree
      {4110, kSouth, 17.3774, 4053},  // borrows a degree
      {4123, kSouth, 130.33, 3913},   // two whole degrees, then 10 minutes
      {4100, kSouth, 0.4, 4100},     {4100, kSouth, 0.5, 4059},  {7205, kWest, 5.8035, 7211},
      {7159, kWest, 1.0, 7200},      {7200, kEast, 60.0, 7100},  // exactly one degree
      {7230, kEast, 89.6, 7100},     {4159, kNorth, 60.0, 4259},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OffsetPacked(c.value, c.direction, c.minutes), c.expected)
        << c.value << " " << c.direction << " " << c.minutes;
}

TEST(PackedOffset, MilesNorthAndWestOfAPlace) {
  // 10 miles north and 5 miles west of 41 deg 23' N, 72 deg 05' W.
  EXPECT_NEAR(LatitudeMinutes(10), 8.6887, 1e-9);
  const int latitude = OffsetPacked(4123, kNorth, LatitudeMinutes(10));
  EXPECT_EQ(latitude, 4132);
  // The parallel of 41 deg 32' (41.5333 deg) is shorter than a meridian.
  EXPECT_NEAR(LongitudeMinutes(5, latitude), 5.8035, 5e-5);
  EXPECT_EQ(OffsetPacked(7205, kWest, LongitudeMinutes(5, latitude)), 7211);
  EXPECT_EQ(LongitudeMinutes(0, latitude), 0.0);
}

TEST(PackedOffset, StateBoundsIncludeTheirEdges) {
  const struct {
    int latitude;
    int longitude;
    bool inside;
  } cases[] = {
      {4100, 7100, true},  {4300, 7400, true},  {4053, 7205, false}, {3913, 7205, false},
      {4330, 7230, false}, {4130, 7401, false}, {4130, 7059, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InsideStateBounds(c.latitude, c.longitude), c.inside)
        << c.latitude << " " << c.longitude;
}

}  // namespace
}  // namespace solunex::locations
