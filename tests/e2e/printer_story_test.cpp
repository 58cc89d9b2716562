// Choosing a printer from the main menu: the printer line shows the choice at once, and
// the next run starts with it.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace solunex::testing
