// Where the picture sits in the window and how the pointer's motion becomes motion of the
// program's mouse. The picture is drawn at a whole-number scale, the largest at which it
// fits, centred; sizes and positions are in output pixels, origin top-left.
#pragma once

namespace solunex::platform::window {

struct Placement {
  int scale = 1;  // output pixels per picture pixel, 1 or more
  int left = 0;   // the picture's top-left output pixel; negative when cut off
  int top = 0;
  int width = 0;  // the picture's size in output pixels: its own times the scale
  int height = 0;
  bool operator==(const Placement&) const = default;
};

// Places a picture of pictureWidth x pictureHeight (both above 0) in an output of
// outputWidth x outputHeight: the largest whole scale at which it fits both ways, at
// least 1, and centred (an odd spare pixel goes right and below). An output smaller than
// the picture shows its middle at scale 1.
Placement PlacePicture(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight);

// The scale of a new window: the largest whole scale at which a picture of
// pictureWidth x pictureHeight fits in the usable area of the display, at least 1.
int StartScale(int usableWidth, int usableHeight, int pictureWidth, int pictureHeight);

// Motion not yet passed on, in output pixels; its magnitude stays below one unit of
// the axis.
struct MotionCarry {
  int horizontal = 0;
  int vertical = 0;
};

struct Motion {
  int horizontal = 0;
  int vertical = 0;
  bool operator==(const Motion&) const = default;
};

// Pointer motion in output pixels (right and down positive) as whole units of the
// program's mouse plane, given the output pixels per unit on each axis (1 or more); what
// is left over goes into the carry and counts towards the next motion. Reversing the
// motion gives back what it gave: the carry keeps the sign of its motion.
Motion ToMouseUnits(MotionCarry& carry, int pixelsRight, int pixelsDown,
                    int pixelsPerUnitHorizontal, int pixelsPerUnitVertical);

}  // namespace solunex::platform::window
