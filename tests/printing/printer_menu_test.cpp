#include "printing/printer_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/selection.h"
#include "platform/headless_frontend.h"
#include "platform/key_script.h"
#include "printing/printer_choice.h"
#include "support/kept_records.h"
#include "support/program_state.h"
#include "ui/input.h"
#include "ui/menu.h"
#include "ui/window.h"

namespace solunex::printing {
namespace {

// Attributes of the page arrows: lit where there is a page in that direction, dim where there is
// none. Page 0 has a dim left arrow, the last page a dim right one.
constexpr int kLitArrow = 0xEE;
constexpr int kDimArrow = 0x6F;

class PrinterMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetProgramState();
    // 0x70 and 0x4E come back in the tests below as the attributes of a plain and of a highlighted
    // item.
    ui::MenuColours(0x70, 0x6E, 0x4E);
    core::TheSelection().month = 2;  // 15 March
    core::TheSelection().day = 15;
  }
  void TearDown() override { testing::ResetProgramState(); }

  // Runs the selection on a key script; the screens recorded at each wait.
  std::vector<platform::ScreenRecord> Run(const std::string& keys) {
    const platform::KeyScript script = platform::ParseKeyScript(keys);
    EXPECT_EQ(script.error, "");
    frontend_ = std::make_unique<platform::HeadlessFrontend>(script.events);
    frontend_->KeepLast(testing::kKeptRecords);
    platform::SetFrontend(frontend_.get());
    ui::MouseInit(0x55);
    ChoosePrinter();
    EXPECT_TRUE(frontend_->ScriptFinished());
    EXPECT_EQ(ui::OpenWindowCount(), 0);
    return {frontend_->Records().begin(), frontend_->Records().end()};
  }

  // SetFrontend is given a plain pointer, so the fixture keeps the frontend alive after Run
  // returns.
  std::unique_ptr<platform::HeadlessFrontend> frontend_;
};

// Page p's level arrows stand on its bottom border at columns 9p + 11 and 9p + 18, the
// left one lit unless p is 0, the right one unless p is 5.
void ExpectArrowsOfPage(const platform::ScreenRecord& screen, int page) {
  const int row = page == 5 ? 15 : 23;
  const int left = 9 * page + 11;
  EXPECT_EQ(screen.CharacterAt(row, left), 27) << "page " << page;
  EXPECT_EQ(screen.AttributeAt(row, left), page > 0 ? kLitArrow : kDimArrow) << "page " << page;
  EXPECT_EQ(screen.CharacterAt(row, left + 7), 26) << "page " << page;
  EXPECT_EQ(screen.AttributeAt(row, left + 7), page < 5 ? kLitArrow : kDimArrow) << "page " << page;
}

TEST_F(PrinterMenu, PageFiveListsRows110To123WithItsArrowsOnRow15) {
  // Right on page 5 does nothing; Left on page 0 neither.
  const auto screens = Run("Left Right Right Right Right Right Right Esc");
  ASSERT_EQ(screens.size(), 8u);
  const platform::ScreenRecord& first = screens[0];
  EXPECT_TRUE(first.Contains("┤ 'Enter' Keeps 'ESC' Exits ├"));
  EXPECT_NE(first.RowText(1).find("A. AMT Office Printer"), std::string::npos);
  EXPECT_NE(first.RowText(22).find("V. C. Itoh Prowriter II"), std::string::npos);
  EXPECT_NE(first.RowText(23).find("More"), std::string::npos);
  EXPECT_EQ(screens[1].RowText(1), first.RowText(1));  // Left on page 0
  // Each page covers the arrows of the one before it.
  ExpectArrowsOfPage(first, 0);
  for (int page = 1; page <= 5; ++page)
    ExpectArrowsOfPage(screens[static_cast<std::size_t>(page + 1)], page);

  for (const platform::ScreenRecord* page5 : {&screens[6], &screens[7]}) {
    EXPECT_NE(page5->RowText(1).find("A. TI 850"), std::string::npos);
    EXPECT_NE(page5->RowText(14).find("N. Toshiba PageLaser 12"), std::string::npos);
    ExpectArrowsOfPage(*page5, 5);
  }
  EXPECT_EQ(PrinterModel(), 46);
  EXPECT_EQ(OutputPort(), "LPT1");
}

