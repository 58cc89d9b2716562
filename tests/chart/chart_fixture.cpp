#include "chart/chart_fixture.h"

#include "locations/place_of_selection.h"
#include "chart/chart.h"
#include "core/location_database.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "locations/select_place.h"
#include "platform/clock.h"
#include "platform/frontend.h"
#include "support/program_state.h"

namespace solunex::chart::testing {
namespace {

using locations::SelectPlace;

}  // namespace

void ChartTest::SetUp() {
  solunex::testing::ResetProgramState();
  SetZone("EST5EDT");
  SetDate(6, 20);
  SelectInland("Hartford", "Hartford F-H");
  platform::graphics::SetDetectedMode(ScreenMode::kVga);
}

void ChartTest::TearDown() {
  platform::graphics::CloseGraphics();
  platform::graphics::SetDetectedMode(ScreenMode::kVga);
  solunex::testing::ResetProgramState();
}

void SelectInland(std::string_view name, std::string_view area) {
  for (int r = 0; r < core::RegionCount(); ++r)
    for (int a = 0; a < core::RegionAt(r).areaCount; ++a)
      for (int p = 0; p < core::AreaAt(r, a).placeCount; ++p)
        if (core::PlaceAt(r, a, p).name == name && core::AreaAt(r, a).name == area)
          return SelectPlace(r, a, p);
  FAIL() << "no inland place " << name << ", " << area;
}

void SelectStation(std::string_view name) {
  for (int c = 0; c < core::CoastalAreaCount(); ++c)
    for (int s = 0; s < core::CoastalAreaAt(c).stationCount; ++s)
      if (core::StationAt(c, s).name == name) return SelectPlace(core::RegionCount(), c, s);
  FAIL() << "no tide station " << name;
}

void SetDate(int month, int day) {
  core::Selection& s = core::TheSelection();
  s.month = static_cast<std::int16_t>(month - 1);
  s.day = static_cast<std::int16_t>(day);
  s.firstWeekday =
      static_cast<std::int16_t>(core::FirstWeekdayOf(core::kPredictionYear, month - 1));
}

void SetZone(const char* tz) {
  platform::SetTimeZone(platform::ParseTimeZone(tz));
}

predict::Prediction SelectionPrediction(PlotMode mode, ScreenMode screen) {
  const core::Selection& s = core::TheSelection();
  return predict::Predict(locations::PlaceOfSelection(s), locations::DateOfSelection(s), mode,
                          ClassOf(screen));
}

void ShowSelectionChart() {
  const core::Selection& s = core::TheSelection();
  ShowChart(locations::PlaceOfSelection(s), locations::DateOfSelection(s));
}

Framebuffer Render(PlotMode mode, ScreenMode screen) {
  platform::graphics::SetDetectedMode(screen);
  RenderChart(SelectionPrediction(mode, screen));
  return platform::graphics::TheFramebuffer();
}

int At(const Framebuffer& picture, int x, int y) {
  return picture.At(x, y);
}

ScreenClass ClassOf(ScreenMode screen) {
  switch (screen) {
    case ScreenMode::kCga:
      return ScreenClass::kCga;
    case ScreenMode::kEga:
      return ScreenClass::kEga;
    case ScreenMode::kVga:
      break;
  }
  return ScreenClass::kVga;
}

const ChartLayout& LayoutOf(ScreenMode screen) {
  return LayoutFor(ClassOf(screen));
}

}  // namespace solunex::chart::testing
