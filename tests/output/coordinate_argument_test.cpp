/*
 * Checks that CoordinateOfArgument turns a typed latitude or longitude into signed decimal
 * degrees, and that it refuses other texts with a reason. Both tests walk a table of texts, each
 * paired with the axis it is read for. An accepted text must give a value and leave the error
 * empty; a refused one must give no value and an error that begins as its row says.
 */
#include "output/coordinate_argument.h"

#include <gtest/gtest.h>

#include <string>

namespace solunex::output {
namespace {

constexpr CoordinateAxis kLat = CoordinateAxis::kLatitude;
constexpr CoordinateAxis kLon = CoordinateAxis::kLongitude;

TEST(CoordinateArgument, ReadsDecimalDegreesAndDegreesMinutesSeconds) {
  struct Case {
    const char* text;
    CoordinateAxis axis;
    double degrees;
  };
  // A sign or a letter may give the side, and with neither the value is positive. The minus of
  // "-41 21" covers the minutes too: -(41 + 21/60) is -41.35, not -40.65. The limits themselves,
  // 90 and 180, are accepted.
  const Case cases[] = {
      {"41.3554", kLat, 41.3554},
      {"-71.9659", kLon, -71.9659},
      {"+151.2", kLon, 151.2},
      {"  41.5  ", kLat, 41.5},
      {"0", kLat, 0.0},
      {"90", kLat, 90.0},
      {"-90", kLat, -90.0},
      {"180", kLon, 180.0},
      {"-180", kLon, -180.0},
      {"41\u00B021'N", kLat, 41.0 + 21.0 / 60.0},
      {"71\u00B058'W", kLon, -(71.0 + 58.0 / 60.0)},
      {"33\u00B052'S", kLat, -(33.0 + 52.0 / 60.0)},
      {"151\u00B013'e", kLon, 151.0 + 13.0 / 60.0},
      {"41 21 N", kLat, 41.0 + 21.0 / 60.0},
      {"41 21", kLat, 41.0 + 21.0 / 60.0},
      {"-41 21", kLat, -(41.0 + 21.0 / 60.0)},
      {"41 21 30 N", kLat, 41.0 + 21.0 / 60.0 + 30.0 / 3600.0},
      {"41\u00B021'30\"N", kLat, 41.0 + 21.0 / 60.0 + 30.0 / 3600.0},
      {"41\u00B021\u203230\u2033N", kLat, 41.0 + 21.0 / 60.0 + 30.0 / 3600.0},
      {"41\u00BA21.5'N", kLat, 41.0 + 21.5 / 60.0},
      {"71.9659W", kLon, -71.9659},
      {"71.9659 w", kLon, -71.9659},
      {"41\u00B0N", kLat, 41.0},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<double> degrees = CoordinateOfArgument(c.text, c.axis, error);
    // Stops the test when there is no value, since the next line dereferences it.
    ASSERT_TRUE(degrees.has_value()) << c.text << ": " << error;
    EXPECT_NEAR(*degrees, c.degrees, 1e-12) << c.text;
    EXPECT_TRUE(error.empty()) << c.text;
  }
}

TEST(CoordinateArgument, RefusesBadFormsOtherAxesAndValuesOutOfRange) {
  struct Case {
    const char* text;
    CoordinateAxis axis;
    const char* error;  // the start of the reason
  };
  // The range holds for the whole value: "90 0 1 N" is 90 + 1/3600, so it fails although its
  // degrees alone would pass. "41N" is well formed but belongs to the other axis, so its reason
  // names the letters that axis takes.
  const Case cases[] = {
      {"", kLat, "expected a latitude"},
      {"abc", kLat, "expected a latitude"},
      {"41.", kLat, "expected a latitude"},
      {"41.5 30", kLat, "expected a latitude"},  // only the last part has a fraction
      {"41 60 N", kLat, "expected a latitude"},  // minutes below 60
      {"41 21 60 N", kLat, "expected a latitude"},
      {"-41 21 N", kLat, "expected a latitude"},  // a sign and a letter
      {"41'21", kLat, "expected a latitude"},     // the marks in their order
      {"41 21 30 10", kLat, "expected a latitude"},
      {"1e2", kLon, "expected a longitude"},
      {"41 NN", kLat, "expected a latitude"},
      {"41N", kLon, "a longitude takes E or W"},
      {"72W", kLat, "a latitude takes N or S"},
      {"90.0001", kLat, "latitude '90.0001' lies outside -90 to 90 degrees"},
      {"-91", kLat, "latitude '-91' lies outside -90 to 90 degrees"},
      {"90 0 1 N", kLat, "latitude '90 0 1 N' lies outside -90 to 90 degrees"},
      {"180.5", kLon, "longitude '180.5' lies outside -180 to 180 degrees"},
      {"181 W", kLon, "longitude '181 W' lies outside -180 to 180 degrees"},
      {"99999999999999999999999999999999999999", kLon, "longitude '"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(CoordinateOfArgument(c.text, c.axis, error).has_value()) << c.text;
    EXPECT_TRUE(error.starts_with(c.error)) << c.text << ": " << error;
  }
}

}  // namespace
}  // namespace solunex::output
