#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "canvas_scene.h"
#include "graphics_fixture.h"
#include "reference_line.h"

namespace solunex::platform::graphics {
namespace {

// A framebuffer of its own, on the heap (it is 300 KB).
std::unique_ptr<Framebuffer> NewFramebuffer() {
  return std::make_unique<Framebuffer>();
}

TEST(Canvas, OpensInItsModeWithTheDefaultState) {
  for (const auto& [mode, height] :
       {std::pair{ScreenMode::kVga, 480}, {ScreenMode::kEga, 350}, {ScreenMode::kCga, 200}}) {
    auto framebuffer = NewFramebuffer();
    framebuffer->pixels.fill(9);
    Canvas canvas(*framebuffer, mode);
    EXPECT_TRUE(canvas.IsOpen());
    EXPECT_EQ(canvas.Mode(), mode);
    EXPECT_EQ(canvas.MaxX(), 639);
    EXPECT_EQ(canvas.MaxY(), height - 1);
    EXPECT_EQ(framebuffer->height, height);
    EXPECT_EQ(framebuffer->changed, (PixelRect{0, 0, 639, height - 1}));
    EXPECT_FALSE(framebuffer->active);  // shown by no frontend
    EXPECT_EQ(canvas.GetPixel(100, 100), 0);
    EXPECT_EQ(canvas.Colour(), 15);
    EXPECT_EQ(canvas.TakeStatus(), GraphicsStatus::kOk);
  }
}

TEST(Canvas, AClosedCanvasRefusesDrawingAndLeavesThePixels) {
  auto framebuffer = NewFramebuffer();
  framebuffer->pixels.fill(3);
  Canvas canvas(*framebuffer);
  EXPECT_FALSE(canvas.IsOpen());
  canvas.DrawLine(0, 0, 10, 10);
  EXPECT_EQ(canvas.TakeStatus(), GraphicsStatus::kNotOpen);
  canvas.Open(ScreenMode::kCga);
  canvas.SetColour(4);
  canvas.Close();
  canvas.WriteText(0, 0, "x");
  canvas.Clear();
  EXPECT_EQ(canvas.TakeStatus(), GraphicsStatus::kNotOpen);
  EXPECT_EQ(canvas.GetPixel(0, 0), 0);  // as Open left it
  EXPECT_EQ(canvas.Colour(), 4);        // the state can still be read and set
  EXPECT_EQ(canvas.TakeStatus(), GraphicsStatus::kOk);
}

// Two canvases drawn in turn, operation by operation: each ends as if drawn alone, and
// state set on one (colour, write mode, line style, position, text style, failures) is
// not seen by the other.
TEST(Canvas, TwoCanvasesDrawnInTurnDoNotAffectEachOther) {
  auto aloneA = NewFramebuffer(), aloneB = NewFramebuffer();
  Canvas soloA(*aloneA, ScreenMode::kVga), soloB(*aloneB, ScreenMode::kCga);
  const std::vector<int> readingsA = DrawScene(soloA, 1);
  const std::vector<int> readingsB = DrawScene(soloB, 4);

  auto framebufferA = NewFramebuffer(), framebufferB = NewFramebuffer();
  Canvas a(*framebufferA, ScreenMode::kVga), b(*framebufferB, ScreenMode::kCga);
  a.SetColour(2);
  a.SetWriteMode(WriteMode::kExclusiveOr);
  a.SetLineStyle(LineStyle::kDashed, LineWidth::kThick);
  a.SetTextStyle(Font::kTriplex, TextDirection::kVertical, 3);
  a.MoveTo(50, 60);
  a.SetTextStyle(Font::kSmall, TextDirection::kHorizontal, 12);
  EXPECT_EQ(b.Colour(), 15);
  EXPECT_EQ(b.CurrentWriteMode(), WriteMode::kCopy);
  EXPECT_EQ(b.PositionX(), 0);
  EXPECT_EQ(b.TextHeight("H"), 8);
  EXPECT_EQ(b.TakeStatus(), GraphicsStatus::kOk);
  EXPECT_EQ(a.TakeStatus(), GraphicsStatus::kInvalidTextSize);
  b.DrawLine(0, 0, 639, 199);
  EXPECT_EQ(a.GetPixel(320, 100), 0);
  EXPECT_EQ(framebufferA->height, 480);

  // The scenes again, interleaved a scene at a time on separate framebuffers.
  EXPECT_EQ(DrawScene(a, 1), readingsA);
  EXPECT_EQ(DrawScene(b, 4), readingsB);
  EXPECT_EQ(DrawScene(a, 1), readingsA);
  EXPECT_EQ(framebufferA->pixels, aloneA->pixels);
  EXPECT_EQ(framebufferB->pixels, aloneB->pixels);
  EXPECT_NE(framebufferA->pixels, framebufferB->pixels);
}

TEST(Canvas, DrawingOnACanvasLeavesTheScreenAlone) {
  SetFrontend(nullptr);
  ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
  SetColour(6);
  MoveTo(7, 8);
  const auto screenBefore = TheFramebuffer().pixels;
  auto framebuffer = NewFramebuffer();
  Canvas canvas(*framebuffer, ScreenMode::kEga);
  DrawScene(canvas, 2);
  EXPECT_EQ(TheFramebuffer().pixels, screenBefore);
  EXPECT_EQ(MaxY(), 479);
  EXPECT_EQ(Colour(), 6);
  EXPECT_EQ(PositionX(), 7);
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kOk);  // the scene's failures are its own
  EXPECT_EQ(&TheScreenCanvas().Picture(), &TheFramebuffer());
  CloseGraphics();
}

// The free functions draw what a canvas draws with the same operations, in each mode.
TEST(Canvas, TheScreenFunctionsDrawAsACanvasDoes) {
  for (const ScreenMode mode : {ScreenMode::kVga, ScreenMode::kEga, ScreenMode::kCga}) {
    for (const int variant : {0, 3}) {
      SetFrontend(nullptr);
      SetDetectedMode(mode);
      ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
      ScreenFunctions screen;
      const std::vector<int> screenReadings = DrawScene(screen, variant);
      auto framebuffer = NewFramebuffer();
      Canvas canvas(*framebuffer, mode);
      EXPECT_EQ(DrawScene(canvas, variant), screenReadings);
      EXPECT_EQ(framebuffer->pixels, TheFramebuffer().pixels) << variant;
      CloseGraphics();
    }
  }
  SetDetectedMode(ScreenMode::kVga);
}

// Lines on a canvas follow the exact rule and clip at its own mode's bottom row.
TEST(Canvas, LinesMatchTheExactRuleInEveryMode) {
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> coordinate(-200, 800);
  for (const ScreenMode mode : {ScreenMode::kVga, ScreenMode::kEga, ScreenMode::kCga}) {
    auto framebuffer = NewFramebuffer();
    Canvas canvas(*framebuffer, mode);
    for (int trial = 0; trial < 60; ++trial) {
      const int x1 = coordinate(random), y1 = coordinate(random);
      const int x2 = coordinate(random), y2 = coordinate(random);
      const bool thick = trial % 2 != 0;
      const LineStyle dashes = trial % 3 ? LineStyle::kSolid : LineStyle::kDashed;
      canvas.SetLineStyle(dashes, thick ? LineWidth::kThick : LineWidth::kNormal);
      canvas.Clear();
      canvas.DrawLine(x1, y1, x2, y2);
      ASSERT_TRUE(
          InkedExactly(ReferenceLine(x1, y1, x2, y2, LinePattern(dashes), thick, canvas.MaxY() + 1),
                       *framebuffer))
          << x1 << "," << y1 << " " << x2 << "," << y2 << " mode " << static_cast<int>(mode);
    }
  }
}

}  // namespace
}  // namespace solunex::platform::graphics
