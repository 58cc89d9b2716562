// A scene that uses every drawing, text and state operation, drawn on a Canvas or on
// the screen through the free functions, for comparing the two and canvases on threads.
#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace solunex::platform::graphics {

// The free functions of graphics.h under the Canvas members' names.
struct ScreenFunctions {
  // Only Clear and TakeStatus differ in name from the functions they call. The other members share
  // theirs, so their bodies need the graphics:: prefix: a bare MaxX() would find the member itself
  // and recurse without end.
  void Clear() { ClearScreen(); }
  GraphicsStatus TakeStatus() { return TakeGraphicsStatus(); }
  int MaxX() { return graphics::MaxX(); }
  int MaxY() { return graphics::MaxY(); }
  void SetColour(int colour) { graphics::SetColour(colour); }
  int Colour() { return graphics::Colour(); }
  void SetWriteMode(WriteMode mode) { graphics::SetWriteMode(mode); }
  WriteMode CurrentWriteMode() { return graphics::CurrentWriteMode(); }
  void SetLineStyle(LineStyle style, LineWidth width) { graphics::SetLineStyle(style, width); }
  void DrawLine(int x1, int y1, int x2, int y2) { graphics::DrawLine(x1, y1, x2, y2); }
  void MoveTo(int x, int y) { graphics::MoveTo(x, y); }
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

// Draws scene number `variant` (any int; different numbers draw different scenes) and
// returns what the reading operations answered along the way, in order.
template <class Graphics>
std::vector<int> DrawScene(Graphics& g, int variant) {
  std::vector<int> readings;
  const auto read = [&readings](int value) { readings.push_back(value); };
  const int shift = variant * 7;
  // No write mode is set before the rectangles, so they are drawn in the one that Clear leaves.
  g.Clear();
  read(g.MaxX());
  read(g.MaxY());
  for (int i = 0; i < 12; ++i) {
    g.SetColour(variant + i);
    // The periods 2 and 3 bring up all four pairings of style and width within the first four
    // rectangles: solid thick, dashed normal, solid normal, dashed thick.
    g.SetLineStyle(i % 2 ? LineStyle::kDashed : LineStyle::kSolid,
                   i % 3 ? LineWidth::kNormal : LineWidth::kThick);
    // Near the end the corners cross over in a 200-row mode: at i = 9 the top is 86 and the bottom
    // 199 - 117 = 82, so corners in reverse order are drawn too.
    g.DrawRectangle(shift + i * 20, 5 + i * 9, 630 - i * 11, g.MaxY() - i * 13);
  }
  g.SetWriteMode(WriteMode::kExclusiveOr);
  g.SetLineStyle(LineStyle::kSolid, LineWidth::kThick);
  g.SetColour(15 - variant);
  g.MoveTo(-20, 100 + shift);
  // The zigzag runs from x = -20 to 120 * 6 - 20 = 700, so it enters over the left edge and leaves
  // over the right one.
  for (int k = 1; k <= 120; ++k) g.LineTo(k * 6 - 20, 100 + shift + (k * k * (variant + 3)) % 90);
  read(g.PositionX());
  read(g.PositionY());
  read(static_cast<int>(g.CurrentWriteMode()));
  g.SetWriteMode(WriteMode::kCopy);
  // For variants from 0 up, x spans -30 to 669 and y 0 to 499, so some pixels may miss the screen
  // to the left, to the right or below.
  for (int p = 0; p < 200; ++p)
    g.PutPixel((p * 37 + shift) % 700 - 30, (p * 53) % 500, p + variant);
  g.ClearRectangle(300 + shift, 150, 200, 40 + shift);
  g.SetTextStyle(Font::kSmall, TextDirection::kVertical, 11);  // refused: size
  // Taking the status also resets it, so the one read at the end tells only of failures after this
  // point.
  read(static_cast<int>(g.TakeStatus()));
  g.SetUserTextScale(2 + variant % 3, 3, 3, 2 + variant % 4);
  const Font fonts[] = {Font::kDefault, Font::kTriplex, Font::kSmall, Font::kSansSerif};
  for (int t = 0; t < 16; ++t) {
    // The t after \x82 is no hex digit and so ends the escape; both escapes give bytes above 127.
    const std::string_view text = t % 2 ? "Moon 12:34 \x82t\xE9" : "Sunrise 5:21 [am]";
    g.SetTextStyle(fonts[(t + variant) % 4],
                   t % 5 == 0 ? TextDirection::kVertical : TextDirection::kHorizontal,
                   (t + variant) % 6);
    // The first nine texts go through all nine pairings of the two justifications.
    g.SetTextJustify(static_cast<HorizontalJustify>(t % 3),
                     static_cast<VerticalJustify>(t / 3 % 3));
    g.SetWriteMode(t % 4 == 1 ? WriteMode::kExclusiveOr : WriteMode::kCopy);
    g.SetColour(t + variant);
    // The anchors form a grid of four by four. Those at y = 250 lie below a 200-row picture and
    // those at 360 below a 350-row one.
    g.WriteText(40 + (t % 4) * 150 + shift, 30 + (t / 4) * 110, text);
    read(g.TextWidth(text));
    read(g.TextHeight(text));
  }
  read(g.Colour());
  // Samples a coarse grid: 23 columns by 13 rows, or 299 readings, on a 480-row screen.
  for (int y = 0; y <= g.MaxY(); y += 37)
    for (int x = 0; x <= g.MaxX(); x += 29) read(g.GetPixel(x, y));
  read(static_cast<int>(g.TakeStatus()));
  return readings;
}

}  // namespace solunex::platform::graphics
