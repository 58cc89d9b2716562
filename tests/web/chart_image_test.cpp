// Charts drawn on kept workspaces against the same charts drawn afresh, each on a new
// picture and canvas and encoded by a new encoder: a workspace that carried anything
// over from the chart before (pixels, drawing state, a shorter screen's height, the
// encoder's rows) would show as different bytes.
#include "web/chart_image.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "chart/chart.h"
#include "output/place_resolver.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "platform/png/png_writer.h"
#include "web/place_catalogue.h"

namespace solunex::testing {
namespace {

// One chart request. PlaceOf turns the place text into a predict::Place, and the other three
// fields go unchanged to both FreshChart and ChartPng, so the two paths draw from equal input.
struct ChartCase {
  const char* place;
  // Months count from 0, so {2026, 0, 15} is 15 January and {2026, 11, 24} is 24 December.
  predict::CivilDate date;
  predict::PlotMode mode;
  predict::ScreenClass screen;
};

// Screens taller, shorter and taller again, inland places and tide stations, every mode.
const ChartCase kCases[] = {
    {"Noank, Mystic River entry",
     {2026, 6, 4},
     predict::PlotMode::kTide,
     predict::ScreenClass::kVga},
    {"Norfolk", {2026, 0, 15}, predict::PlotMode::kInlandLegend, predict::ScreenClass::kCga},
    {"New London, State Pier",
     {2026, 11, 24},
     predict::PlotMode::kCoastalLegend,
     predict::ScreenClass::kEga},
    {"Old Mystic", {1994, 5, 20}, predict::PlotMode::kInland, predict::ScreenClass::kVga},
    {"Bridgeport, Southern Shores",
     {2099, 1, 28},
     predict::PlotMode::kTide,
     predict::ScreenClass::kCga},
    {"Hartford, Hartford F-H",
     {1901, 8, 1},
     predict::PlotMode::kInlandLegend,
     predict::ScreenClass::kEga},
};

// The catalogue is built on the first call and shared by later ones. A failed lookup is reported
// but does not end the test, and whatever is in found is still returned.
predict::Place PlaceOf(const char* text) {
  static const output::PlaceCatalogue catalogue = web::MakePlaceCatalogue(false);
  output::ResolvedPlace found;
  output::PlaceFailure failure;
  EXPECT_TRUE(
      output::ResolvePlace(catalogue, output::PlaceQuery{text, {}, {}, {}, {}}, found, failure))
      << text << ": " << failure.message;
  return found.place;
}

// Gives the reference bytes. Nothing here outlives the call, so no state can pass from one case to
// the next.
std::string FreshChart(const predict::Place& place, const ChartCase& c) {
  const auto picture = std::make_unique<platform::graphics::Framebuffer>();
  platform::graphics::Canvas canvas(*picture, chart::ScreenModeOf(c.screen));
  chart::RenderChart(canvas, predict::Predict(place, c.date, c.mode, c.screen));
  std::string png, error;
  EXPECT_TRUE(platform::png::EncodePng(*picture, png, error)) << error;
  return png;
}

TEST(ChartImages, AKeptWorkspaceDrawsEachChartAsANewOneDoes) {
  std::vector<predict::Place> places;
  std::vector<std::string> fresh;
  for (const ChartCase& c : kCases) {
    // Both vectors are filled in the order of kCases, so one index i picks the matching place,
    // reference and case below.
    places.push_back(PlaceOf(c.place));
    fresh.push_back(FreshChart(places.back(), c));
  }
  const web::ChartImages charts;
  // The second round draws the first case again straight after the last one, a change of screen
  // and mode that a single round would miss.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
      const ChartCase& c = kCases[i];
      std::string png, error;
      ASSERT_TRUE(charts.ChartPng(places[i], c.date, c.mode, c.screen, png, error)) << error;
      EXPECT_EQ(png, fresh[i]) << c.place << " round " << round;
      // Equality alone would also hold if both paths gave the same wrong bytes. A PNG starts with
      // byte 0x89 and then these three letters.
      EXPECT_EQ(png.substr(1, 3), "PNG");
    }
  }
  // The twelve calls ran one after another, so one workspace served them all.
  EXPECT_EQ(charts.IdleWorkspaces(), 1u);
}

TEST(ChartImages, ThreadsAtOnceEachDrawOnAWorkspaceOfTheirOwn) {
  constexpr int kThreads = 4;
  const predict::Place place = PlaceOf(kCases[0].place);
  const std::string expected = FreshChart(place, kCases[0]);
  const web::ChartImages charts;
  // Each thread adds only to its own element and the vector is never resized, so no lock is
  // needed.
  std::vector<int> same(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 5; ++i) {
        std::string png, error;
        const ChartCase& c = kCases[0];
        // Adds 1 only if the call succeeded and the bytes match, so five good charts give 5.
        same[static_cast<std::size_t>(t)] +=
            charts.ChartPng(place, c.date, c.mode, c.screen, png, error) && png == expected;
      }
    });
  // The threads hold references to locals of this test, and their counts may be read only after
  // the join.
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(same[static_cast<std::size_t>(t)], 5) << t;
  // The number depends on how far the calls overlapped: from 1 if they ran in turn to 4 if all
  // did.
  EXPECT_GE(charts.IdleWorkspaces(), 1u);
  EXPECT_LE(charts.IdleWorkspaces(), static_cast<std::size_t>(kThreads));
}

}  // namespace
}  // namespace solunex::testing
