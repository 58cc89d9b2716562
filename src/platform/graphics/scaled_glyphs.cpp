/*
 * Turns stroked glyphs into pixel lists and caches them by face and pair of ratios. Pixels gets
 * the cache entry from FaceAt, and on a glyph's first request MakeGlyphPixels scales its vertices,
 * joins them through AddStroke and removes duplicates. Each request also updates the use count
 * that decides which entry is replaced.
 */
#include "platform/graphics/scaled_glyphs.h"

#include <algorithm>
#include <cassert>

namespace solunex::platform::graphics {
namespace {

// Appends the pixels of the stroke from (u1, v1) to (u2, v2) by the rule of PlotLine
// (platform/graphics/raster.h): both ends, and along the major axis the nearest minor
// coordinate, halves toward the first end.
void AddStroke(int u1, int v1, int u2, int v2, std::vector<GlyphPixel>& pixels) {
  const int stepU = u2 < u1 ? -1 : 1;
  const int stepV = v2 < v1 ? -1 : 1;
  const int du = (u2 - u1) * stepU;
  const int dv = (v2 - v1) * stepV;
  const bool uMajor = du >= dv;
  const int n = uMajor ? du : dv;
  const int m = uMajor ? dv : du;
  int u = u1;
  int v = v1;
  int r = -n;  // 2 i m - n - 2 n k, in (-2n, 0]
  for (int i = 0; i <= n; ++i) {
    pixels.push_back({u, v});
    r += 2 * m;
    // The strict test leaves a tie (r == 0) on the first end's side: from (0, 0) to (4, 2), r goes
    // -4, 0, 4, so v stays 0 at u = 1 and becomes 1 at u = 2. As m <= n, one subtraction restores
    // the range.
    const bool acrossStep = r > 0;
    if (acrossStep) r -= 2 * n;
    if (uMajor) {
      u += stepU;
      if (acrossStep) v += stepV;
    } else {
      v += stepV;
      if (acrossStep) u += stepU;
    }
  }
}

std::vector<GlyphPixel> MakeGlyphPixels(const StrokedFace& face, Ratio along, Ratio across,
                                        int glyphIndex) {
  const StrokedGlyph& glyph = face.glyphs[static_cast<std::size_t>(glyphIndex)];
  assert(glyph.firstPoint + glyph.pointCount <= face.points.size());
  std::vector<GlyphPixel> pixels;
  bool penDown = false;
  int lastU = 0;
  int lastV = 0;
  for (int p = 0; p < glyph.pointCount; ++p) {
    const StrokePoint& point = face.points[glyph.firstPoint + static_cast<std::size_t>(p)];
    if (point.x == kPenUp) {
      penDown = false;
      continue;
    }
    const int u = ScaleUnits(point.x, along);
    const int v = ScaleUnits(point.y, across);
    // A vertex with pen lifts on both sides adds no pixel, since only a second vertex makes a
    // stroke.
    if (penDown) AddStroke(lastU, lastV, u, v, pixels);
    penDown = true;
    lastU = u;
    lastV = v;
  }
  // Where strokes meet or overlap a pixel comes up more than once: keep it once.
  const auto order = [](GlyphPixel a, GlyphPixel b) { return a.v != b.v ? a.v < b.v : a.u < b.u; };
  const auto same = [](GlyphPixel a, GlyphPixel b) { return a.u == b.u && a.v == b.v; };
  // std::unique drops only adjacent equals, so the sort must come first.
  std::sort(pixels.begin(), pixels.end(), order);
  pixels.erase(std::unique(pixels.begin(), pixels.end(), same), pixels.end());
  return pixels;
}

}  // namespace

int ScaleUnits(std::int64_t units, Ratio ratio) {
  assert(ratio.numerator > 0 && ratio.denominator > 0);
  // Working on the magnitude makes halves round away from zero on both sides: -5 units at 1/2 give
  // twice = 10, (10 + 2) / 4 = 3, then -3.
  const std::int64_t twice = 2 * (units < 0 ? -units : units) * ratio.numerator;
  const std::int64_t rounded = (twice + ratio.denominator) / (2 * ratio.denominator);
  return static_cast<int>(units < 0 ? -rounded : rounded);
}

ScaledGlyphs::ScaledFace& ScaledGlyphs::FaceAt(const StrokedFace& face, Ratio along, Ratio across) {
  ++uses_;
  ScaledFace* oldest = &kept_[0];
  for (ScaledFace& scaled : kept_) {
    // Ratios match by their parts, so 1/2 and 2/4 take separate entries.
    if (scaled.face == &face && scaled.along == along && scaled.across == across) {
      scaled.lastUse = uses_;
      return scaled;
    }
    // Unused entries have lastUse 0 and so are taken before used ones.
    if (scaled.lastUse < oldest->lastUse) oldest = &scaled;
  }
  *oldest = ScaledFace{};
  oldest->face = &face;
  oldest->along = along;
  oldest->across = across;
  oldest->lastUse = uses_;
  return *oldest;
}

std::span<const GlyphPixel> ScaledGlyphs::Pixels(const StrokedFace& face, Ratio along, Ratio across,
                                                 int glyphIndex) {
  assert(glyphIndex >= 0 && glyphIndex < kStrokedGlyphCount);
  ScaledFace& scaled = FaceAt(face, along, across);
  const auto index = static_cast<std::size_t>(glyphIndex);
  // A flag is needed because a glyph without strokes has an empty list even once made.
  if (!scaled.made[index]) {
    scaled.pixels[index] = MakeGlyphPixels(face, along, across, glyphIndex);
    scaled.made[index] = true;
  }
  return scaled.pixels[index];
}

}  // namespace solunex::platform::graphics
