// The box styles and their frames and separators.
#include "ui/screen.h"

namespace solunex::ui {

// The initializers are positional and follow the member order of BoxCharacters.
BoxCharacters BoxStyle(int style) {
  switch (style) {
    case 1:
      return {218, 191, 192, 217, 196, 179, 195, 180};
    case 2:
      return {213, 184, 212, 190, 205, 179, 198, 181};
    case 3:
      return {201, 187, 200, 188, 205, 186, 204, 185};
    case 4:
      return {214, 183, 211, 189, 196, 186, 199, 182};
    case 5:
      return {'+', '+', '+', '+', '-', '|', '+', '+'};
    // Any other style number is itself the character for all eight parts, cut to its low byte: 32
    // gives a frame of spaces.
    default: {
      const auto v = static_cast<std::uint8_t>(style);
      return {v, v, v, v, v, v, v, v};
    }
  }
}

namespace {

// One frame row: the end characters at left and right, the middle character between.
void DrawRow(int row, int left, int right, std::uint8_t first, std::uint8_t middle,
             std::uint8_t last) {
  // The cursor is placed once, so the row relies on PutCell moving it on. With left 2 and right 6,
  // the middle character fills columns 3 to 5.
  const int attribute = FrameAttribute();
  SetCursor(row, left);
  PutCell(first, attribute);
  for (int column = left + 1; column < right; ++column) PutCell(middle, attribute);
  WriteCell(last, attribute);
}

}  // namespace

void DrawBox(int top, int left, int bottom, int right, int style) {
  const BoxCharacters box = BoxStyle(style);
  const int attribute = FrameAttribute();
  DrawRow(top, left, right, box.topLeft, box.horizontal, box.topRight);
  // Only the border cells are written, so whatever is inside the box stays. The corner rows are
  // left out here: top 3 and bottom 7 give sides on rows 4 to 6.
  for (int row = top + 1; row < bottom; ++row) {
    SetCursor(row, left);
    WriteCell(box.vertical, attribute);
    SetCursor(row, right);
    WriteCell(box.vertical, attribute);
  }
  DrawRow(bottom, left, right, box.bottomLeft, box.horizontal, box.bottomRight);
}

// Given the box's own left, right and style, the tees replace its side characters on that row and
// join the line to the frame.
void DrawSeparator(int row, int left, int right, int style) {
  const BoxCharacters box = BoxStyle(style);
  DrawRow(row, left, right, box.leftTee, box.horizontal, box.rightTee);
}

}  // namespace solunex::ui
