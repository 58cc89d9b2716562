// The chart's text: its four text styles, the one place every font change goes
// through, the one way its texts are written (in copy mode), and the texts it formats
// (event times, clock texts, day labels).
#pragma once

#include <string>
#include <string_view>

#include "chart/chart_context.h"
#include "platform/clock.h"
#include "platform/graphics/canvas.h"

namespace solunex::chart {

enum class ChartTextStyle {
  kBody,          // titles, captions, labels, messages
  kHeading,       // "Solunex Prediction"
  kDayLabel,      // the day labels beside the message band, left-aligned
  kIllumination,  // the Moon's illumination line
};

// Sets font, direction and size on the canvas; on a failure throws GraphicsFailure with
// the graphics layer's reason (whoever opened the canvas closes it).
void SetTextStyle(platform::graphics::Canvas& canvas, platform::graphics::Font font,
                  platform::graphics::TextDirection direction, int size);

// A chart style for the context's screen class: font and size, the user scaling of the
// small screen's size-0 fonts, and its justification (centred unless it says left,
// always top).
void UseTextStyle(ChartContext& chart, ChartTextStyle style);

// Writes code-page-437 text at (x, y) in the current colour, style and justification,
// always in copy mode: the chart's texts, bitmap and stroked, are never exclusive-or,
// whatever mode its lines are being drawn in. That mode is in force again afterwards.
void WriteChartText(ChartContext& chart, int x, int y, std::string_view text);

// An event time in the bars: "%2d:%02d" of the hour and the minutes rounded to whole
// minutes, 59.5 minutes and more carrying into the next hour (24 becomes 0).
std::string FormatClock(double hours);

// A column's clock: "%d:%2.2d" of hour and minute ("7:36", "23:54").
std::string ColumnClockText(int hour, int minute);

// A day label: "am %10.10s pm" of the date text's first ten characters ("am Mon Jun 20 pm").
std::string DayLabel(const platform::LocalTime& firstInstant);

}  // namespace solunex::chart
