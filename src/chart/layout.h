// Where everything on the chart sits, by screen class: one table with a column per
// class. Vertical positions are pixels from the top of the screen (y grows downward);
// the value span and the curve scale are the prediction's (predict/screen_class.h). The
// chart takes every position that changes with the screen from here.
#pragma once

#include "predict/screen_class.h"

namespace solunex::chart {

using predict::ScreenClass;
using predict::ScreenClassOf;

struct ChartLayout {
  ScreenClass screen;    // the class the positions are for
  int headingSize;       // row 1: the heading font's size, 0 for user scaling
  int messageTop;        // row 2: message band top, where messages are written
  int messageBottom;     // row 3: message band bottom; the day labels
  int axisCaption;       // row 4
  int turnTickTop;       // row 5: high and low water ticks
  int plotTop;           // row 6: plot top line, turn tick bottom, cursor line top
  int hourTickTop;       // row 7
  int shortTickBottom;   // row 8
  int longTickBottom;    // row 9: also the letters "M" and "N"
  int hourDigits;        // row 10: the digits "4" and "8"
  int midnightLineTop;   // row 11
  int zeroLine;          // row 12: zero of the value scale
  int moonCaption;       // row 14: "MOON"
  int curveBaseline;     // row 15: also the bottom of the midnight, flow and cursor lines
  int moonBarTop;        // row 16
  int moonTimes;         // row 17: Moon times and their "Rise" and "Set"
  int moonBarBottom;     // row 18
  int sunBarTop;         // row 19
  int sunTimes;          // row 20: "SUN", Sun times and their "Rise" and "Set"
  int sunBarBottom;      // row 21
  int footerLine;        // row 22
  int illuminationLine;  // row 23
  // The positions that differ between class 0 and the others.
  int frameTop;          // the frame's top edge
  int headingY;          // the heading's top
  int seaLevelCaptionX;  // "Ocean MSL" and "Local MSL"
  int zeroLineOffset;    // z0 = zero line + this: the lines and curves drawn on the zero
};

const ChartLayout& LayoutFor(ScreenClass screenClass);

// Pixels of the full value scale, negative (upward), of the layout's screen class.
inline int ValueSpan(const ChartLayout& layout) {
  return predict::ValueSpanOf(layout.screen);
}

// The zero line that the sea-level lines, tide dots and species lines use.
inline int DrawnZeroLine(const ChartLayout& layout) {
  return layout.zeroLine + layout.zeroLineOffset;
}

}  // namespace solunex::chart
