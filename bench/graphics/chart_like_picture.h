// A chart-like picture: the screen cleared, 20 rectangles, 600 line segments (a curve
// across the screen in exclusive-or mode, dashed and thick lines, ticks) and 40 texts
// in each of the four fonts at the chart's sizes, drawn on a Canvas or, through
// ScreenFunctions, on the screen.
#pragma once

#include <cmath>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace solunex::bench {

namespace graphics = platform::graphics;
using namespace platform::graphics;

// The free functions of graphics.h the picture uses, under the Canvas members' names.
struct ScreenFunctions {
  void Clear() { ClearScreen(); }
  void SetColour(int colour) { graphics::SetColour(colour); }
  void SetWriteMode(WriteMode mode) { graphics::SetWriteMode(mode); }
  void SetLineStyle(LineStyle style, LineWidth width) { graphics::SetLineStyle(style, width); }
  void DrawLine(int x1, int y1, int x2, int y2) { graphics::DrawLine(x1, y1, x2, y2); }
  void MoveTo(int x, int y) { graphics::MoveTo(x, y); }
  void LineTo(int x, int y) { graphics::LineTo(x, y); }
  void DrawRectangle(int l, int t, int r, int b) { graphics::DrawRectangle(l, t, r, b); }
  void SetTextStyle(Font font, TextDirection direction, int size) {
    graphics::SetTextStyle(font, direction, size);
  }
  void SetUserTextScale(int xm, int xd, int ym, int yd) {
    graphics::SetUserTextScale(xm, xd, ym, yd);
  }
  void SetTextJustify(HorizontalJustify h, VerticalJustify v) { graphics::SetTextJustify(h, v); }
  void WriteText(int x, int y, std::string_view text) { graphics::WriteText(x, y, text); }
};

struct FontUse {
  Font font;
  int size;
};

template <class Graphics>
void DrawChartLikePicture(Graphics& g) {
  g.Clear();
  g.SetWriteMode(WriteMode::kCopy);
  g.SetLineStyle(LineStyle::kSolid, LineWidth::kNormal);
  for (int i = 0; i < 20; ++i) {
    g.SetColour(i % 16);
    g.DrawRectangle(i * 30, 10 + i * 5, 639 - i * 3, 479 - i * 7);
  }
  // 600 segments: 400 of a curve, 100 ticks, 50 thick, 50 dashed.
  g.SetWriteMode(WriteMode::kExclusiveOr);
  g.SetColour(15);
  g.MoveTo(1, 300);
  for (int k = 1; k <= 400; ++k)
    g.LineTo(1 + k * 638 / 400, 300 - static_cast<int>(120 * std::sin(k * 0.05)));
  g.SetColour(14);
  for (int k = 0; k < 100; ++k) g.DrawLine(k * 6, 80, k * 6, 84 + (k % 2) * 5);
  g.SetLineStyle(LineStyle::kSolid, LineWidth::kThick);
  for (int k = 0; k < 50; ++k) g.DrawLine(81 + k * 10, 99, 81 + k * 10, 446);
  g.SetLineStyle(LineStyle::kDashed, LineWidth::kNormal);
  g.SetColour(11);
  for (int k = 0; k < 50; ++k) g.DrawLine(2, 200 + k, 638, 200 + k);
  g.SetLineStyle(LineStyle::kSolid, LineWidth::kNormal);

  const FontUse fonts[] = {
      {Font::kDefault, 1}, {Font::kTriplex, 4}, {Font::kSansSerif, 1}, {Font::kSmall, 0}};
  g.SetUserTextScale(1, 1, 3, 4);
  g.SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kTop);
  g.SetWriteMode(WriteMode::kCopy);
  for (const FontUse& use : fonts) {
    g.SetTextStyle(use.font, TextDirection::kHorizontal, use.size);
    for (int t = 0; t < 40; ++t) {
      g.SetColour(t % 16);
      g.WriteText(40 + (t % 8) * 75, 20 + (t / 8) * 90, "Rise 6:05 Set");
    }
  }
}

}  // namespace solunex::bench