TEST_F(PrinterMenu, ChoosingRow56AndCom2StoresThem) {
  // On page 2 the letter M, the 13th, is row 2 x 22 + 12 = 56.
  const auto screens = Run("Right Right M F");
  ASSERT_EQ(screens.size(), 4u);
  EXPECT_NE(screens[2].RowText(13).find("M. HP LaserJet"), std::string::npos);
  const platform::ScreenRecord& ports = screens[3];
  EXPECT_TRUE(ports.Contains("┤Connect to├"));
  EXPECT_TRUE(ports.Contains("┤ESC Aborts├"));
  EXPECT_TRUE(ports.Contains("A. LPT1"));
  EXPECT_TRUE(ports.Contains("F. COM2"));
  EXPECT_TRUE(ports.Contains("J. F0315.DAT"));
  EXPECT_EQ(PrinterModel(), 56);
  EXPECT_EQ(OutputPort(), "COM2");
}

TEST_F(PrinterMenu, EscInThePortMenuStoresNothingAndReturnsToThePage) {
  // The first Esc closes only the port menu, so a second is needed to leave the selection; record
  // 4 lies between the two.
  const auto screens = Run("Right Right M Esc Esc");
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_FALSE(screens[4].Contains("Connect to"));
  EXPECT_NE(screens[4].RowText(13).find("M. HP LaserJet"), std::string::npos);
  EXPECT_EQ(screens[4].AttributeAt(13, 20), 0x4E);  // the model stays highlighted
  EXPECT_EQ(PrinterModel(), 46);
  EXPECT_EQ(OutputPort(), "LPT1");
}

TEST_F(PrinterMenu, ThePrintFileItemIsMadeFromTheDateEachTime) {
  Run("C J");
  EXPECT_EQ(PrinterModel(), 2);
  EXPECT_EQ(OutputPort(), "F0315.DAT");
  // No reset happens here, so an item text kept from the first run would still read F0315.DAT.
  core::TheSelection().month = 11;
  core::TheSelection().day = 31;
  Run("C J");
  EXPECT_EQ(OutputPort(), "F1231.DAT");
}

// Left back to a page keeps its highlight; the page to the right is closed again.
TEST_F(PrinterMenu, LeftReturnsToThePageBeforeWithItsHighlight) {
  // Two Downs put the highlight on the third item, row 3. Enter after the return takes that item
  // without a letter, which gives model 2.
  const auto screens = Run("Down Down Right Left Enter A");
  ASSERT_EQ(screens.size(), 6u);
  EXPECT_TRUE(screens[3].Contains("I. Citizen Tribute 224"));
  EXPECT_FALSE(screens[4].Contains("Citizen Tribute 224"));
  EXPECT_EQ(screens[4].AttributeAt(3, 5), 0x4E);
  EXPECT_EQ(PrinterModel(), 2);
  EXPECT_EQ(OutputPort(), "LPT1");
}

TEST_F(PrinterMenu, OnThePageToTheRightTheHighlightOfTheFirstIsRemoved) {
  const auto screens = Run("Down Right Esc");
  ASSERT_EQ(screens.size(), 3u);
  // Page 1 covers page 0 from column 9; page 0's second item shows left of it.
  EXPECT_EQ(screens[1].AttributeAt(2, 5), 0x4E);
  // Page 0 loses only the colour: the test above shows that Left brings the highlight back to the
  // same item.
  EXPECT_EQ(screens[2].AttributeAt(2, 5), 0x70);
}

TEST_F(PrinterMenu, TheMouseChoosesModelAndPort) {
  // One cell down, left button; three cells down (LPT2, LPT3, COM1), left button.
  Run("MouseMove 0 1 LeftUp MouseMove 0 1 MouseMove 0 1 MouseMove 0 1 LeftUp");
  EXPECT_EQ(PrinterModel(), 1);
  EXPECT_EQ(OutputPort(), "COM1");
  Run("RightUp");  // the right button is Esc
  EXPECT_EQ(PrinterModel(), 1);
}

}  // namespace
}  // namespace solunex::printing
