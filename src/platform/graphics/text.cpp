// A canvas's text in the linked-in fonts: style, justification, metrics and drawing.
//
// Sizes of the stroked faces: size 4 draws one glyph unit per pixel for the triplex and
// sans-serif faces and one third of a unit for the small face; size n scales that by
// kSizeTwelfths[n] / 12; size 0 is size 4 times the user scaling. Lengths are rounded
// to whole pixels from exact fractions, halves away from zero.
#include <array>
#include <cassert>
#include <cstdint>

#include "platform/graphics/bitmap_fonts.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/stroked_fonts.h"

namespace solunex::platform::graphics {
namespace {

constexpr int kMaxTextSize = 10;
constexpr int kBitmapCell = 8;
constexpr std::array<int, kMaxTextSize + 1> kSizeTwelfths = {12, 6,  8,  10, 12, 15,
                                                             18, 21, 24, 30, 36};

// What the stroked faces draw for code-page-437 codes 128..255: the nearest ASCII
// look-alike (accented letters as their base letter, box lines as | - +), or a blank.
constexpr char kCp437LookAlike[] =
    "CueaaaaceeeiiiAA"   // 80
    "E  ooouuyOUcLY f"   // 90
    "aiounNao?--  !<>"   // A0
    "   |++++++|+++++"   // B0
    "++++-++++++++-++"   // C0
    "+++++++++++     "   // D0
    "a     u         "   // E0
    "=      ~ .. n2  ";  // F0
static_assert(sizeof kCp437LookAlike == 128 + 1);

bool ValidFont(Font font) {
  switch (font) {
    case Font::kDefault:
    case Font::kTriplex:
    case Font::kSmall:
    case Font::kSansSerif:
      return true;
  }
  return false;
}

const StrokedFace* FaceOf(Font font) {
  switch (font) {
    case Font::kTriplex:
      return &TriplexFace();
    case Font::kSansSerif:
      return &SansSerifFace();
    case Font::kSmall:
      return &SmallFace();
    case Font::kDefault:
      break;
  }
  return nullptr;
}

// Pixels per glyph unit at size 4 (and at size 0 before the user scaling).
Ratio FaceScale(Font font) {
  return font == Font::kSmall ? Ratio{1, 3} : Ratio{1, 1};
}

// The scale of a stroked face along the text (x) and across it (y).
struct StrokedScale {
  Ratio along;
  Ratio across;
};

StrokedScale ScaleOf(const TextStyle& style) {
  const Ratio face = FaceScale(style.font);
  const std::int64_t twelfths = kSizeTwelfths[static_cast<std::size_t>(style.size)];
  const Ratio sized{face.numerator * twelfths, face.denominator * 12};
  if (style.size != 0) return {sized, sized};
  return {{sized.numerator * style.xMultiply, sized.denominator * style.xDivide},
          {sized.numerator * style.yMultiply, sized.denominator * style.yDivide}};
}

int BitmapSize(const TextStyle& style) {
  return style.size == 0 ? 1 : style.size;
}

// The glyph a stroked face draws for a code-page-437 byte, as its index in the face.
int StrokedGlyphIndex(std::uint8_t byte) {
  char code = ' ';
  if (byte >= kFirstStrokedCode && byte < kFirstStrokedCode + kStrokedGlyphCount) {
    code = static_cast<char>(byte);
  } else if (byte >= 128) {
    code = kCp437LookAlike[byte - 128];
  }
  const int index = static_cast<unsigned char>(code) - kFirstStrokedCode;
  assert(index >= 0 && index < kStrokedGlyphCount);
  return index;
}

// Pixels along the writing direction.
int TextLength(const TextStyle& style, std::string_view text) {
  const StrokedFace* face = FaceOf(style.font);
  if (face == nullptr) return static_cast<int>(text.size()) * kBitmapCell * BitmapSize(style);
  std::int64_t units = 0;
  for (const char c : text)
    units += face->glyphs[static_cast<std::size_t>(StrokedGlyphIndex(static_cast<std::uint8_t>(c)))]
                 .advance;
  return ScaleUnits(units, ScaleOf(style).along);
}

// Pixels across the writing direction: the bitmap cell, or the rows of a capital.
int TextThickness(const TextStyle& style) {
  const StrokedFace* face = FaceOf(style.font);
  if (face == nullptr) return kBitmapCell * BitmapSize(style);
  return ScaleUnits(face->capitalHeight, ScaleOf(style).across) + 1;
}

// Where text-space pixel (u along the text from its start, v across it from its top)
// lands on the screen, once the text's box is placed by the justification: at
// (x0 + u * ux + v * vx, y0 + u * uy + v * vy).
struct Placement {
  int x0, y0;
  int ux, uy, vx, vy;
  int X(int u, int v) const { return x0 + u * ux + v * vx; }
  int Y(int u, int v) const { return y0 + u * uy + v * vy; }
};

Placement PlaceText(const TextStyle& style, int x, int y, int length, int thickness) {
  const bool horizontal = style.direction == TextDirection::kHorizontal;
  const int boxWidth = horizontal ? length : thickness;
  const int boxHeight = horizontal ? thickness : length;
  int left = x;
  int top = y;
  switch (style.horizontal) {
    case HorizontalJustify::kLeft:
      break;
    case HorizontalJustify::kCentre:
      left = x - boxWidth / 2;
      break;
    case HorizontalJustify::kRight:
      left = x - boxWidth + 1;
      break;
  }
  switch (style.vertical) {
    case VerticalJustify::kTop:
      break;
    case VerticalJustify::kCentre:
      top = y - boxHeight / 2;
      break;
    case VerticalJustify::kBottom:
      top = y - boxHeight + 1;
      break;
  }
  // Turned text starts at the box's bottom and reads upward, letter tops to the left.
  if (horizontal) return {left, top, 1, 0, 0, 1};
  return {left, top + boxHeight - 1, 0, -1, 1, 0};
}

// Both draw into a shape of their own, copied back at the end: byte stores through
// the pixel pointer could alias the caller's, which would keep its fields in memory.
Shape DrawBitmapText(Shape shape, const Placement& place, int size, std::string_view text) {
  const auto font = Font8x8();
  const int cell = kBitmapCell * size;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t glyph = static_cast<std::uint8_t>(text[i]) * std::size_t{kBitmapCell};
    const int start = static_cast<int>(i) * cell;
    for (int row = 0; row < kBitmapCell; ++row) {
      const std::uint8_t bits = font[glyph + static_cast<std::size_t>(row)];
      if (bits == 0) continue;
      for (int column = 0; column < kBitmapCell; ++column) {
        if (!(bits & (0x80 >> column))) continue;
        for (int dv = 0; dv < size; ++dv)
          for (int du = 0; du < size; ++du) {
            const int u = start + column * size + du;
            const int v = row * size + dv;
            Plot(shape, place.X(u, v), place.Y(u, v));
          }
      }
    }
  }
  return shape;
}

Shape DrawStrokedText(Shape shape, const Placement& place, const StrokedFace& face,
                      const StrokedScale& scale, ScaledGlyphs& glyphs, std::string_view text) {
  std::int64_t pen = 0;  // glyph units from the text's start to this glyph's left bound
  for (const char c : text) {
    const int index = StrokedGlyphIndex(static_cast<std::uint8_t>(c));
    const int start = ScaleUnits(pen, scale.along);
    for (const GlyphPixel pixel : glyphs.Pixels(face, scale.along, scale.across, index))
      Plot(shape, place.X(start + pixel.u, pixel.v), place.Y(start + pixel.u, pixel.v));
    pen += face.glyphs[static_cast<std::size_t>(index)].advance;
  }
  return shape;
}

}  // namespace

