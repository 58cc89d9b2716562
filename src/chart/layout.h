// Where everything on the chart sits, by screen class: one table with a column per
// class. Vertical positions are pixels from the top of the screen (y grows downward);
// the value span and the curve scale are the prediction's (predict/screen_class.h). The
// chart takes every position that changes with the screen from the table, and every one
// that does not from the constants below it.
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

// The positions that are the same on every screen class. x is pixels from the screen's
// left edge, an offset pixels added to the position it names (negative: left or up).
// Texts centred at maxX / 2 (title, heading, messages, illumination line) take only
// their row from here.

// The frame and what runs inside it: the plot top line, the footer line and the message
// band's clearing go from kFrameInset to maxX - kFrameInset.
constexpr int kFrameInset = 1;
constexpr int kTitleY = 0;  // the title's top

// The value axis: its caption ("Best", "Height (ft)") and the value labels, left-aligned.
constexpr int kAxisCaptionX = 4;
constexpr int kValueLabelX = 3;
// The sea-level lines go from here to maxX - kFrameInset; the caption "Ocean MSL" stands
// below its line, "Local MSL" above its own (offsets of the caption's top from the line).
constexpr int kSeaLevelLineLeft = 2;
constexpr int kOceanCaptionOffset = 2;
constexpr int kLocalCaptionOffset = -10;

// The centres of the "MOON" and "SUN" captions at the plot's left and right ends.
constexpr int kMoonCaptionLeftX = 58;
constexpr int kMoonCaptionRightX = 582;
constexpr int kSunCaptionLeftX = 54;
constexpr int kSunCaptionRightX = 586;

// The centres of a bar's texts as offsets from its period: the rise time and "Rise"
// from the period's first column, the set time and "Set" from its end column.
struct BarTextOffsets {
  int riseTime;     // in the bar, black
  int setTime;      // in the bar, black
  int riseCaption;  // "Rise", before the bar
  int setCaption;   // "Set", after the bar
};
constexpr BarTextOffsets kMoonBarTexts = {22, -24, -22, 16};
constexpr BarTextOffsets kSunBarTexts = {16, -24, -26, 16};

// A day label's left edge from its midnight column (its top is the message band's
// bottom row).
constexpr int kDayLabelOffset = 35;

// The species legend. Names are left-aligned at kLegendNamesRight less the width of the
// longest name; rank i's name has its top (1.5 i + 3) text heights below the top of the
// value scale, and its line ends (1.5 i + 4) text heights below it, kSpeciesLineEndGap
// left of the names. Each line runs level from kSpeciesLineLeft at the species' value
// to its elbow, (n - i) kSpeciesElbowStep left of its end for n species, then to its
// end. Before its name each rank clears kLegendClearLeft..kLegendClearRight from the
// name's top down 1.5 text heights.
constexpr int kLegendNamesRight = 636;
constexpr float kLegendRowStep = 1.5f;          // text heights
constexpr float kLegendFirstNameRow = 3.0f;     // text heights
constexpr float kLegendFirstLineEndRow = 4.0f;  // text heights
constexpr int kSpeciesLineLeft = 80;
constexpr int kSpeciesLineEndGap = 10;
constexpr int kSpeciesElbowStep = 10;
constexpr int kLegendClearLeft = 550;
constexpr int kLegendClearRight = 562;

// The top right rectangle that "Working" and the cursor readout share: its left, right
// and centre as insets from maxX, its top and bottom rows.
constexpr int kReadoutLeftInset = 66;
constexpr int kReadoutRightInset = 2;
constexpr int kReadoutCentreInset = 34;
constexpr int kReadoutTop = 18;
constexpr int kReadoutBottom = 25;

// Pixels of the full value scale, negative (upward), of the layout's screen class.
inline int ValueSpan(const ChartLayout& layout) {
  return predict::ValueSpanOf(layout.screen);
}

// The zero line that the sea-level lines, tide dots and species lines use.
inline int DrawnZeroLine(const ChartLayout& layout) {
  return layout.zeroLine + layout.zeroLineOffset;
}

}  // namespace solunex::chart
