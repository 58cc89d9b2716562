/*
 * Draws one fixed test picture through the free functions of graphics.h, on a graphics screen that
 * the caller must already have opened. Write mode, line style, colour and text settings persist
 * between calls, so each stage sets what it needs before drawing and the order of stages matters.
 */
#include "chart_like_picture.h"

#include <cmath>

#include "platform/graphics/graphics.h"

namespace solunex::bench {
namespace {

using namespace platform::graphics;

struct FontUse {
  Font font;
  int size;
};

}  // namespace

void DrawChartLikePicture() {
  ClearScreen();
  SetWriteMode(WriteMode::kCopy);
  SetLineStyle(LineStyle::kSolid, LineWidth::kNormal);
  for (int i = 0; i < 20; ++i) {
    SetColour(i % 16);
    DrawRectangle(i * 30, 10 + i * 5, 639 - i * 3, 479 - i * 7);
  }
  // 600 segments: 400 of a curve, 100 ticks, 50 thick, 50 dashed.
  SetWriteMode(WriteMode::kExclusiveOr);
  SetColour(15);
  MoveTo(1, 300);
  // Multiplying by 638 before the integer division spreads the 400 steps evenly: k = 1 gives x =
  // 2, k = 400 gives x = 639.
  for (int k = 1; k <= 400; ++k)
    LineTo(1 + k * 638 / 400, 300 - static_cast<int>(120 * std::sin(k * 0.05)));
  SetColour(14);
  for (int k = 0; k < 100; ++k) DrawLine(k * 6, 80, k * 6, 84 + (k % 2) * 5);
  SetLineStyle(LineStyle::kSolid, LineWidth::kThick);
  for (int k = 0; k < 50; ++k) DrawLine(81 + k * 10, 99, 81 + k * 10, 446);
  SetLineStyle(LineStyle::kDashed, LineWidth::kNormal);
  SetColour(11);
  for (int k = 0; k < 50; ++k) DrawLine(2, 200 + k, 638, 200 + k);
  SetLineStyle(LineStyle::kSolid, LineWidth::kNormal);

  const FontUse fonts[] = {
      {Font::kDefault, 1}, {Font::kTriplex, 4}, {Font::kSansSerif, 1}, {Font::kSmall, 0}};
  SetUserTextScale(1, 1, 3, 4);
  SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kTop);
  SetWriteMode(WriteMode::kCopy);
  for (const FontUse& use : fonts) {
    SetTextStyle(use.font, TextDirection::kHorizontal, use.size);
    // The 40 texts form 8 columns and 5 rows, so t = 39 lands at (565, 380).
    for (int t = 0; t < 40; ++t) {
      SetColour(t % 16);
      WriteText(40 + (t % 8) * 75, 20 + (t / 8) * 90, "Rise 6:05 Set");
    }
  }
}

}  // namespace solunex::bench
