// The tide display's scale from a station's constants, a subordinate station's from its
// corrected mean high and low water; worked by hand from the levels below.
#include "predict/vertical_scale.h"

#include <gtest/gtest.h>

namespace solunex::predict {
namespace {

TEST(VerticalScale, TideScaleComesFromTheLevelsOfTheConstants) {
  core::HarmonicConstants constants{};
  constants.meanSeaLevel = 30;  // 3 ft
  constants.meanRange = 20;     // 2 ft: mean high water 4 ft, mean low water 2 ft
  const struct {
    const char* what;
    std::optional<tides::TurnCorrections> corrections;
    float axisTop;    // feet: range plus mean level
    float meanLevel;  // feet
  } cases[] = {
      {"a reference station", std::nullopt, 5.0f, 3.0f},
      // High water 4 x 1.5 + 0.5 = 6.5 ft, low water 2 x 0.5 - 0.5 = 0.5 ft.
      {"a subordinate station", tides::TurnCorrections{30.0f, -20.0f, 1.5f, 0.5f, 0.5f, -0.5f},
       6.0f + 3.5f, 3.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TideSource source{&constants, 0, 100, c.corrections};
    const VerticalScale scale = VerticalScaleFor(PlotMode::kTide, &source, ScreenClass::kVga);
    EXPECT_FLOAT_EQ(scale.axisTop, c.axisTop);
    EXPECT_FLOAT_EQ(scale.meanLevel, c.meanLevel);
    EXPECT_FLOAT_EQ(scale.pixelsPerUnit, ValueSpanOf(ScreenClass::kVga) / c.axisTop);
  }
}

}  // namespace
}  // namespace solunex::predict
