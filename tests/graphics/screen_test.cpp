/*
 * Tests the life of the graphics screen: opening in the detected mode, resetting the drawing
 * state, refusal by a frontend, and closing. A small frontend notes what the framebuffer looks
 * like at the moment it is told to enter graphics, which shows the order of steps inside opening.
 * Failures are kept as a status that TakeGraphicsStatus returns and resets to kOk, so the order in
 * which the tests take it matters.
 */
#include <gtest/gtest.h>

#include "graphics_fixture.h"

namespace solunex::platform::graphics {
namespace {

// A frontend that counts the switches of graphics mode and may refuse them.
class ModeFrontend final : public Frontend {
 public:
  explicit ModeFrontend(bool canShowGraphics) : canShowGraphics_(canShowGraphics) {}
  void PollInput(bool) override {}
  void Present() override {}
  bool EnterGraphics() override {
    ++entered;
    // These are noted during the call because the framebuffer changes afterwards: a refused
    // opening ends with active false again.
    activeWhenEntered = TheFramebuffer().active;
    heightWhenEntered = TheFramebuffer().height;
    return canShowGraphics_;
  }
  void LeaveGraphics() override { ++left; }
  void Beep() override {}
  void Pause(int) override {}

  int entered = 0;
  int left = 0;
  bool activeWhenEntered = false;
  int heightWhenEntered = 0;

 private:
  bool canShowGraphics_;
};

struct ModeCase {
  ScreenMode mode;
  int maxY;
};

TEST(GraphicsScreen, OpensInTheDetectedMode) {
  for (const ModeCase c : {ModeCase{ScreenMode::kVga, 479}, ModeCase{ScreenMode::kEga, 349},
                           ModeCase{ScreenMode::kCga, 199}}) {
    ModeFrontend frontend(true);
    SetFrontend(&frontend);
    SetDetectedMode(c.mode);
    // Leaves old pixels behind, so the blank check after opening proves that opening clears them.
    TheFramebuffer().pixels.fill(9);
    EXPECT_EQ(OpenGraphics(), GraphicsStatus::kOk);
    EXPECT_TRUE(GraphicsOpen());
    EXPECT_EQ(MaxX(), 639);
    EXPECT_EQ(MaxY(), c.maxY);
    EXPECT_EQ(TheFramebuffer().height, c.maxY + 1);
    EXPECT_EQ(frontend.entered, 1);
    EXPECT_TRUE(frontend.activeWhenEntered);  // the frontend sees the mode it is to show
    EXPECT_EQ(frontend.heightWhenEntered, c.maxY + 1);
    EXPECT_TRUE(Inked().empty());
    // Drawing is clipped to the mode's own rows.
    DrawLine(5, c.maxY - 1, 5, c.maxY + 50);
    // The line asks for 52 rows, but just the last two are on the screen: 478 and 479 in VGA, for
    // example.
    EXPECT_EQ(Inked(), (PixelSet{{5, c.maxY - 1}, {5, c.maxY}}));
    EXPECT_EQ(Colour(), 15);
    CloseGraphics();
    EXPECT_FALSE(GraphicsOpen());
    EXPECT_FALSE(TheFramebuffer().active);
    EXPECT_EQ(frontend.left, 1);
    // An extra close must not reach the frontend, or it would leave graphics mode twice for one
    // entry.
    CloseGraphics();  // closing twice leaves the frontend alone
    EXPECT_EQ(frontend.left, 1);
    SetFrontend(nullptr);
  }
  SetDetectedMode(ScreenMode::kVga);
  // Neither the clipped lines nor the second closes may have left a status behind.
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kOk);
}

TEST(GraphicsScreen, OpeningResetsTheDrawingState) {
  SetFrontend(nullptr);
  ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
  SetColour(4);
  SetWriteMode(WriteMode::kExclusiveOr);
  SetLineStyle(LineStyle::kDashed, LineWidth::kThick);
  SetTextStyle(Font::kTriplex, TextDirection::kVertical, 3);
  SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kBottom);
  MoveTo(50, 60);
  // Opens again without closing first, so the reset has to happen on an open screen too.
  ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
  EXPECT_EQ(Colour(), 15);
  EXPECT_EQ(PositionX(), 0);
  EXPECT_EQ(TextHeight("H"), 8);
  // A background of 1 tells the write modes apart: copying colour 15 gives 15, while exclusive-or
  // would give 1 ^ 15 = 14.
  TheFramebuffer().pixels.fill(1);
  DrawLine(0, 0, 20, 0);     // copy, solid, one pixel wide
  WriteText(0, 10, "\xDB");  // bitmap font, left and top
  EXPECT_EQ(GetPixel(5, 0), 15);
  // The row below the line keeps its background, so the thick width is gone.
  EXPECT_EQ(GetPixel(5, 1), 1);
  // The full block fills its 8 by 8 cell, from (0, 10) to (7, 17). Both corners are lit when the
  // text is placed by its left and top at size 1.
  EXPECT_EQ(GetPixel(0, 10), 15);
  EXPECT_EQ(GetPixel(7, 17), 15);
  CloseGraphics();
}