void Canvas::SetTextStyle(Font font, TextDirection direction, int size) {
  if (!ValidFont(font)) {
    RecordFailure(GraphicsStatus::kInvalidFont);
    return;
  }
  if (size < 0 || size > kMaxTextSize) {
    RecordFailure(GraphicsStatus::kInvalidTextSize);
    return;
  }
  TextStyle& style = state_.text;
  style.font = font;
  style.direction = direction;
  style.size = size;
}

void Canvas::SetUserTextScale(int xMultiply, int xDivide, int yMultiply, int yDivide) {
  if (xMultiply <= 0 || xDivide <= 0 || yMultiply <= 0 || yDivide <= 0) return;
  TextStyle& style = state_.text;
  style.xMultiply = xMultiply;
  style.xDivide = xDivide;
  style.yMultiply = yMultiply;
  style.yDivide = yDivide;
}

void Canvas::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  state_.text.horizontal = horizontal;
  state_.text.vertical = vertical;
}

void Canvas::WriteText(int x, int y, std::string_view text) {
  if (!RequireOpen()) return;
  const TextStyle& style = state_.text;
  const Placement place = PlaceText(style, x, y, TextLength(style, text), TextThickness(style));
  const Shape shape = BeginShape(state_.writeMode, state_.colour);
  const StrokedFace* face = FaceOf(style.font);
  EndShape(face != nullptr ? DrawStrokedText(shape, place, *face, ScaleOf(style), glyphs_, text)
                           : DrawBitmapText(shape, place, BitmapSize(style), text));
}

int Canvas::TextWidth(std::string_view text) const {
  return TextLength(state_.text, text);
}

int Canvas::TextHeight(std::string_view) const {
  return TextThickness(state_.text);
}

}  // namespace solunex::platform::graphics
