// The prediction chart: main-menu item C. One visit switches to the graphics screen,
// computes the four days of astronomy, the tide of a coastal station and the activity
// curve for the selection's place and date, draws the 64-hour chart, runs its keys
// (cursor, 'T' for the other display, 'P' for the printer, anything else leaves) and
// closes the graphics screen again.
#pragma once

#include <string>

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

// One visit for the place and date: the Prediction of the place's own plot mode for the
// screen found, drawn, then its keys; 'T' draws the Prediction of the other mode.
// Returns when the user leaves the chart; throws ChartBreak after a user break and
// GraphicsFailure as above. The break handler and the mouse's chart scale are in force
// only during the visit.
void ShowChart(const predict::Place& place, predict::CivilDate date);

// The screen class of the graphics mode the chart will find (platform/graphics).
predict::ScreenClass DetectedScreenClass();

// Opens the graphics screen and draws the prediction, which must be for the class the
// screen opens in (DetectedScreenClass), without the keys, and leaves it in the
// framebuffer (graphics screen closed again). Throws GraphicsFailure.
void RenderChart(const predict::Prediction& prediction);

}  // namespace solunex::chart
