// One complete drawing of the chart on the open graphics screen, for the visit's plot
// mode: title, frame, heading and footer, the astronomy (unless reused), the Moon's
// illumination line, the tide, the sweep with its bars, times and hour axis, the value
// axis or legend, and the smoothed activity curve.
#pragma once

namespace solunex::chart {

// The screen class, maxX, maxY and text height of the open screen, for a new visit.
void StartVisit();

// Draws everything up to the key loop; redisplay reuses the visit's astronomy. Leaves
// the message band empty and the clock texts of every swept column set.
void DrawChartPicture(bool redisplay);

}  // namespace solunex::chart
