// The screen's free functions (platform/graphics/graphics.h) as an object with the
// Canvas members' names, so that one template draws on the screen or on a canvas (the
// tests' scenes, the benchmarks' chart-like picture).
#pragma once

#include <string_view>

#include "platform/graphics/graphics.h"

namespace solunex::platform::graphics {

// Forwards each call straight to a free function and hands back whatever that returns. The struct
// has no fields, so colour, write mode, position and text settings are not kept per object: two
// instances act on the same screen, and a setting made through one is not undone when it goes
// away.
struct ScreenFunctions {
  // ClearScreen needs no qualifier because no member shares its name.
  void Clear() { ClearScreen(); }
  GraphicsStatus TakeStatus() { return TakeGraphicsStatus(); }
  // The graphics:: prefix is needed: a bare MaxX() here would find this member first and call
  // itself without end. The same holds for the other forwarders whose names match.
  int MaxX() { return graphics::MaxX(); }
  int MaxY() { return graphics::MaxY(); }
  void SetColour(int colour) { graphics::SetColour(colour); }
  int Colour() { return graphics::Colour(); }
  void SetWriteMode(WriteMode mode) { graphics::SetWriteMode(mode); }
  WriteMode CurrentWriteMode() { return graphics::CurrentWriteMode(); }
  void SetLineStyle(LineStyle style, LineWidth width) { graphics::SetLineStyle(style, width); }
  void DrawLine(int x1, int y1, int x2, int y2) { graphics::DrawLine(x1, y1, x2, y2); }
  void MoveTo(int x, int y) { graphics::MoveTo(x, y); }
  // Only the end point is passed on; no start point is held here.
  void LineTo(int x, int y) { graphics::LineTo(x, y); }
  int PositionX() { return graphics::PositionX(); }
  int PositionY() { return graphics::PositionY(); }
  void PutPixel(int x, int y, int colour) { graphics::PutPixel(x, y, colour); }
  int GetPixel(int x, int y) { return graphics::GetPixel(x, y); }
  void DrawRectangle(int l, int t, int r, int b) { graphics::DrawRectangle(l, t, r, b); }
  void ClearRectangle(int l, int t, int r, int b) { graphics::ClearRectangle(l, t, r, b); }
  void SetTextStyle(Font font, TextDirection direction, int size) {
    graphics::SetTextStyle(font, direction, size);
  }
  void SetUserTextScale(int xm, int xd, int ym, int yd) {
    graphics::SetUserTextScale(xm, xd, ym, yd);
  }
  void SetTextJustify(HorizontalJustify h, VerticalJustify v) { graphics::SetTextJustify(h, v); }
  void WriteText(int x, int y, std::string_view text) { graphics::WriteText(x, y, text); }
  int TextWidth(std::string_view text) { return graphics::TextWidth(text); }
  int TextHeight(std::string_view text) { return graphics::TextHeight(text); }
};

}  // namespace solunex::platform::graphics
