/*
 * Derives the fixed measurements of a drawing from its canvas when the context is built.
 */
#include "chart/chart_context.h"

#include "chart/chart_text.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

int DefaultTextHeight(gfx::Canvas& canvas) {
  SetTextStyle(canvas, gfx::Font::kDefault, gfx::TextDirection::kHorizontal, 1);
  return canvas.TextHeight("H");
}

}  // namespace

// Members initialise in declaration order, so maxY must stay declared before screenClass, and
// screenClass before layout.
ChartContext::ChartContext(gfx::Canvas& target, ChartPacer& pacing)
    : canvas(target),
      pacer(pacing),
      maxX(target.MaxX()),
      maxY(target.MaxY()),
      screenClass(ScreenClassOf(maxY)),
      layout(LayoutFor(screenClass)),
      textHeight(DefaultTextHeight(target)) {}

}  // namespace solunex::chart
