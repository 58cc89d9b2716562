// A canvas's opening, drawing state, lines, pixels and rectangles.
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <utility>

namespace solunex::platform::graphics {
namespace {

// Values outside the enumeration also end at 480, the framebuffer's full row count, so no mode can
// address rows beyond the pixel array.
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

PixelRect WholeScreen(const Framebuffer& framebuffer) {
  return {0, 0, framebuffer.width - 1, framebuffer.height - 1};
}

// The rectangle with its corners sorted, clipped to the screen (empty when outside).
PixelRect ClippedRect(const Framebuffer& framebuffer, int left, int top, int right, int bottom) {
  // Sorting must come before clipping, because swapped corners would otherwise count as empty:
  // left 700 and right 600 become 600..700, then 600..639.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const PixelRect screen = WholeScreen(framebuffer);
  return {std::max(left, screen.left), std::max(top, screen.top), std::min(right, screen.right),
          std::min(bottom, screen.bottom)};
}

}  // namespace

Canvas::Canvas(Framebuffer& framebuffer) : framebuffer_(framebuffer) {}

Canvas::Canvas(Framebuffer& framebuffer, ScreenMode mode) : framebuffer_(framebuffer) {
  Open(mode);
}

void Canvas::Open(ScreenMode mode) {
  mode_ = mode;
  framebuffer_.width = kFramebufferWidth;
  // The size is set before MarkChanged, since WholeScreen reads it back; 350 rows give the
  // rectangle (0, 0)..(639, 349).
  framebuffer_.height = ModeHeight(mode);
  framebuffer_.pixels.fill(0);
  framebuffer_.MarkChanged(WholeScreen(framebuffer_));
  // A fresh state has open false, so the flag is raised afterwards. lastFailure_ lies outside the
  // state and survives.
  state_ = DrawingState{};
  state_.open = true;
}

void Canvas::Close() {
  state_.open = false;
}

GraphicsStatus Canvas::TakeStatus() {
  return std::exchange(lastFailure_, GraphicsStatus::kOk);
}

bool Canvas::RequireOpen() {
  if (!state_.open) RecordFailure(GraphicsStatus::kNotOpen);
  return state_.open;
}

// The namespace qualifier is needed: a plain BeginShape would find this member, which hides the
// free function. Each exclusive-or shape takes a new stamp here.
Shape Canvas::BeginShape(WriteMode mode, int colour) {
  return graphics::BeginShape(framebuffer_, stamps_, mode, colour);
}

void Canvas::Clear() {
  if (!RequireOpen()) return;
  framebuffer_.pixels.fill(0);
  framebuffer_.MarkChanged(WholeScreen(framebuffer_));
  state_.positionX = 0;
  state_.positionY = 0;
}

void Canvas::SetLineStyle(LineStyle style, LineWidth width) {
  state_.linePattern = LinePattern(style);
  state_.lineWidth = width;
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2) {
  if (!RequireOpen()) return;
  Shape shape = BeginShape(state_.writeMode, state_.colour);
  PlotLine(shape, x1, y1, x2, y2, state_.linePattern, state_.lineWidth);
  EndShape(shape);
}

void Canvas::MoveTo(int x, int y) {
  state_.positionX = x;
  state_.positionY = y;
}

void Canvas::LineTo(int x, int y) {
  // DrawLine may refuse on a closed canvas, yet the position still moves to (x, y).
  DrawLine(state_.positionX, state_.positionY, x, y);
  MoveTo(x, y);
}

void Canvas::PutPixel(int x, int y, int colour) {
  if (!RequireOpen()) return;
  Shape shape = BeginShape(WriteMode::kCopy, colour);
  Plot(shape, x, y);
  EndShape(shape);
}

int Canvas::GetPixel(int x, int y) const {
  // At only asserts its range, so the check comes first. It uses the mode's height: row 300
  // answers 0 in a 200-row mode although the array has that row.
  if (x < 0 || y < 0 || x >= framebuffer_.width || y >= framebuffer_.height) return 0;
  return framebuffer_.At(x, y);
}

void Canvas::DrawRectangle(int left, int top, int right, int bottom) {
  if (!RequireOpen()) return;
  Shape shape = BeginShape(state_.writeMode, state_.colour);
  const std::uint16_t pattern = state_.linePattern;
  const LineWidth width = state_.lineWidth;
  // All four sides share one shape and so one stamp. A corner pixel belongs to two sides; the
  // second finds its stamp already set and leaves it alone, where separate shapes would toggle it
  // back.
  PlotLine(shape, left, top, right, top, pattern, width);
  PlotLine(shape, right, top, right, bottom, pattern, width);
  PlotLine(shape, left, bottom, right, bottom, pattern, width);
  PlotLine(shape, left, top, left, bottom, pattern, width);
  EndShape(shape);
}

void Canvas::ClearRectangle(int left, int top, int right, int bottom) {
  if (!RequireOpen()) return;
  const PixelRect rect = ClippedRect(framebuffer_, left, top, right, bottom);
  // Leaving here keeps the framebuffer's generation unchanged when nothing is on the screen.
  if (rect.Empty()) return;
  for (int y = rect.top; y <= rect.bottom; ++y) {
    std::uint8_t* row = &framebuffer_.pixels[static_cast<std::size_t>(y) * kFramebufferWidth];
    // std::fill stops before its end pointer while rect.right is inclusive, hence the + 1: columns
    // 10..12 clear three bytes.
    std::fill(row + rect.left, row + rect.right + 1, std::uint8_t{0});
  }
  framebuffer_.MarkChanged(rect);
}

}  // namespace solunex::platform::graphics
