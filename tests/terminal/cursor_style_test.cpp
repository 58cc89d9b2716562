/*
 * Checks which cursor shape a range of scan lines gives in colour and monochrome cells.
 */
#include "platform/terminal/cursor_style.h"

#include <gtest/gtest.h>

#include "platform/video.h"

namespace solunex::platform::terminal {
namespace {

TEST(ShapeOfCursorLines, UnderlineForTheNormalCursorBlockForInsertMode) {
  const struct {
    int start, end, videoMode;
    CursorShape shape;
  } cases[] = {
      {6, 7, kColourTextMode, CursorShape::kUnderline},  // the normal colour cursor
      {3, 7, kColourTextMode, CursorShape::kBlock},      // insert mode
      {7, 7, kColourTextMode, CursorShape::kUnderline},
      {0, 7, kColourTextMode, CursorShape::kBlock},
      {5, 7, kColourTextMode, CursorShape::kBlock},  // three lines of eight
      {12, 13, kMonochromeTextMode, CursorShape::kUnderline},
      {11, 13, kMonochromeTextMode, CursorShape::kUnderline},  // three lines of fourteen
      {5, 13, kMonochromeTextMode, CursorShape::kBlock},
      {7, 2, kColourTextMode, CursorShape::kBlock},  // wraps round
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapeOfCursorLines(c.start, c.end, CellScanLines(c.videoMode)), c.shape)
        << c.start << "-" << c.end << " in mode " << c.videoMode;
  }
}

}  // namespace
}  // namespace solunex::platform::terminal
