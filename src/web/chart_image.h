// The chart of a day as a PNG image, drawn off the screen: the same pixels as
// `solunex chart --png`. Safe from many threads at once.
#pragma once

#include <string>

#include "predict/place.h"
#include "predict/prediction.h"

namespace solunex::web {

// The PNG bytes of the chart of place on date in the plot mode and screen class (640 x
// 480, 350 or 200). False with a one-line reason when the chart cannot be drawn or
// encoded.
bool ChartPng(const predict::Place& place, predict::CivilDate date, predict::PlotMode mode,
              predict::ScreenClass screen, std::string& png, std::string& error);

}  // namespace solunex::web
