/*
 * Checks straight lines on the 640 by 480 screen pixel by pixel: their shape, clipping, thickness,
 * dashes, exclusive-or drawing and the current position. Tests draw through the free functions,
 * then compare the inked pixels with a hand-written set or with ReferenceLine, or look at single
 * pixels or the whole framebuffer where exclusive-or is at work. The fixture opens the screen
 * afresh for each test. Ink means a pixel that is not 0, so the tests that set no colour rely on
 * the default one being other than 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "graphics_fixture.h"
#include "reference_line.h"

namespace solunex::platform::graphics {
namespace {

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  // A set, so the order in which the pixels are drawn is not checked, only which ones end up
  // inked.
  PixelSet expected;
};

// One line of every octant from (10, 10), and each of them reversed: the minor
// coordinate is the nearest to the exact line, halves toward the first end point.
const LineCase kOctants[] = {
    {"east-south-east", 10, 10, 14, 12, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
    {"back from ESE", 14, 12, 10, 10, {{14, 12}, {13, 12}, {12, 11}, {11, 11}, {10, 10}}},
    {"south-south-east", 10, 10, 12, 14, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}}},
    {"south-south-west", 10, 10, 8, 14, {{10, 10}, {10, 11}, {9, 12}, {9, 13}, {8, 14}}},
    {"west-south-west", 10, 10, 6, 12, {{10, 10}, {9, 10}, {8, 11}, {7, 11}, {6, 12}}},
    {"west-north-west", 10, 10, 6, 8, {{10, 10}, {9, 10}, {8, 9}, {7, 9}, {6, 8}}},
    {"north-north-west", 10, 10, 8, 6, {{10, 10}, {10, 9}, {9, 8}, {9, 7}, {8, 6}}},
    {"north-north-east", 10, 10, 12, 6, {{10, 10}, {10, 9}, {11, 8}, {11, 7}, {12, 6}}},
    {"east-north-east", 10, 10, 14, 8, {{10, 10}, {11, 10}, {12, 9}, {13, 9}, {14, 8}}},
    {"back from ENE", 14, 8, 10, 10, {{14, 8}, {13, 8}, {12, 9}, {11, 9}, {10, 10}}},
    {"shallow 1 in 3", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
    {"diagonal", 3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
    {"one point", 5, 7, 5, 7, {{5, 7}}},
    {"vertical", 2, 4, 2, 1, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
    // Clipped: only the part on the screen, the pixels the whole line would have.
    {"into the left edge", -4, 0, 4, 2, {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
    {"out of the top", 1, 1, 3, -5, {{1, 1}, {1, 0}}},
    {"past the right edge", 637, 5, 642, 5, {{637, 5}, {638, 5}, {639, 5}}},
    {"past the bottom corner", 637, 477, 700, 540, {{637, 477}, {638, 478}, {639, 479}}},
    {"wholly outside", -10, -10, -1, 500, {}},
    {"below the screen", 0, 480, 639, 480, {}},
};

TEST_F(GraphicsTest, LinesIncludeBothEndsInEveryOctant) {
  for (const LineCase& line : kOctants) {
    // Without this the earlier lines would still be inked and the sets would differ.
    ClearScreen();
    DrawLine(line.x1, line.y1, line.x2, line.y2);
    EXPECT_EQ(Inked(), line.expected) << line.name;
  }
}

// The three bits of s choose dashes (1), thickness (2) and exclusive-or (4): s = 5 is a dashed,
// normal-width line in exclusive-or. ReferenceLine needs no write mode, because on a cleared
// screen both modes must leave the same ink; a pixel toggled twice by one line would go back to 0
// and show up as missing.
TEST_F(GraphicsTest, RandomLinesMatchTheExactRuleAndClip) {
  // The fixed seed gives the same lines on each run with the same standard library, so a failure
  // can be repeated.
  std::mt19937 random(1994);
  std::uniform_int_distribution<int> coordinate(-300, 900);
  std::uniform_int_distribution<int> style(0, 7);
  for (int trial = 0; trial < 300; ++trial) {
    const int x1 = coordinate(random), y1 = coordinate(random);
    const int x2 = coordinate(random), y2 = coordinate(random);
    const int s = style(random);
    const LineStyle dashes = s & 1 ? LineStyle::kDashed : LineStyle::kSolid;
    const LineWidth width = s & 2 ? LineWidth::kThick : LineWidth::kNormal;
    SetLineStyle(dashes, width);
    SetWriteMode(s & 4 ? WriteMode::kExclusiveOr : WriteMode::kCopy);
    ClearScreen();
    DrawLine(x1, y1, x2, y2);
    ASSERT_TRUE(InkedExactly(
        ReferenceLine(x1, y1, x2, y2, LinePattern(dashes), width == LineWidth::kThick)))
        << x1 << "," << y1 << " " << x2 << "," << y2 << " style " << s;
  }
}

TEST_F(GraphicsTest, FarAwayEndPointsAreClippedExactly) {
  // The ends are 2^32 - 1 apart, more than a 32-bit int can hold, so the clipping has to work in
  // something wider.
  DrawLine(INT_MIN, 3, INT_MAX, 3);
  PixelSet row;
  for (int x = 0; x < 640; ++x) row.insert({x, 3});
  EXPECT_EQ(Inked(), row);

  ClearScreen();
  DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  PixelSet diagonal;
  // The diagonal leaves through the bottom edge after row 479, well before the right edge.
  for (int t = 0; t < 480; ++t) diagonal.insert({t, t});
  EXPECT_EQ(Inked(), diagonal);

  ClearScreen();
  // At x = 0 the exact row is 20.5, and a half goes toward the first end, so row 20 lasts through
  // x = 0 and row 21 starts at x = 1.
  DrawLine(-1000000, 20, 1000000, 21);  // half way along it crosses from row 20 to 21
  EXPECT_EQ(Inked(), ReferenceLine(-1000000, 20, 1000000, 21));
  // A shallow line has one pixel in each column, so the change of row adds none.
  EXPECT_EQ(Inked().size(), 640u);
}

// A mostly horizontal line gains the pixels above and below each of its own, so (12, 11) brings
// (12, 10) and (12, 12), and 5 points become 15. A mostly vertical line gains those to the left
// and right.
TEST_F(GraphicsTest, ThickLinesAddTheNeighboursAcross) {
  SetLineStyle(LineStyle::kSolid, LineWidth::kThick);
  DrawLine(10, 10, 14, 12);
  const PixelSet shallow = {{10, 9},  {10, 10}, {10, 11}, {11, 9},  {11, 10},
                            {11, 11}, {12, 10}, {12, 11}, {12, 12}, {13, 10},
                            {13, 11}, {13, 12}, {14, 11}, {14, 12}, {14, 13}};
  EXPECT_EQ(Inked(), shallow);

  ClearScreen();
  DrawLine(0, 5, 0, 7);  // on the left edge: the column left of it is off the screen
  EXPECT_EQ(Inked(), (PixelSet{{0, 5}, {0, 6}, {0, 7}, {1, 5}, {1, 6}, {1, 7}}));
}

TEST_F(GraphicsTest, DashedLinesFollowThePatternFromTheFirstEnd) {
  ASSERT_EQ(LinePattern(LineStyle::kSolid), 0xFFFF);
  // Read from the highest bit, 0xF0F0 is four pixels on, four off, and so on. Read from the
  // lowest, each line would start with a gap.
  ASSERT_EQ(LinePattern(LineStyle::kDashed), 0xF0F0);
  SetLineStyle(LineStyle::kDashed, LineWidth::kNormal);
  const auto run = [](std::initializer_list<int> xs, int y) {
    PixelSet pixels;
    for (const int x : xs) pixels.insert({x, y});
    return pixels;
  };
  DrawLine(0, 0, 17, 0);
  EXPECT_EQ(Inked(), run({0, 1, 2, 3, 8, 9, 10, 11, 16, 17}, 0));

  ClearScreen();
  // The pattern is counted in steps from the first end, not by coordinate: steps 0 to 3 ink 17 to
  // 14, steps 4 to 7 skip 13 to 10, and steps 16 and 17 ink 1 and 0.
  DrawLine(17, 0, 0, 0);
  EXPECT_EQ(Inked(), run({17, 16, 15, 14, 9, 8, 7, 6, 1, 0}, 0));

  ClearScreen();
  // Steps 0 to 3 fall on x = -2 to 1, of which 0 and 1 are visible; the gap covers 2 to 5 and the
  // next dash 6 to 9.
  DrawLine(-2, 0, 9, 0);  // the pattern keeps its phase from the clipped-off start
  EXPECT_EQ(Inked(), run({0, 1, 6, 7, 8, 9}, 0));

  ClearScreen();
  SetLineStyle(LineStyle::kDashed, LineWidth::kThick);
  // Rows 2 to 5 are the dash and 6 to 9 the gap. Each step switches all three columns together.
  DrawLine(5, 2, 5, 9);
  PixelSet thick;
  for (const int y : {2, 3, 4, 5})
    for (const int x : {4, 5, 6}) thick.insert({x, y});
  EXPECT_EQ(Inked(), thick);
}

TEST_F(GraphicsTest, ExclusiveOrDrawnTwiceRestoresTheScreen) {
  struct Style {
    LineStyle style;
    LineWidth width;
  };
  const Style styles[] = {{LineStyle::kSolid, LineWidth::kNormal},
                          {LineStyle::kSolid, LineWidth::kThick},
                          {LineStyle::kDashed, LineWidth::kThick}};
  const int lines[][4] = {
      {1, 1, 600, 300}, {300, 5, 2, 470}, {320, 0, 320, 479}, {-50, 100, 700, 90}};
  FillBusyPattern();
  // A copy of the pixels, not a reference, so later drawing leaves it as it was. It serves every
  // style and line, because each pair of draws must end where it began.
  const auto before = TheFramebuffer().pixels;
  SetWriteMode(WriteMode::kExclusiveOr);
  SetColour(15);
  for (const Style& style : styles) {
    SetLineStyle(style.style, style.width);
    for (const auto& l : lines) {
      DrawLine(l[0], l[1], l[2], l[3]);
      // Without this check a DrawLine that drew nothing would pass the test.
      EXPECT_NE(TheFramebuffer().pixels, before);
      DrawLine(l[0], l[1], l[2], l[3]);
      EXPECT_EQ(TheFramebuffer().pixels, before)
          << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
    }
  }
}

TEST_F(GraphicsTest, ExclusiveOrTogglesEachPixelOnce) {
  // The cursor line of the chart: one column, colour 15 over a background.
  SetColour(3);
  DrawLine(100, 10, 100, 20);
  SetWriteMode(WriteMode::kExclusiveOr);
  SetColour(15);
  DrawLine(100, 5, 100, 15);
  // Rows 5 to 9 were blank and become 0 ^ 15 = 15; rows 10 to 15 held colour 3 and become 3 ^ 15 =
  // 12. Rows 4 and 16, just past the ends, must stay as they were.
  for (int y = 5; y <= 15; ++y) EXPECT_EQ(GetPixel(100, y), y < 10 ? 15 : (3 ^ 15)) << y;
  EXPECT_EQ(GetPixel(100, 16), 3);
  EXPECT_EQ(GetPixel(100, 4), 0);
}

TEST_F(GraphicsTest, ExclusiveOrStillTogglesAfterManyShapes) {
  // Each exclusive-or shape marks its pixels with a number of its own, 1 to 65535 in
  // turn: the last shape here has the number of the first, which must not be taken
  // for the first's mark.
  SetWriteMode(WriteMode::kExclusiveOr);
  SetColour(5);
  DrawLine(10, 10, 10, 10);
  // The first shape and these 65534 use up all 65535 numbers, so the next one gets the first's
  // number again. If the old mark at (10, 10) still counted, that pixel would be skipped and keep
  // colour 5 instead of returning to 0.
  for (int shape = 0; shape < 65534; ++shape) DrawLine(20, 20, 20, 20);
  DrawLine(10, 10, 10, 10);
  EXPECT_EQ(GetPixel(10, 10), 0);
  EXPECT_EQ(GetPixel(20, 20), 0);  // an even number of toggles
}

TEST_F(GraphicsTest, PositionMovesWithLineTo) {
  MoveTo(2, 3);
  // Each LineTo starts where the last one ended, so the corner (5, 3) belongs to both lines.
  LineTo(5, 3);
  LineTo(5, 5);
  EXPECT_EQ(PositionX(), 5);
  EXPECT_EQ(PositionY(), 5);
  EXPECT_EQ(Inked(), (PixelSet{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}}));
  // Clearing also puts the position back to (0, 0), so a LineTo after it starts from there unless
  // MoveTo comes first.
  ClearScreen();
  EXPECT_EQ(PositionX(), 0);
  EXPECT_EQ(PositionY(), 0);
}

}  // namespace
}  // namespace solunex::platform::graphics
