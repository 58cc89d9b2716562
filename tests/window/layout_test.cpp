/*
 * Checks the arithmetic that fits the picture into the window and turns mouse motion in output
 * pixels into mouse units. It is all integer work, so the cases aim at sizes that do not divide
 * evenly and at negative values.
 */
#include "platform/window/layout.h"

#include <gtest/gtest.h>

namespace solunex::platform::window {
namespace {

TEST(PlacePicture, LargestWholeScaleCentred) {
  struct Case {
    int outputWidth, outputHeight, pictureWidth, pictureHeight;
    Placement placement;
  };
  // The scale is the smaller of the two whole quotients, but at least 1, and half of the space
  // left goes before the picture. For 1280 x 959 the height allows only 959 / 480 = 1, which gives
  // offsets of 320 and 479 / 2 = 239.
  const Case cases[] = {
      {640, 480, 640, 480, {1, 0, 0, 640, 480}},
      {640, 480, 640, 400, {1, 0, 40, 640, 400}},
      {640, 480, 640, 350, {1, 0, 65, 640, 350}},
      {640, 480, 640, 200, {1, 0, 140, 640, 200}},
      {1280, 960, 640, 400, {2, 0, 80, 1280, 800}},
      {1280, 959, 640, 480, {1, 320, 239, 640, 480}},
      {1400, 1000, 640, 400, {2, 60, 100, 1280, 800}},
      {1921, 1081, 640, 200, {3, 0, 240, 1920, 600}},
      {1921, 1200, 640, 480, {2, 320, 120, 1280, 960}},
      // Too small even at scale 1: the middle shows.
      {600, 300, 640, 400, {1, -20, -50, 640, 400}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlacePicture(c.outputWidth, c.outputHeight, c.pictureWidth, c.pictureHeight),
              c.placement)
        << c.outputWidth << " x " << c.outputHeight << " for " << c.pictureWidth << " x "
        << c.pictureHeight;
  }
}

TEST(StartScale, FitsTheUsableArea) {
  EXPECT_EQ(StartScale(1024, 768, 640, 480), 1);
  EXPECT_EQ(StartScale(1920, 1040, 640, 480), 2);
  EXPECT_EQ(StartScale(3840, 2100, 640, 480), 4);
  // The height gives 400 / 480 = 0, which is raised to 1.
  EXPECT_EQ(StartScale(800, 400, 640, 480), 1);
}

TEST(ToMouseUnits, WholeUnitsAndTheRestCarried) {
  // Shared by all the calls below, so each expected value depends on those before it.
  MotionCarry carry;
  // Two output pixels a unit across, four down (text mode at scale 2).
  EXPECT_EQ(ToMouseUnits(carry, 16, 32, 2, 4), (Motion{8, 8}));
  EXPECT_EQ(ToMouseUnits(carry, 1, 3, 2, 4), (Motion{0, 0}));
  EXPECT_EQ(ToMouseUnits(carry, 1, 1, 2, 4), (Motion{1, 1}));
  // Slow motion adds up; going back undoes it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ToMouseUnits(carry, 0, 1, 2, 4), (Motion{0, 0}));
  EXPECT_EQ(ToMouseUnits(carry, 0, 1, 2, 4), (Motion{0, 1}));
  // Division rounds towards zero: -3 / 2 is -1 with -1 left over, and -5 / 4 is -1 with -1 left
  // over. The leftover keeps its sign, so a step of one pixel back brings it to 0.
  EXPECT_EQ(ToMouseUnits(carry, -3, -5, 2, 4), (Motion{-1, -1}));
  EXPECT_EQ(carry.horizontal, -1);
  EXPECT_EQ(carry.vertical, -1);
  EXPECT_EQ(ToMouseUnits(carry, 1, 1, 2, 4), (Motion{0, 0}));
  EXPECT_EQ(carry.horizontal, 0);
  EXPECT_EQ(carry.vertical, 0);
  // One output pixel a unit passes everything on.
  EXPECT_EQ(ToMouseUnits(carry, -7, 9, 1, 1), (Motion{-7, 9}));
}

}  // namespace
}  // namespace solunex::platform::window
