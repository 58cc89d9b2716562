// One complete drawing of a Prediction on the open graphics screen: title, frame,
// heading and footer, the astronomy's "Working" toggles (unless a redisplay), the Moon's
// illumination line, the sweep's steps replayed in their order with bars, times, tide and
// hour axis, the value axis or legend, the smoothing's toggles and the activity curve.
#pragma once

#include "predict/prediction.h"

namespace solunex::chart {

// The screen class, maxX, maxY and text height of the open screen, for a new visit.
void StartVisit();

// Draws everything up to the key loop and makes prediction the visit's (it must outlive
// the key loop that follows); it must be for the open screen's class. A redisplay
// leaves out the astronomy's toggles, as the astronomy is the visit's first. Leaves the
// message band empty and the clock texts of every swept column set.
void DrawChartPicture(const predict::Prediction& prediction, bool redisplay);

}  // namespace solunex::chart
