// The stroked faces linked into the program, generated at build time from the Hershey
// fonts installed with the system's font data: a triple-stroke serif face (timesrb) for
// "triplex", a double-stroke sans-serif face (futuram) and a single-stroke face
// (rowmans) for "small". Each covers the printable ASCII codes 32..126.
//
// Glyph units: x to the right from the glyph's left bound, y downward from the capital
// top (the top of the letter H), so capitals stand on y = capitalHeight. Parts of glyphs
// reach above 0 (accents, brackets) and below the baseline (descenders).
#pragma once

#include <cstdint>
#include <span>

namespace solunex::platform::graphics {

constexpr int kFirstStrokedCode = 32;
constexpr int kStrokedGlyphCount = 95;

// One vertex of a glyph's strokes; a vertex with x == kPenUp lifts the pen, so the next
// vertex starts a new stroke.
struct StrokePoint {
  std::int8_t x;
  std::int8_t y;
};
constexpr std::int8_t kPenUp = -128;

struct StrokedGlyph {
  std::uint8_t advance;      // glyph units from this glyph's left bound to the next one's
  std::uint16_t firstPoint;  // index into the face's points
  std::uint16_t pointCount;
};

struct StrokedFace {
  std::span<const StrokedGlyph, kStrokedGlyphCount> glyphs;  // code c at c - kFirstStrokedCode
  std::span<const StrokePoint> points;
  int capitalHeight;  // glyph units from the capital top to the baseline
};

const StrokedFace& TriplexFace();
const StrokedFace& SansSerifFace();
const StrokedFace& SmallFace();

}  // namespace solunex::platform::graphics
