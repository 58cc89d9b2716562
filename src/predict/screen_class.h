// The graphics screen a chart is made for, and what of it the prediction needs: the
// curve's scale and the pixels of the full value scale. Drawing positions stay with
// the chart's layout table.
#pragma once

namespace solunex::predict {

// By the screen's largest y: CGA (199) is class 0, EGA (349) class 1, VGA (479) class 2.
enum class ScreenClass { kCga = 0, kEga = 1, kVga = 2 };

// Class 0 for maxY up to 200, class 1 up to 350, class 2 above.
ScreenClass ScreenClassOf(int maxY);

// The largest y of the class's screen: 199, 349 or 479.
int MaxYOf(ScreenClass screen);

// Pixels per unit of the smoothed curve: 153, 244 or 366.
int CurveScaleOf(ScreenClass screen);

// Pixels of the full value scale, negative (upward): -76, -122 or -183.
int ValueSpanOf(ScreenClass screen);

}  // namespace solunex::predict
