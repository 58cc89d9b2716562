// A chart-like picture: the screen cleared, 20 rectangles, 600 line segments (a curve
// across the screen in exclusive-or mode, dashed and thick lines, ticks) and 40 texts
// in each of the four fonts at the chart's sizes, drawn on a Canvas or, through
// ScreenFunctions (tests/graphics/screen_functions.h), on the screen.
#pragma once

#include <cmath>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"
#include "screen_functions.h"

namespace solunex::bench {

using namespace platform::graphics;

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
