// The chart as a user meets it from the main menu: item C draws it, the keys work on
// it, leaving or a break brings back the text screen exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <memory>

#include "chart/chart.h"
#include "core/selection.h"
#include "e2e/headless_run.h"
#include "locations/place_of_selection.h"
#include "platform/graphics/canvas.h"
#include "platform/frontend.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "predict/prediction.h"

namespace solunex::testing {
namespace {

constexpr int kMenuFirstItemRow = 8;
constexpr int kMenuLastItemRow = 15;
constexpr int kHighlight = 0x4E;
constexpr int kPlotTop = 79;  // of the 640 x 480 chart
constexpr int kAfterChartPause = 500;

int HighlightedItem(const platform::ScreenRecord& screen) {
  for (int item = 0; item < 8; ++item)
    if (screen.AttributeAt(kMenuFirstItemRow + item, 20) == kHighlight) return item;
  return -1;
}

// Every cell the same, except the attributes of the menu items (the highlight moves).
void ExpectSameTextScreen(const platform::ScreenRecord& before,
                          const platform::ScreenRecord& after) {
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(after.RowText(row), before.RowText(row)) << "row " << row;
    if (row >= kMenuFirstItemRow && row <= kMenuLastItemRow) continue;
    for (int column = 0; column < 80; ++column)
      EXPECT_EQ(after.AttributeAt(row, column), before.AttributeAt(row, column))
          << row << ", " << column;
  }
}

int CountColour(const platform::graphics::Framebuffer& picture, int colour, int left, int right,
                int top, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) count += picture.At(x, y) == colour;
  return count;
}

void WriteCoastalProfile() {
  std::ofstream("userpro.fil", std::ios::binary)
      << "D A C  46 LPT1        LAT    LON  TimeZone \r\n";  // Noank, Mystic River entry
}

TEST(ChartStory, InlandChartWithCursorAndToggleThenBackToTheMenu) {
  ScratchDirectory scratch;
  // The first menu has the chart highlighted: Enter shows it.
  const HeadlessRun run = RunHeadless("Enter Left Left Ctrl+Left Right T Left Esc Esc");
  ASSERT_GE(run.screens.size(), 2u);
  ASSERT_TRUE(run.lastPicture.has_value());
  const platform::graphics::Framebuffer& chart = *run.lastPicture;
  EXPECT_EQ(chart.height, 480);
  // The plot top line in yellow, crossed by the cursor line at column 637 (after "Left").
  EXPECT_EQ(CountColour(chart, 14, 1, 638, kPlotTop, kPlotTop), 637);
  EXPECT_EQ(chart.At(637, kPlotTop), 14 ^ 15);
  // After 'T' the inland chart has no legend: no species names in green at the right.
  EXPECT_EQ(CountColour(chart, 10, 500, 638, 100, 200), 0);
  // The text screen comes back as it was; the menu then highlights "Pick a location".
  ExpectSameTextScreen(run.screens.front(), run.screens.back());
  EXPECT_EQ(HighlightedItem(run.screens.back()), 0);
  // Two drawings, then the shell's pause before the text screen.
  EXPECT_EQ(run.pauses, (std::vector<int>{500, 500, kAfterChartPause}));
  EXPECT_EQ(run.outcome.exitStatus, 0);
}

TEST(ChartStory, CoastalStationShowsItsTideAndTheLegendAfterT) {
  ScratchDirectory scratch;
  WriteCoastalProfile();
  const HeadlessRun tide = RunHeadless("C Right Esc Esc");
  ASSERT_TRUE(tide.lastPicture.has_value());
  EXPECT_GT(CountColour(*tide.lastPicture, 9, 21, 638, kPlotTop, 446), 10000);  // flow lines
  EXPECT_TRUE(tide.screens.front().Contains("Predictions for Noank, Mystic River entry"));
  ExpectSameTextScreen(tide.screens.front(), tide.screens.back());

  const HeadlessRun legend = RunHeadless("C T Esc Esc");
  ASSERT_TRUE(legend.lastPicture.has_value());
  EXPECT_EQ(CountColour(*legend.lastPicture, 9, 21, 638, kPlotTop, 446), 0);
  EXPECT_GT(CountColour(*legend.lastPicture, 10, 500, 638, 100, 200), 100);  // the names
  ExpectSameTextScreen(legend.screens.front(), legend.screens.back());
}

