// Draws a test picture of the graphics layer and writes it as PNG, to be looked at:
// all 16 colours, the bitmap font at sizes 1-3, the stroked faces at sizes 1-4 and at
// the user scalings the chart uses, lines in every direction, thick and dashed lines,
// exclusive-or lines and text over the colours.
//
// Usage: graphics_test_picture OUT.png [vga|ega|cga]
#include <cstdio>
#include <string>

#include "platform/frontend.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics.h"
#include "platform/png/png_writer.h"

namespace {

using namespace solunex::platform::graphics;

int WriteRow(int y, Font font, int size, const std::string& text) {
  SetTextStyle(font, TextDirection::kHorizontal, size);
  WriteText(4, y, text);
  return y + TextHeight(text) + TextHeight(text) / 2 + 2;
}

void DrawTestPicture() {
  const int width = MaxX() + 1;
  SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kCentre);
  for (int colour = 0; colour < 16; ++colour) {
    SetColour(colour);
    for (int y = 0; y < 24; ++y) DrawLine(colour * width / 16, y, (colour + 1) * width / 16 - 1, y);
    SetColour(colour == 15 ? 0 : 15);
    WriteText(colour * width / 16 + width / 32, 12, std::to_string(colour));
  }
  SetColour(15);
  SetTextJustify(HorizontalJustify::kLeft, VerticalJustify::kTop);
  const std::string sample = "Solunex 0123 Rise 6:05 {am Mon} ";
  int y = 28;
  for (int size = 1; size <= 2; ++size)
    y = WriteRow(y, Font::kDefault, size,
                 "8x8 size " + std::to_string(size) + " \xB3\xC4\xDB\x01\x9B\x9D\xAF");
  const Font stroked[] = {Font::kTriplex, Font::kSansSerif};
  const char* names[] = {"triplex", "sans"};
  for (int f = 0; f < 2; ++f) {
    SetColour(f == 0 ? 14 : 10);
    for (int size = 1; size <= 4; ++size)
      y = WriteRow(y, stroked[f], size,
                   std::string(names[f]) + " " + std::to_string(size) + " " + sample);
  }
  SetColour(11);
  struct User {
    int xm, xd, ym, yd;
  };
  for (const User u : {User{1, 1, 1, 1}, User{1, 1, 3, 4}, User{2, 1, 3, 4}, User{3, 2, 3, 4}}) {
    SetUserTextScale(u.xm, u.xd, u.ym, u.yd);
    y = WriteRow(y, Font::kSmall, 0,
                 "small " + std::to_string(u.xm) + "/" + std::to_string(u.xd) + " " +
                     std::to_string(u.ym) + "/" + std::to_string(u.yd) +
                     " Chart of Hartford Predictions { 1994 } \xB3");
  }
  SetUserTextScale(1, 1, 1, 4);
  SetColour(13);
  y = WriteRow(y, Font::kTriplex, 0, "triplex 1/1 1/4 Solunex Prediction");

  // A star of lines in every direction, a thick and a dashed line, at the bottom right.
  const int cx = width - 70, cy = MaxY() - 70;
  SetColour(12);
  for (int k = 0; k < 16; ++k) {
    const int dx[] = {60, 60, 60, 30, 0, -30, -60, -60, -60, -60, -60, -30, 0, 30, 60, 60};
    const int dy[] = {0, 30, 60, 60, 60, 60, 60, 30, 0, -30, -60, -60, -60, -60, -60, -30};
    DrawLine(cx, cy, cx + dx[k], cy + dy[k]);
  }
  SetColour(9);
  SetLineStyle(LineStyle::kSolid, LineWidth::kThick);
  DrawRectangle(cx - 66, cy - 66, cx + 66, cy + 66);
  SetLineStyle(LineStyle::kDashed, LineWidth::kNormal);
  DrawLine(4, MaxY() - 4, width - 150, MaxY() - 4);
  SetLineStyle(LineStyle::kSolid, LineWidth::kNormal);

  // Exclusive-or over the colour band: a diagonal, a vertical cursor line and text,
  // each one pixel of each glyph toggled once.
  SetWriteMode(WriteMode::kExclusiveOr);
  SetColour(15);
  DrawLine(0, 0, width - 1, 23);
  DrawLine(width / 2, 0, width / 2, MaxY());
  SetTextStyle(Font::kTriplex, TextDirection::kHorizontal, 1);
  WriteText(width / 2 + 8, 2, "XOR over colours");
  SetTextStyle(Font::kSansSerif, TextDirection::kVertical, 2);
  WriteText(cx - 130, cy - 60, "Vertical");
  SetWriteMode(WriteMode::kCopy);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: graphics_test_picture OUT.png [vga|ega|cga]\n");
    return 2;
  }
  const std::string mode = argc == 3 ? argv[2] : "vga";
  SetDetectedMode(mode == "cga"   ? ScreenMode::kCga
                  : mode == "ega" ? ScreenMode::kEga
                                  : ScreenMode::kVga);
  if (OpenGraphics() != GraphicsStatus::kOk) return 1;
  DrawTestPicture();
  std::string error;
  const bool written = solunex::platform::png::WritePng(TheFramebuffer(), argv[1], error);
  CloseGraphics();
  if (!written) std::fprintf(stderr, "graphics_test_picture: %s\n", error.c_str());
  return written ? 0 : 1;
}