TEST(GraphicsScreen, AFrontendWithoutGraphicsIsReported) {
  ModeFrontend frontend(false);
  SetFrontend(&frontend);
  EXPECT_EQ(OpenGraphics(), GraphicsStatus::kNoDisplay);
  EXPECT_FALSE(GraphicsOpen());
  EXPECT_FALSE(TheFramebuffer().active);
  // The refusal is both returned by OpenGraphics and kept as the status; taking it once clears it.
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kNoDisplay);
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kOk);
  CloseGraphics();
  // The frontend never entered graphics mode, so closing must not ask it to leave.
  EXPECT_EQ(frontend.left, 0);
  SetFrontend(nullptr);
}

TEST(GraphicsScreen, DrawingOnAClosedScreenIsRefused) {
  SetFrontend(nullptr);
  ASSERT_FALSE(GraphicsOpen());
  TheFramebuffer().pixels.fill(0);
  // Earlier drawing may have left a mark, which would hide whether the refused calls add one.
  TheFramebuffer().changed = {};
  DrawLine(0, 0, 10, 10);
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kNotOpen);
  PutPixel(1, 1, 5);
  WriteText(0, 0, "x");
  DrawRectangle(0, 0, 5, 5);
  ClearRectangle(0, 0, 5, 5);
  ClearScreen();
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kNotOpen);
  EXPECT_TRUE(TheFramebuffer().changed.Empty());
  // PutPixel's 5 would show here had it been written. The status was taken just before, so the
  // last check shows that reading a pixel on a closed screen raises none.
  EXPECT_EQ(GetPixel(1, 1), 0);
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kOk);
}

TEST(GraphicsScreen, StatusTextsAreDistinct) {
  const GraphicsStatus all[] = {GraphicsStatus::kOk, GraphicsStatus::kNotOpen,
                                GraphicsStatus::kNoDisplay, GraphicsStatus::kInvalidFont,
                                GraphicsStatus::kInvalidTextSize};
  EXPECT_STREQ(GraphicsStatusText(GraphicsStatus::kOk), "No error");
  for (const GraphicsStatus a : all)
    for (const GraphicsStatus b : all) {
      if (a != b) {
        EXPECT_STRNE(GraphicsStatusText(a), GraphicsStatusText(b));
      }
    }
}

TEST_F(GraphicsTest, PixelsOutsideTheScreenReadAsZeroAndAreNotWritten) {
  PutPixel(639, 479, 20);  // colours are taken modulo 16
  // 20 modulo 16 is 4.
  EXPECT_EQ(GetPixel(639, 479), 4);
  PutPixel(640, 0, 3);
  PutPixel(-1, 0, 3);
  PutPixel(0, 480, 3);
  EXPECT_EQ(Inked(), (PixelSet{{639, 479}}));
  EXPECT_EQ(GetPixel(-1, 0), 0);
  EXPECT_EQ(GetPixel(0, 480), 0);
  SetWriteMode(WriteMode::kExclusiveOr);
  // Exclusive-or over the 4 already there would give 5, so reading 1 proves a plain write.
  PutPixel(639, 479, 1);  // putting a pixel ignores the write mode
  EXPECT_EQ(GetPixel(639, 479), 1);
}

}  // namespace
}  // namespace solunex::platform::graphics
