// Choosing a printer from the main menu: the printer line shows the choice at once, and
// the next run starts with it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "e2e/headless_run.h"

namespace solunex::testing {
namespace {

TEST(PrinterStory, AChosenPrinterAndPortAreShownAndKept) {
  ScratchDirectory scratch;
  // Item F, two pages to the right, M. HP LaserJet, F. COM2; then quit.
  const HeadlessRun first = RunHeadless("F Right Right M F Esc");
  ASSERT_FALSE(first.screens.empty());
  EXPECT_TRUE(first.screens.front().Contains("Printer output styled for Epson MX-80 » LPT1"));
  EXPECT_TRUE(first.screens.back().Contains("Printer output styled for HP LaserJet » COM2"));

  const HeadlessRun second = RunHeadless("Esc");
  ASSERT_FALSE(second.screens.empty());
  EXPECT_TRUE(second.screens.front().Contains("Printer output styled for HP LaserJet » COM2"));
  const std::string line = ProfileFirstLine();
  EXPECT_NE(line.find(" 56 COM2"), std::string::npos) << line;
}

TEST(PrinterStory, ThePrintFileOfTheDateAndEscapeChangeNothingElse) {
  ScratchDirectory scratch;
  // Esc in the port menu and on the model page: nothing is chosen.
  const HeadlessRun kept = RunHeadless("F A Esc Esc Esc", "1994-03-15T09:00");
  ASSERT_FALSE(kept.screens.empty());
  EXPECT_TRUE(kept.screens.back().Contains("Printer output styled for Epson MX-80 » LPT1"));
  // The tenth port item is the print file of the date.
  const HeadlessRun file = RunHeadless("F A J Esc", "1994-03-15T09:00");
  ASSERT_FALSE(file.screens.empty());
  EXPECT_TRUE(
      file.screens.back().Contains("Printer output styled for AMT Office Printer » F0315.DAT"));
}

TEST(PrinterStory, PInTheChartWritesThePrintFile) {
  ScratchDirectory scratch;
  // The print file of 15 March for the Epson MX-80, then the chart, 'P', a cursor step
  // and leaving.
  const HeadlessRun run = RunHeadless("F A J C P Left Esc", "1994-03-15T09:00");
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(run.screens.back().Contains("» F0315.DAT"));
  std::ifstream printed("F0315.DAT", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(printed),
                          std::istreambuf_iterator<char>()};
  // 72 bands of ESC "K" 68h 01h and 360 columns of dots, as the screen dump sends them for
  // the whole screen at 8 inches, turned.
  ASSERT_FALSE(bytes.empty());
  EXPECT_NE(bytes.find("\x1BK\x68\x01"), std::string::npos);
  EXPECT_GT(bytes.size(), 72u * 360u);
}

}  // namespace
}  // namespace solunex::testing
