// The program's one graphics screen: a canvas over TheFramebuffer(), opened and closed
// with the frontend, and the free drawing functions on it.
#include "platform/graphics/graphics.h"

#include "platform/frontend.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"

namespace solunex::platform::graphics {
namespace {

// Read only when OpenGraphics runs, so a change made while the screen is open waits for the next
// opening.
ScreenMode detectedMode = ScreenMode::kVga;

}  // namespace

Canvas& TheScreenCanvas() {
  // Built on the first call, closed. TheFramebuffer() is evaluated first, so the framebuffer is
  // constructed before the canvas that refers to it and destroyed after it.
  static Canvas screen(TheFramebuffer());
  return screen;
}

void SetDetectedMode(ScreenMode mode) {
  detectedMode = mode;
}

ScreenMode DetectedMode() {
  return detectedMode;
}

GraphicsStatus OpenGraphics() {
  // Leaves an open screen first, so that each successful EnterGraphics is matched by a
  // LeaveGraphics before the next one.
  CloseGraphics();
  Canvas& screen = TheScreenCanvas();
  // The size, cleared pixels and active flag are in place before EnterGraphics, because the
  // frontend shows the whole framebuffer from that call on.
  screen.Open(detectedMode);
  screen.Picture().active = true;
  if (!CurrentFrontend().EnterGraphics()) {
    // Undone by hand rather than through CloseGraphics, which would call LeaveGraphics on a
    // frontend that never entered graphics.
    screen.Picture().active = false;
    screen.Close();
    screen.RecordFailure(GraphicsStatus::kNoDisplay);
    return GraphicsStatus::kNoDisplay;
  }
  return GraphicsStatus::kOk;
}

void CloseGraphics() {
  Canvas& screen = TheScreenCanvas();
  if (!screen.IsOpen()) return;
  // The canvas is closed and the framebuffer inactive before LeaveGraphics, so a frontend
  // redrawing the text screen there already finds graphics off.
  screen.Close();
  screen.Picture().active = false;
  CurrentFrontend().LeaveGraphics();
}

bool GraphicsOpen() {
  return TheScreenCanvas().IsOpen();
}

GraphicsStatus TakeGraphicsStatus() {
  return TheScreenCanvas().TakeStatus();
}

// The texts are string literals, so the caller may keep the pointer and must not free it. A value
// outside the enumeration gets the last text.
const char* GraphicsStatusText(GraphicsStatus status) {
  switch (status) {
    case GraphicsStatus::kOk:
      return "No error";
    case GraphicsStatus::kNotOpen:
      return "Graphics screen not open";
    case GraphicsStatus::kNoDisplay:
      return "No display for graphics";
    case GraphicsStatus::kInvalidFont:
      return "Invalid font";
    case GraphicsStatus::kInvalidTextSize:
      return "Invalid text size";
  }
  return "Unknown graphics error";
}

std::uint16_t LinePattern(LineStyle style) {
  switch (style) {
    case LineStyle::kDashed:
      // In binary 1111000011110000, read from bit 15 down: steps 0-3 draw, 4-7 skip, 8-11 draw,
      // 12-15 skip, and step 16 starts again at bit 15.
      return 0xF0F0;
    case LineStyle::kSolid:
      break;
  }
  // With all bits set, the line stepper takes its solid loop, which tests no pattern bits.
  return 0xFFFF;
}

void ClearScreen() {
  TheScreenCanvas().Clear();
}
// Follows the framebuffer's current size: 639 by 479 before any opening, and the last mode's
// limits after closing.
int MaxX() {
  return TheScreenCanvas().MaxX();
}
int MaxY() {
  return TheScreenCanvas().MaxY();
}

// Accepted while the screen is closed, but OpenGraphics resets the drawing state, so attributes
// must be set after opening to last.
void SetColour(int colour) {
  TheScreenCanvas().SetColour(colour);
}
int Colour() {
  return TheScreenCanvas().Colour();
}
void SetWriteMode(WriteMode mode) {
  TheScreenCanvas().SetWriteMode(mode);
}
WriteMode CurrentWriteMode() {
  return TheScreenCanvas().CurrentWriteMode();
}
void SetLineStyle(LineStyle style, LineWidth width) {
  TheScreenCanvas().SetLineStyle(style, width);
}

void DrawLine(int x1, int y1, int x2, int y2) {
  TheScreenCanvas().DrawLine(x1, y1, x2, y2);
}
void MoveTo(int x, int y) {
  TheScreenCanvas().MoveTo(x, y);
}
void LineTo(int x, int y) {
  TheScreenCanvas().LineTo(x, y);
}
int PositionX() {
  return TheScreenCanvas().PositionX();
}
int PositionY() {
  return TheScreenCanvas().PositionY();
}
void PutPixel(int x, int y, int colour) {
  TheScreenCanvas().PutPixel(x, y, colour);
}
// An answer of 0 can mean a colour 0 pixel or a point outside the screen.
int GetPixel(int x, int y) {
  return TheScreenCanvas().GetPixel(x, y);
}
void DrawRectangle(int left, int top, int right, int bottom) {
  TheScreenCanvas().DrawRectangle(left, top, right, bottom);
}
void ClearRectangle(int left, int top, int right, int bottom) {
  TheScreenCanvas().ClearRectangle(left, top, right, bottom);
}

void SetTextStyle(Font font, TextDirection direction, int size) {
  TheScreenCanvas().SetTextStyle(font, direction, size);
}
void SetUserTextScale(int xMultiply, int xDivide, int yMultiply, int yDivide) {
  TheScreenCanvas().SetUserTextScale(xMultiply, xDivide, yMultiply, yDivide);
}
void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  TheScreenCanvas().SetTextJustify(horizontal, vertical);
}
void WriteText(int x, int y, std::string_view text) {
  TheScreenCanvas().WriteText(x, y, text);
}
// Measures in the style in force, so set the style first: five characters in the bitmap font at
// size 1 take 40 pixels.
int TextWidth(std::string_view text) {
  return TheScreenCanvas().TextWidth(text);
}
int TextHeight(std::string_view text) {
  return TheScreenCanvas().TextHeight(text);
}

}  // namespace solunex::platform::graphics
