#include "platform/window/layout.h"

#include <algorithm>
#include <cassert>

namespace solunex::platform::window {
namespace {

// Whole units of the summed motion, truncated toward zero; the rest stays carried.
int TakeUnits(int& carry, int pixels, int pixelsPerUnit) {
  assert(pixelsPerUnit >= 1);
  carry += pixels;
  const int units = carry / pixelsPerUnit;
  carry -= units * pixelsPerUnit;
  return units;
}

}  // namespace

Placement PlacePicture(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight) {
  assert(pictureWidth > 0 && pictureHeight > 0);
  Placement placement;
  placement.scale = std::max(1, std::min(outputWidth / pictureWidth, outputHeight / pictureHeight));
  placement.width = pictureWidth * placement.scale;
  placement.height = pictureHeight * placement.scale;
  // Halving toward minus infinity keeps the odd pixel on the right and below, also
  // when the output is the smaller.
  placement.left = (outputWidth - placement.width) >> 1;
  placement.top = (outputHeight - placement.height) >> 1;
  return placement;
}

int StartScale(int usableWidth, int usableHeight, int pictureWidth, int pictureHeight) {
  return PlacePicture(usableWidth, usableHeight, pictureWidth, pictureHeight).scale;
}

Motion ToMouseUnits(MotionCarry& carry, int pixelsRight, int pixelsDown,
                    int pixelsPerUnitHorizontal, int pixelsPerUnitVertical) {
  return {TakeUnits(carry.horizontal, pixelsRight, pixelsPerUnitHorizontal),
          TakeUnits(carry.vertical, pixelsDown, pixelsPerUnitVertical)};
}

}  // namespace solunex::platform::window
