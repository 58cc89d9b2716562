/*
 * Compares drawn rectangles with pixel sets worked out independently, then checks that clearing
 * stays inside its bounds. A table of single operations also checks the bookkeeping that goes with
 * drawing: the changed rectangle and the generation counter of the framebuffer. Rectangles are
 * given by inclusive corners, and drawing is clipped to a 640 by 480 screen.
 */
#include <gtest/gtest.h>

#include "graphics_fixture.h"

namespace solunex::platform::graphics {
namespace {

// Corners are inserted twice, which a set absorbs, so (4, 4, 4, 4) gives one pixel. The corners
// must come in ascending order, or the loops run empty.
PixelSet Outline(int left, int top, int right, int bottom) {
  PixelSet pixels;
  for (int x = left; x <= right; ++x) pixels.insert({x, top}), pixels.insert({x, bottom});
  for (int y = top; y <= bottom; ++y) pixels.insert({left, y}), pixels.insert({right, y});
  return pixels;
}

TEST_F(GraphicsTest, RectanglesDrawTheirOutline) {
  DrawRectangle(2, 3, 6, 5);
  EXPECT_EQ(Inked(), Outline(2, 3, 6, 5));
  ClearScreen();
  DrawRectangle(6, 5, 2, 3);  // corners in the other order
  EXPECT_EQ(Inked(), Outline(2, 3, 6, 5));
  ClearScreen();
  DrawRectangle(4, 4, 4, 4);
  EXPECT_EQ(Inked(), (PixelSet{{4, 4}}));
  ClearScreen();
  DrawRectangle(0, 8, 639, 479);  // the chart's frame, along the screen's edges
  EXPECT_EQ(Inked(), Outline(0, 8, 639, 479));
  ClearScreen();
  DrawRectangle(-5, -5, 3, 2);  // only the parts on the screen
  // The left and top sides fall off the screen. What remains is column 3 in rows 0 to 2 and row 2
  // in columns 0 to 3, which share the corner (3, 2): six pixels.
  EXPECT_EQ(Inked(), (PixelSet{{3, 0}, {3, 1}, {3, 2}, {0, 2}, {1, 2}, {2, 2}}));
}

// A corner drawn by two sides would cancel itself under exclusive-or and leave a hole. Comparing
// with a copy-mode rectangle finds such holes, and a second pass must bring back the blank screen.
TEST_F(GraphicsTest, ExclusiveOrRectanglesDrawEachCornerOnce) {
  SetWriteMode(WriteMode::kExclusiveOr);
  for (const LineWidth width : {LineWidth::kNormal, LineWidth::kThick}) {
    SetLineStyle(LineStyle::kSolid, width);
    SetWriteMode(WriteMode::kCopy);
    ClearScreen();
    DrawRectangle(10, 10, 20, 15);
    const PixelSet copied = Inked();
    SetWriteMode(WriteMode::kExclusiveOr);
    ClearScreen();
    DrawRectangle(10, 10, 20, 15);
    EXPECT_EQ(Inked(), copied);
    DrawRectangle(10, 10, 20, 15);
    EXPECT_TRUE(Inked().empty());
  }
  // A thick outline is the thin one and its neighbours on both sides.
  EXPECT_EQ(InkBounds(), PixelRect{});
  SetWriteMode(WriteMode::kCopy);
  DrawRectangle(10, 10, 20, 15);
  // The thick style is still set from the loop's last pass, so each side reaches one pixel further
  // out: 10 - 1 = 9 and 20 + 1 = 21 across, 10 - 1 = 9 and 15 + 1 = 16 down.
  EXPECT_EQ(InkBounds(), (PixelRect{9, 9, 21, 16}));
  // The thick left side covers columns 9 to 11, so column 12 is the first one inside.
  EXPECT_EQ(GetPixel(11, 12), 15);
  EXPECT_EQ(GetPixel(12, 12), 0);  // the inside stays open
}

TEST_F(GraphicsTest, ClearRectangleBlanksOnlyTheRectangle) {
  TheFramebuffer().pixels.fill(7);
  SetWriteMode(WriteMode::kExclusiveOr);  // clearing ignores the write mode
  // The corners are given in reverse, and columns 2 to 5 of rows 3 to 6 are expected blank, edges
  // included.
  ClearRectangle(5, 6, 2, 3);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(GetPixel(x, y), (x >= 2 && x <= 5 && y >= 3 && y <= 6) ? 0 : 7) << x << "," << y;
  // The far corner is cut to (639, 479), while the column and the row just before the rectangle
  // keep their 7.
  ClearRectangle(630, 470, 5000, 5000);
  EXPECT_EQ(GetPixel(639, 479), 0);
  EXPECT_EQ(GetPixel(629, 479), 7);
  EXPECT_EQ(GetPixel(639, 469), 7);
}

// What one operation marks changed, starting from nothing marked.
struct ChangeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; each works on
  // the global drawing state.
  void (*draw)();
  PixelRect changed;
};

// Expected bounds are sorted, clipped and inclusive: the line from x 30 to 10 marks 10 to 30, and
// a single pixel has equal corners. An empty rectangle means that nothing may be marked.
const ChangeCase kChanges[] = {
    {"line", [] { DrawLine(30, 40, 10, 45); }, {10, 40, 30, 45}},
    {"clipped line", [] { DrawLine(-100, 5, 100, 5); }, {0, 5, 100, 5}},
    {"thick line",
     [] {
       SetLineStyle(LineStyle::kSolid, LineWidth::kThick);
       DrawLine(10, 10, 20, 10);
     },
     {10, 9, 20, 11}},
    {"line outside", [] { DrawLine(-10, -10, -1, -1); }, {}},
    {"pixel", [] { PutPixel(7, 8, 3); }, {7, 8, 7, 8}},
    {"pixel outside", [] { PutPixel(640, 8, 3); }, {}},
    {"rectangle", [] { DrawRectangle(600, 400, 700, 500); }, {600, 400, 639, 479}},
    {"clear", [] { ClearRectangle(-3, 2, 4, 9); }, {0, 2, 4, 9}},
    {"clear outside", [] { ClearRectangle(-3, -2, -1, 9); }, {}},
    {"text", [] { WriteText(16, 24, "ab"); }, {16, 24, 30, 30}},  // the ink, not the cell
    {"screen", [] { ClearScreen(); }, {0, 0, 639, 479}},
};

TEST_F(GraphicsTest, EveryOperationMarksWhatItChanged) {
  for (const ChangeCase& change : kChanges) {
    // Clearing marks the whole screen, so the mark is reset after it and not before. The line
    // style is reset because the thick line case leaves it changed.
    ClearScreen();
    SetLineStyle(LineStyle::kSolid, LineWidth::kNormal);
    Framebuffer& framebuffer = TheFramebuffer();
    framebuffer.changed = {};
    const std::uint64_t generation = framebuffer.generation;
    change.draw();
    EXPECT_EQ(framebuffer.changed, change.changed) << change.name;
    // The generation must move exactly when something was marked; an operation wholly off the
    // screen leaves it alone.
    EXPECT_EQ(framebuffer.generation != generation, !change.changed.Empty()) << change.name;
  }
}

}  // namespace
}  // namespace solunex::platform::graphics
