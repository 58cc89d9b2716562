// The chart's keys and mouse on whole visits run from key scripts.
#include "chart/chart_keys.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "chart/chart.h"
#include "chart/chart_drawing.h"
#include "chart/chart_fixture.h"
#include "chart/chart_text.h"
#include "platform/frontend.h"
#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "support/kept_records.h"
#include "support/poll_limit.h"
#include "ui/input.h"

namespace solunex::chart::testing {
namespace {

namespace gfx = platform::graphics;

constexpr int kShellMouseMask = 0x55;
// Far more polls than a chart visit makes.
constexpr long kPollLimit = 100000;

struct Visit {
  Framebuffer picture;  // as at the last wait for a key
  std::vector<int> pauses;
  bool broke = false;
  ChartVisitEnd end{PlotMode::kInlandLegend, 0};  // when the visit was left, not broken
};

// One chart visit as main-menu item C makes it, on a headless frontend; the script
// runs out into Esc, which leaves.
Visit RunChart(const std::string& keys, const ChartPrinting& printing = {}) {
  const platform::KeyScript script = platform::ParseKeyScript(keys);
  EXPECT_EQ(script.error, "") << keys;
  platform::HeadlessFrontend frontend(script.events);
  frontend.KeepLast(solunex::testing::kKeptRecords);
  solunex::testing::PollLimit limit(frontend, kPollLimit);
  platform::SetFrontend(&limit);
  ui::MouseInit(kShellMouseMask);
  Visit visit;
  try {
    visit.end = ShowSelectionChart(printing);
  } catch (const ChartBreak&) {
    visit.broke = true;
  } catch (const platform::QuitRequest&) {
  }
  platform::SetFrontend(nullptr);
  EXPECT_FALSE(limit.Exceeded()) << keys << ": the chart would not end";
  EXPECT_TRUE(frontend.LastPicture().has_value()) << keys;
  if (frontend.LastPicture()) visit.picture = *frontend.LastPicture();
  visit.pauses.assign(frontend.Pauses().begin(), frontend.Pauses().end());
  return visit;
}

std::string Repeat(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key + " ";
  return keys;
}

// Pixels of the readout rectangle at the top right.
std::vector<int> Readout(const Framebuffer& picture) {
  std::vector<int> pixels;
  for (int y = 18; y <= 25; ++y)
    for (int x = picture.width - 67; x <= picture.width - 3; ++x)
      pixels.push_back(At(picture, x, y));
  return pixels;
}

// The readout as it looks with a text in it.
std::vector<int> ReadoutOf(const char* text) {
  const auto sheet = std::make_unique<Sheet>();
  UseTextStyle(sheet->chart, ChartTextStyle::kBody);
  sheet->canvas.SetColour(15);
  sheet->canvas.WriteText(sheet->canvas.MaxX() - 34, 18, text);
  return Readout(sheet->picture);
}

bool Blank(const std::vector<int>& pixels) {
  for (int pixel : pixels)
    if (pixel != 0) return false;
  return true;
}

TEST_F(ChartTest, CursorKeysStopAtTheSweptColumns) {
  const struct {
    std::string keys;
    int column;
  } cases[] = {
      {"", 638},
      {"Right", 638},
      {"Left", 637},
      {Repeat("Left", 637), 1},
      {Repeat("Left", 638), 1},
      {Repeat("Left", 10) + "Ctrl+Right", 628},
      {Repeat("Left", 11) + "Ctrl+Right", 637},
      {Repeat("Left", 7) + Repeat("Ctrl+Left", 63), 11},
      {Repeat("Ctrl+Left", 64), 8},
      {Repeat("Ctrl+Left", 2) + Repeat("Ctrl+Right", 3), 628},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunChart(c.keys).end.cursorColumn, c.column) << c.keys;
  }
}

TEST_F(ChartTest, CursorLineLeavesNothingBehind) {
  const Framebuffer plain = Render(PlotMode::kInlandLegend);
  const ChartLayout& layout = LayoutOf(ScreenMode::kVga);
  const auto expectCursorAt = [&](const Framebuffer& picture, int column, const char* keys) {
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < 573; ++x) {  // left of the readout
        const bool onLine = x == column && y >= layout.plotTop && y <= layout.curveBaseline;
        ASSERT_EQ(At(picture, x, y), At(plain, x, y) ^ (onLine ? 15 : 0))
            << keys << " at " << x << ", " << y;
      }
    for (int y = 26; y < picture.height; ++y)
      for (int x = 573; x < picture.width; ++x) {
        const bool onLine = x == column && y >= layout.plotTop && y <= layout.curveBaseline;
        ASSERT_EQ(At(picture, x, y), At(plain, x, y) ^ (onLine ? 15 : 0))
            << keys << " at " << x << ", " << y;
      }
  };
  const Visit start = RunChart("");
  expectCursorAt(start.picture, 638, "none");
  EXPECT_TRUE(Blank(Readout(start.picture)));  // no readout at column 638
  expectCursorAt(RunChart("Left").picture, 637, "Left");
  expectCursorAt(RunChart("Left Left Right Right").picture, 638, "Left Left Right Right");
  EXPECT_TRUE(Blank(Readout(RunChart("Left Right").picture)));
}

