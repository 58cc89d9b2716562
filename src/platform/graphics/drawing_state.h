// A canvas's drawing state, shared by its drawing and text modules: whether it is open,
// the drawing attributes and the text style.
#pragma once

#include <cstdint>

#include "platform/graphics/graphics.h"

namespace solunex::platform::graphics {

struct TextStyle {
  Font font = Font::kDefault;
  TextDirection direction = TextDirection::kHorizontal;
  int size = 1;                                                // 0..10
  int xMultiply = 1, xDivide = 1, yMultiply = 1, yDivide = 1;  // the scaling of size 0
  HorizontalJustify horizontal = HorizontalJustify::kLeft;
  VerticalJustify vertical = VerticalJustify::kTop;
};

struct DrawingState {
  bool open = false;
  int colour = 15;  // 0-15
  WriteMode writeMode = WriteMode::kCopy;
  std::uint16_t linePattern = 0xFFFF;
  LineWidth lineWidth = LineWidth::kNormal;
  int positionX = 0;
  int positionY = 0;
  TextStyle text;
};

}  // namespace solunex::platform::graphics