// The inland chart of the selection in force, as item C draws it, without keys.
std::unique_ptr<platform::graphics::Framebuffer> RenderSelectionChart() {
  const core::Selection& s = core::TheSelection();
  auto picture = std::make_unique<platform::graphics::Framebuffer>();
  const predict::ScreenClass screen = chart::DetectedScreenClass();
  platform::graphics::Canvas canvas(*picture, chart::ScreenModeOf(screen));
  chart::RenderChart(canvas, predict::Predict(locations::PlaceOfSelection(s),
                                              locations::DateOfSelection(s),
                                              predict::PlotMode::kInlandLegend, screen));
  return picture;
}

// Pixels of two pictures that differ, outside one column.
int DifferentPixels(const platform::graphics::Framebuffer& a,
                    const platform::graphics::Framebuffer& b, int skippedColumn) {
  int different = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) different += x != skippedColumn && a.At(x, y) != b.At(x, y);
  return different;
}

TEST(ChartStory, TheChartOfAnotherYearIsThatYearsChart) {
  ScratchDirectory scratch;
  const HeadlessRun run = RunHeadless("C Esc", "2026-03-07T09:00");  // the clock's year
  ASSERT_TRUE(run.lastPicture.has_value());
  EXPECT_TRUE(run.screens.front().Contains("Predictions for Aqua Vista on March 7, 2026"));
  // Item C drew what the chart of 7 March 2026 is, but for the cursor line at 638; the
  // chart of 7 March 1994 differs (title, weekdays, Sun and Moon).
  const auto of2026 = RenderSelectionChart();
  EXPECT_EQ(DifferentPixels(*run.lastPicture, *of2026, 638), 0);
  core::TheSelection().year = core::kPredictionYear;
  EXPECT_GT(DifferentPixels(*of2026, *RenderSelectionChart(), 638), 1000);
}

TEST(ChartStory, BreakInTheChartReturnsToTheMenu) {
  ScratchDirectory scratch;
  WriteCoastalProfile();
  for (const char* keys : {"C Left Break Esc", "C Break Esc", "C T Ctrl+C Esc"}) {
    const HeadlessRun run = RunHeadless(keys);
    ASSERT_GE(run.screens.size(), 2u) << keys;
    ExpectSameTextScreen(run.screens.front(), run.screens.back());
    EXPECT_EQ(HighlightedItem(run.screens.back()), 0) << keys;
    EXPECT_EQ(run.pauses.back(), kAfterChartPause) << keys;
    EXPECT_EQ(run.outcome.exitStatus, 0) << keys;
    EXPECT_EQ(run.outcome.message, "") << keys;
  }
}

TEST(ChartStory, AMouseEventAfterAPrinterErrorStillLetsTheRunEnd) {
  ScratchDirectory scratch;  // no profile: the printer is LPT1, which is no device here
  for (const char* keys : {"C P LeftUp", "C P MouseMove 0 -8", "C P RightUp", "C P MiddleUp"}) {
    const HeadlessRun run = RunHeadless(keys);
    EXPECT_EQ(run.outcome.exitStatus, 0) << keys;
    // The printer error's last message stood for 2 seconds; then the chart was left.
    EXPECT_EQ(std::count(run.pauses.begin(), run.pauses.end(), 2000), 1) << keys;
    EXPECT_EQ(run.pauses.back(), kAfterChartPause) << keys;
  }
}

// Keys one at a time, and no way to show graphics.
class TextOnlyFrontend final : public platform::Frontend {
 public:
  explicit TextOnlyFrontend(std::deque<int> keys) : keys_(std::move(keys)) {}
  void PollInput(bool wait) override {
    if (platform::InputPending()) return;
    if (keys_.empty()) {
      if (wait) throw platform::QuitRequest{};
      return;
    }
    platform::PostKey(keys_.front());
    keys_.pop_front();
  }
  void Present() override {}
  bool EnterGraphics() override { return false; }
  void Beep() override {}
  void Pause(int) override {}

 private:
  std::deque<int> keys_;
};

TEST(ChartStory, NoGraphicsEndsTheProgramWithTheGraphicsSystemError) {
  ScratchDirectory scratch;
  platform::ResetVideo();
  platform::ResetInput();
  const platform::ScreenRecord before = platform::CaptureScreen();
  TextOnlyFrontend frontend({platform::key::kEnter});  // the chart is highlighted
  platform::SetFrontend(&frontend);
  const shell::ShellOutcome outcome = shell::RunShell();
  platform::SetFrontend(nullptr);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.message, " Graphics System Error: No display for graphics\n");
  // The screen is given back and the profile written, as on any way out.
  EXPECT_EQ(platform::CaptureScreen().RowText(7), before.RowText(7));
  EXPECT_TRUE(std::filesystem::exists(scratch.ConfigProfile()));
}

}  // namespace
}  // namespace solunex::testing