TEST_F(ChartTest, ReadoutShowsTheClockOfTheCursorsColumn) {
  // Column 637 is 16:00 of the day before plus 636 x 6 minutes: 07:36 two days on.
  SetZone("EST5");
  const Visit standard = RunChart("Left");
  EXPECT_EQ(Readout(standard.picture), ReadoutOf("7:36"));
  SetZone("EST5EDT");
  EXPECT_EQ(Readout(RunChart("Left").picture), ReadoutOf("8:36"));
  EXPECT_EQ(Readout(RunChart(Repeat("Left", 637)).picture), ReadoutOf("17:00"));
}

TEST_F(ChartTest, MouseMovesTheCursorOffTheChartAndBack) {
  // Headless mouse motion comes in text cells of 8 pixels; one pixel is one column. The
  // first item of a script arrives while the chart draws (at its keyboard polls), and
  // motion from before the key loop is dropped: a still first move.
  const struct {
    std::string keys;
    int column;
    const char* readout;  // nothing: blank
  } cases[] = {
      {"MouseMove -1 0", 630, "7:54"},
      {"MouseMove -100 0", 638 - 800, nullptr},
      {"MouseMove -100 0 MouseMove 100 0", 638, nullptr},
      {"MouseMove 5 0", 678, nullptr},
      {"MouseMove 5 0 MouseMove -6 0", 630, "7:54"},
      {"MouseMove 0 5", 638, nullptr},  // up and down moves nothing
      // A move counts at most 1000 cells, and the column holds at 16 bits.
      {"MouseMove 2147483647 0 MouseMove -1000 0", 638, nullptr},
      {Repeat("MouseMove 1000 0", 5), 32767, nullptr},
      {Repeat("MouseMove 1000 0", 5) + "MouseMove -1000 0", 32767 - 8000, nullptr},
      {Repeat("MouseMove -2147483648 0", 5), -32768, nullptr},
  };
  for (const auto& c : cases) {
    const Visit visit = RunChart("MouseMove 0 0 " + c.keys);
    EXPECT_EQ(visit.end.cursorColumn, c.column) << c.keys;
    if (c.readout) {
      EXPECT_EQ(Readout(visit.picture), ReadoutOf(c.readout)) << c.keys;
    } else {
      EXPECT_TRUE(Blank(Readout(visit.picture))) << c.keys;
    }
  }
}

TEST_F(ChartTest, CursorColumnHoldsAtSixteenBits) {
  const auto sheet = std::make_unique<Sheet>();
  ChartContext& chart = sheet->chart;
  const predict::Prediction prediction = SelectionPrediction(PlotMode::kInlandLegend);
  DrawChartPicture(chart, prediction, false);
  EXPECT_EQ(chart.cursorColumn, 638);
  const struct {
    int n;
    int column;
  } steps[] = {
      {INT_MAX, 32767},  {INT_MAX, 32767},  {-32767, 0},
      {INT_MIN, -32768}, {INT_MIN, -32768}, {32768 + 5, 5},
  };
  for (const auto& step : steps) {
    MoveCursor(chart, step.n);
    EXPECT_EQ(chart.cursorColumn, step.column) << step.n;
  }
}

TEST_F(ChartTest, AMouseButtonLeavesAndIsTaken) {
  for (const char* button : {"LeftUp", "RightUp", "MiddleUp"}) {
    const Visit visit = RunChart(std::string(button) + " T");  // 'T' is never read
    EXPECT_FALSE(visit.broke);
    EXPECT_EQ(visit.end.mode, PlotMode::kInlandLegend) << button;
    EXPECT_EQ(ui::MouseEventMask(), 0) << button;
  }
}

int statusChecks = 0;
int prints = 0;
int failuresLeft = 0;  // status checks that find the printer not ready
int printFailuresLeft = 0;

std::string StatusMessage() {
  ++statusChecks;
  if (failuresLeft == 0) return "";
  --failuresLeft;
  return "Printer not ready";
}

bool CountPrint(const Framebuffer& screen, std::string& failure) {
  ++prints;
  EXPECT_TRUE(screen.active);  // the chart on the screen
  if (printFailuresLeft == 0) return true;
  --printFailuresLeft;
  failure = "short write to F0620.DAT";
  return false;
}

