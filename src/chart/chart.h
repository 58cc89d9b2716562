// The prediction chart: main-menu item C. One visit switches to the graphics screen,
// computes the four days of astronomy, the tide of a coastal station and the activity
// curve for the selection's place and date, draws the 64-hour chart, runs its keys
// (cursor, 'T' for the other display, 'P' for the printer, anything else leaves) and
// closes the graphics screen again. The same drawing can be made on a canvas of its own,
// off the screen, on any thread.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "predict/place.h"
#include "predict/prediction.h"

namespace solunex::chart {

// Thrown out of the chart when the user breaks in (Ctrl+C, Ctrl+Break) at one of its
// keyboard polls, once the graphics screen is closed; the shell catches it where it
// entered the chart and restores its text screen.
struct ChartBreak {};

// Thrown when the graphics screen cannot be opened or a text style cannot be set, once
// the graphics screen is closed. message is " Graphics System Error: <reason>\n"; the
// program prints it and ends with exit status 1.
struct GraphicsFailure {
  std::string message;
};

// What 'P' uses: the printer status check (empty when the printer can print, else the
// reason) and the print of the screen (true when done, else false with the reason).
// A reason is shown in the message band and 'P' (or Down) tries again. Unless both are
// set, 'P' does nothing and the keys go on.
struct ChartPrinting {
  std::string (*statusMessage)() = nullptr;
  bool (*printChart)(const platform::graphics::Framebuffer& screen, std::string& failure) = nullptr;
};

// One visit for the place and date on the screen's canvas: the Prediction of the place's
// own plot mode for the screen found, drawn, then its keys, 'P' printing with printing;
// 'T' draws the Prediction of the other mode. Returns when the user leaves the chart,
// with the plot mode of the last drawing and the cursor's column then (-32768..32767);
// throws ChartBreak after a user break and GraphicsFailure as above. The break handler
// and the mouse's chart scale are in force only during the visit.
struct ChartVisitEnd {
  predict::PlotMode mode;
  int cursorColumn;
};
ChartVisitEnd ShowChart(const predict::Place& place, predict::CivilDate date,
                        const ChartPrinting& printing);

// The screen class of the graphics mode the chart will find (platform/graphics).
predict::ScreenClass DetectedScreenClass();

// The screen class of a graphics mode: CGA, EGA or VGA.
predict::ScreenClass ScreenClassOf(platform::graphics::ScreenMode mode);

// The graphics mode of a screen class (kCga for class 0, kEga 1, kVga 2).
platform::graphics::ScreenMode ScreenModeOf(predict::ScreenClass screen);

// Draws the prediction as a visit draws it before its keys, on canvas, which must be
// open in the mode of prediction.screen (ScreenModeOf), with no pause, no keyboard poll
// and no platform state touched: safe on many threads at once, one canvas each. Throws
// GraphicsFailure when a text style cannot be set.
void RenderChart(platform::graphics::Canvas& canvas, const predict::Prediction& prediction);

}  // namespace solunex::chart
