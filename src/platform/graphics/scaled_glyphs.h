// The stroked faces' glyphs turned into pixels at a scale. Glyph units become pixels
// through an exact fraction, rounded to the nearest pixel with halves away from zero;
// a glyph's strokes, stepped as lines between its rounded vertices, become a list of
// pixels, each once. A canvas keeps the lists for the few scales it uses, so text costs
// one plot a pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/stroked_fonts.h"

namespace solunex::platform::graphics {

// Pixels per glyph unit as a fraction; both parts positive.
struct Ratio {
  std::int64_t numerator;
  std::int64_t denominator;
  bool operator==(const Ratio&) const = default;
};

// units * ratio to the nearest whole pixel, halves away from zero.
int ScaleUnits(std::int64_t units, Ratio ratio);

// A pixel of a glyph in text space: u along the text from the glyph's left bound, v
// across it from the capital top (negative above it).
struct GlyphPixel {
  int u;
  int v;
};

// The glyphs' pixels at the scales in use, made when first asked for.
class ScaledGlyphs {
 public:
  // The pixels of glyph glyphIndex (0..kStrokedGlyphCount-1) of a face with glyph units
  // scaled by along (u) and across (v). The span stays valid until pixels at another
  // scale are asked for.
  std::span<const GlyphPixel> Pixels(const StrokedFace& face, Ratio along, Ratio across,
                                     int glyphIndex);

 private:
  // One face at one scale.
  struct ScaledFace {
    const StrokedFace* face = nullptr;
    Ratio along{1, 1};
    Ratio across{1, 1};
    std::array<bool, kStrokedGlyphCount> made{};
    std::array<std::vector<GlyphPixel>, kStrokedGlyphCount> pixels;
    unsigned lastUse = 0;
  };
  // A chart draws in half a dozen styles; beyond this many scales the one used longest
  // ago makes way.
  static constexpr std::size_t kKeptScales = 12;

  ScaledFace& FaceAt(const StrokedFace& face, Ratio along, Ratio across);

  std::array<ScaledFace, kKeptScales> kept_;
  unsigned uses_ = 0;
};

}  // namespace solunex::platform::graphics
