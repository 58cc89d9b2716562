/*
 * Puts the program in a known state around each chart test and gives the tests ways to draw a
 * chart and inspect its pixels. The Select and Set helpers write the shared selection and the
 * platform's time zone, and the Selection functions read them back, so a test must choose its
 * place, date and zone before it asks for a prediction or a visit. Render draws a prediction into
 * a picture of its own, which At and the curve check then examine.
 */
#include "chart/chart_fixture.h"

#include <algorithm>
#include <cstdint>

#include "chart/chart.h"
#include "platform/graphics/canvas.h"
#include "core/location_database.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "locations/place_of_selection.h"
#include "locations/select_place.h"
#include "platform/clock.h"
#include "platform/frontend.h"
#include "support/program_state.h"

namespace solunex::chart::testing {
namespace {

using locations::SelectPlace;

}  // namespace

void ChartTest::SetUp() {
  // Comes first so that the zone, date and place below are set on the fresh state.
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
  // Inland rows have a region below RegionCount(). With no match, FAIL() ends only this function,
  // so the calling test runs on with the earlier selection.
  for (const core::BuiltInPlace& p : core::BuiltInPlaces())
    if (p.region < core::RegionCount() && p.name == name && p.areaName == area)
      return SelectPlace(p.region, p.area, p.place);
  FAIL() << "no inland place " << name << ", " << area;
}

void SelectStation(std::string_view name) {
  // Tide stations are the rows whose region equals RegionCount(), so an inland place of the same
  // name is passed over.
  for (const core::BuiltInPlace& p : core::BuiltInPlaces())
    if (p.region == core::RegionCount() && p.name == name)
      return SelectPlace(p.region, p.area, p.place);
  FAIL() << "no tide station " << name;
}

void SetDate(int month, int day) {
  core::Selection& s = core::TheSelection();
  // The month is stored from 0 and the day from 1: June 20 becomes 5 and 20. The first weekday
  // depends on the month, so it is set along with it.
  s.month = static_cast<std::int16_t>(month - 1);
  s.day = static_cast<std::int16_t>(day);
  s.firstWeekday =
      static_cast<std::int16_t>(core::FirstWeekdayOf(core::kPredictionYear, month - 1));
}

void SetZone(const char* tz) {
  platform::SetTimeZone(platform::ParseTimeZone(tz));
}

predict::Place SelectionPlace() {
  return locations::PlaceOfSelection(core::TheSelection());
}

predict::Prediction SelectionPrediction(PlotMode mode, ScreenMode screen) {
  return predict::Predict(SelectionPlace(), locations::DateOfSelection(core::TheSelection()),
                          mode, ClassOf(screen));
}

ChartVisitEnd ShowSelectionChart(const ChartPrinting& printing) {
  const core::Selection& s = core::TheSelection();
  return ShowChart(locations::PlaceOfSelection(s), locations::DateOfSelection(s), printing);
}

Framebuffer Render(PlotMode mode, ScreenMode screen) {
  return Render(SelectionPrediction(mode, screen));
}

Framebuffer Render(const predict::Prediction& prediction) {
  Framebuffer picture;
  platform::graphics::Canvas canvas(picture, ModeOf(prediction.screen));
  RenderChart(canvas, prediction);
  return picture;
}

int At(const Framebuffer& picture, int x, int y) {
  return picture.At(x, y);
}

std::vector<std::pair<int, int>> InkedPixels(const platform::graphics::Canvas& canvas) {
  const std::uint8_t* pixel = canvas.Picture().pixels.data();
  const int width = canvas.MaxX() + 1, height = canvas.MaxY() + 1;
  std::vector<std::pair<int, int>> ink;
  // Rows lie kFramebufferWidth apart in the buffer even when the canvas is narrower, so the
  // pointer steps by that and not by width.
  for (int y = 0; y < height; ++y, pixel += platform::graphics::kFramebufferWidth)
    for (int x = 0; x < width; ++x)
      if (pixel[x] != 0) ink.push_back({x, y});
  return ink;
}

bool OnTheCurve(const predict::Curve& curve, int x, int y, int baseline) {
  // Curve values count upwards from the baseline and lose their fraction: with baseline 446, a
  // value of 100.7 gives row 346.
  const auto rowOf = [&](int k) {
    return k < core::kFirstSweptColumn
               ? baseline
               : baseline - static_cast<int>(curve[static_cast<std::size_t>(k)]);
  };
  // A pixel in column x can belong to the segment ending there or to the one that starts there and
  // ends at x + 1.
  for (const int k : {x, x + 1}) {
    if (k < core::kFirstSweptColumn || k > core::kLastSweptColumn) continue;
    const int from = rowOf(k - 1), to = rowOf(k);
    // Accepts the full span of rows between both ends, which can include pixels the line itself
    // does not ink.
    if (std::min(from, to) <= y && y <= std::max(from, to)) return true;
  }
  return false;
}

ScreenClass ClassOf(ScreenMode screen) {
  return ScreenClassOf(screen);
}

ScreenMode ModeOf(ScreenClass screenClass) {
  return ScreenModeOf(screenClass);
}

const ChartLayout& LayoutOf(ScreenMode screen) {
  return LayoutFor(ClassOf(screen));
}

}  // namespace solunex::chart::testing
