// The graphics screen, its drawing state, lines, pixels and rectangles.
#include "platform/graphics/graphics.h"

#include <utility>

#include "platform/frontend.h"
#include "platform/graphics/drawing_state.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/raster.h"

namespace solunex::platform::graphics {
namespace {

DrawingState state;
GraphicsStatus lastFailure = GraphicsStatus::kOk;
ScreenMode detectedMode = ScreenMode::kVga;

int ModeHeight(ScreenMode mode) {
  switch (mode) {
    case ScreenMode::kEga:
      return 350;
    case ScreenMode::kCga:
      return 200;
    case ScreenMode::kVga:
      break;
  }
  return 480;
}

PixelRect WholeScreen() {
  const Framebuffer& framebuffer = TheFramebuffer();
  return {0, 0, framebuffer.width - 1, framebuffer.height - 1};
}

// The rectangle with its corners sorted, clipped to the screen (empty when outside).
PixelRect ClippedRect(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const PixelRect screen = WholeScreen();
  return {std::max(left, screen.left), std::max(top, screen.top), std::min(right, screen.right),
          std::min(bottom, screen.bottom)};
}

}  // namespace

DrawingState& State() {
  return state;
}

void RecordFailure(GraphicsStatus status) {
  lastFailure = status;
}

bool RequireOpen() {
  if (!state.open) RecordFailure(GraphicsStatus::kNotOpen);
  return state.open;
}

void SetDetectedMode(ScreenMode mode) {
  detectedMode = mode;
}

ScreenMode DetectedMode() {
  return detectedMode;
}

GraphicsStatus OpenGraphics() {
  CloseGraphics();
  Framebuffer& framebuffer = TheFramebuffer();
  framebuffer.width = kFramebufferWidth;
  framebuffer.height = ModeHeight(detectedMode);
  framebuffer.pixels.fill(0);
  framebuffer.active = true;
  framebuffer.MarkChanged(WholeScreen());
  if (!CurrentFrontend().EnterGraphics()) {
    framebuffer.active = false;
    RecordFailure(GraphicsStatus::kNoDisplay);
    return GraphicsStatus::kNoDisplay;
  }
  state = DrawingState{};
  state.open = true;
  return GraphicsStatus::kOk;
}

void CloseGraphics() {
  if (!state.open) return;
  state.open = false;
  TheFramebuffer().active = false;
  CurrentFrontend().LeaveGraphics();
}

bool GraphicsOpen() {
  return state.open;
}

GraphicsStatus TakeGraphicsStatus() {
  return std::exchange(lastFailure, GraphicsStatus::kOk);
}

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

void ClearScreen() {
  if (!RequireOpen()) return;
  Framebuffer& framebuffer = TheFramebuffer();
  framebuffer.pixels.fill(0);
  framebuffer.MarkChanged(WholeScreen());
  state.positionX = 0;
  state.positionY = 0;
}

int MaxX() {
  return TheFramebuffer().width - 1;
}

int MaxY() {
  return TheFramebuffer().height - 1;
}

void SetColour(int colour) {
  state.colour = colour & 0x0F;
}

int Colour() {
  return state.colour;
}

void SetWriteMode(WriteMode mode) {
  state.writeMode = mode;
}

WriteMode CurrentWriteMode() {
  return state.writeMode;
}

std::uint16_t LinePattern(LineStyle style) {
  switch (style) {
    case LineStyle::kDashed:
      return 0xF0F0;
    case LineStyle::kSolid:
      break;
  }
  return 0xFFFF;
}

void SetLineStyle(LineStyle style, LineWidth width) {
  state.linePattern = LinePattern(style);
  state.lineWidth = width;
}

void DrawLine(int x1, int y1, int x2, int y2) {
  if (!RequireOpen()) return;
  Shape shape = BeginShape(state.writeMode, state.colour);
  PlotLine(shape, x1, y1, x2, y2, state.linePattern, state.lineWidth);
  EndShape(shape);
}

void MoveTo(int x, int y) {
  state.positionX = x;
  state.positionY = y;
}

void LineTo(int x, int y) {
  DrawLine(state.positionX, state.positionY, x, y);
  MoveTo(x, y);
}

int PositionX() {
  return state.positionX;
}

int PositionY() {
  return state.positionY;
}

void PutPixel(int x, int y, int colour) {
  if (!RequireOpen()) return;
  Shape shape = BeginShape(WriteMode::kCopy, colour);
  Plot(shape, x, y);
  EndShape(shape);
}

int GetPixel(int x, int y) {
  const Framebuffer& framebuffer = TheFramebuffer();
  if (x < 0 || y < 0 || x >= framebuffer.width || y >= framebuffer.height) return 0;
  return framebuffer.At(x, y);
}

void DrawRectangle(int left, int top, int right, int bottom) {
  if (!RequireOpen()) return;
  Shape shape = BeginShape(state.writeMode, state.colour);
  const std::uint16_t pattern = state.linePattern;
  const LineWidth width = state.lineWidth;
  PlotLine(shape, left, top, right, top, pattern, width);
  PlotLine(shape, right, top, right, bottom, pattern, width);
  PlotLine(shape, left, bottom, right, bottom, pattern, width);
  PlotLine(shape, left, top, left, bottom, pattern, width);
  EndShape(shape);
}

void ClearRectangle(int left, int top, int right, int bottom) {
  if (!RequireOpen()) return;
  const PixelRect rect = ClippedRect(left, top, right, bottom);
  if (rect.Empty()) return;
  Framebuffer& framebuffer = TheFramebuffer();
  for (int y = rect.top; y <= rect.bottom; ++y) {
    std::uint8_t* row = &framebuffer.pixels[static_cast<std::size_t>(y) * kFramebufferWidth];
    std::fill(row + rect.left, row + rect.right + 1, std::uint8_t{0});
  }
  framebuffer.MarkChanged(rect);
}

}  // namespace solunex::platform::graphics
