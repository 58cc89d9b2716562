// A chart-like picture drawn into the open graphics screen: the screen cleared, 20
// rectangles, 600 line segments (a curve across the screen in exclusive-or mode, dashed
// and thick lines, ticks) and 40 texts in each of the four fonts at the chart's sizes.
#pragma once

namespace solunex::bench {

void DrawChartLikePicture();

}  // namespace solunex::bench