TEST_F(ChartTest, PrintingRetriesWithPOrDownAndGoesOn) {
  const ChartPrinting printing{&StatusMessage, &CountPrint};
  const struct {
    std::string keys;
    int failures, printFailures;
    int checks, printed, column;
  } cases[] = {
      {"P Left", 0, 0, 1, 1, 637},       // printed, the keys go on
      {"P P Left", 1, 0, 2, 1, 637},     // 'P' after the error tries again
      {"P Down Left", 1, 0, 2, 1, 637},  // so does Down: 0 and 80, the code of 'P'
      {"P x Left", 1, 0, 1, 0, 638},     // any other key leaves
      {"P Down Down Esc Left", 3, 0, 3, 0, 638},
      {"P Left", 0, 1, 1, 1, 637},  // a print that fails says so, and the keys go on
      // A mouse event while the error shows is no key: the wait for one goes on, here to
      // the script's end, which leaves.
      {"P LeftUp", 1, 0, 1, 0, 638},
      {"P RightUp", 1, 0, 1, 0, 638},
      {"P MiddleUp", 1, 0, 1, 0, 638},
      {"P MouseMove 0 -8", 1, 0, 1, 0, 638},
  };
  for (const auto& c : cases) {
    statusChecks = prints = 0;
    failuresLeft = c.failures;
    printFailuresLeft = c.printFailures;
    const Visit visit = RunChart(c.keys, printing);
    EXPECT_EQ(statusChecks, c.checks) << c.keys;
    EXPECT_EQ(prints, c.printed) << c.keys;
    EXPECT_EQ(visit.end.cursorColumn, c.column) << c.keys;
    // Each printer error blinks five times, then asks to correct it.
    const int errors = std::min(c.failures, c.checks);
    std::vector<int> expected = {500};  // the drawing's own pause
    for (int error = 0; error < errors; ++error) {
      for (int blink = 0; blink < 5; ++blink) expected.insert(expected.end(), {200, 500});
      expected.push_back(2000);
    }
    EXPECT_EQ(visit.pauses, expected) << c.keys;
    // A failed print's message stays in the band, in the messages' light red.
    int messagePixels = 0;
    const ChartLayout& layout = LayoutOf(ScreenMode::kVga);
    for (int y = layout.messageTop; y <= layout.messageBottom; ++y)
      for (int x = 0; x <= visit.picture.width - 1; ++x)
        messagePixels += visit.picture.At(x, y) == 12;
    EXPECT_EQ(messagePixels > 0, c.printFailures > 0) << c.keys;
  }
  statusChecks = 0;
  // No printer linked: nothing happens, the loop goes on.
  EXPECT_EQ(RunChart("P Left").end.cursorColumn, 637);
  EXPECT_EQ(statusChecks, 0);
}

TEST_F(ChartTest, AnyNumberOfTogglesThenLeaving) {
  SelectStation("Bridgeport");
  const struct {
    const char* keys;
    PlotMode mode;
    int drawings;
  } cases[] = {
      {"T", PlotMode::kCoastalLegend, 2},
      {"T T T", PlotMode::kCoastalLegend, 4},
      {"t T Left t", PlotMode::kCoastalLegend, 4},
  };
  for (const auto& c : cases) {
    const Visit visit = RunChart(c.keys);
    EXPECT_FALSE(visit.broke);
    EXPECT_EQ(visit.end.mode, c.mode) << c.keys;
    EXPECT_EQ(visit.pauses, std::vector<int>(static_cast<std::size_t>(c.drawings), 500)) << c.keys;
    EXPECT_FALSE(gfx::GraphicsOpen());
  }
  SelectInland("Hartford", "Hartford F-H");
  EXPECT_EQ(RunChart("T").end.mode, PlotMode::kInland);
}

TEST_F(ChartTest, UserBreakLeavesWithGraphicsClosed) {
  for (const char* keys : {"Break", "Left Break", "T Left Ctrl+C"}) {
    const Visit visit = RunChart(keys);
    EXPECT_TRUE(visit.broke) << keys;
    EXPECT_FALSE(gfx::GraphicsOpen()) << keys;
    EXPECT_FALSE(platform::BreakHandlerInstalled()) << keys;
    // The menus' mouse scale is back: 8 pixels are 48 mickeys.
    int horizontal = 0, vertical = 0;
    ui::MouseMotion(horizontal, vertical);
    platform::PostMouseMotion(8, 0);
    ui::MouseMotion(horizontal, vertical);
    EXPECT_EQ(horizontal, ui::kMenuMickeysPer8Pixels) << keys;
  }
}

}  // namespace
}  // namespace solunex::chart::testing
