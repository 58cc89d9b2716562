/*
 * Chooses and sets the chart's fonts, writes its texts and formats its clock and day strings. A
 * style is turned into settings for the screen class, which pass through the checked SetTextStyle
 * before scaling and justification are applied. The formatting functions touch no canvas and only
 * return strings.
 */
#include "chart/chart_text.h"

#include <cstdio>

#include "chart/chart.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

struct StyleSettings {
  gfx::Font font;
  int size;  // on the larger screens; the small screen uses size 0 with the scaling
  int xMultiply, xDivide, yMultiply, yDivide;  // the small screen's scaling
};

// The last four numbers are width and height as fractions: 2, 1, 3, 4 is double width and three
// quarters height. Body text leaves the switch for the final return.
StyleSettings SettingsOf(ChartTextStyle style, const ChartLayout& layout, bool smallScreen) {
  switch (style) {
    case ChartTextStyle::kHeading:
      return {gfx::Font::kTriplex, layout.headingSize, 1, 1, 1, 4};
    case ChartTextStyle::kDayLabel:
      return {smallScreen ? gfx::Font::kSmall : gfx::Font::kSansSerif, 1, 2, 1, 3, 4};
    case ChartTextStyle::kIllumination:
      return {smallScreen ? gfx::Font::kSmall : gfx::Font::kDefault, 1, 3, 2, 3, 4};
    case ChartTextStyle::kBody:
      break;
  }
  return {smallScreen ? gfx::Font::kSmall : gfx::Font::kDefault, 1, 1, 1, 3, 4};
}

}  // namespace

void SetTextStyle(gfx::Canvas& canvas, gfx::Font font, gfx::TextDirection direction, int size) {
  // This status is taken and dropped, so that the one read after the change speaks for this change
  // and not for an earlier call.
  canvas.TakeStatus();
  canvas.SetTextStyle(font, direction, size);
  const gfx::GraphicsStatus status = canvas.TakeStatus();
  if (status == gfx::GraphicsStatus::kOk) return;
  throw GraphicsFailure{std::string(" Graphics System Error: ") + gfx::GraphicsStatusText(status) +
                        "\n"};
}

void UseTextStyle(ChartContext& chart, ChartTextStyle style) {
  const bool smallScreen = chart.screenClass == ScreenClass::kCga;
  const StyleSettings settings = SettingsOf(style, chart.layout, smallScreen);
  SetTextStyle(chart.canvas, settings.font, gfx::TextDirection::kHorizontal,
               smallScreen ? 0 : settings.size);
  // Larger screens skip the scaling factors and rely on the size passed above.
  if (smallScreen)
    chart.canvas.SetUserTextScale(settings.xMultiply, settings.xDivide, settings.yMultiply,
                                  settings.yDivide);
  chart.canvas.SetTextJustify(style == ChartTextStyle::kDayLabel ? gfx::HorizontalJustify::kLeft
                                                                 : gfx::HorizontalJustify::kCentre,
                              gfx::VerticalJustify::kTop);
}

void WriteChartText(ChartContext& chart, int x, int y, std::string_view text) {
  gfx::Canvas& canvas = chart.canvas;
  // Saved so that a caller in the middle of exclusive-or line drawing can go on without setting
  // its mode again.
  const gfx::WriteMode lineMode = canvas.CurrentWriteMode();
  canvas.SetWriteMode(gfx::WriteMode::kCopy);
  canvas.WriteText(x, y, text);
  canvas.SetWriteMode(lineMode);
}

std::string FormatClock(double hours) {
  int hour = static_cast<int>(hours);
  float minutes = static_cast<float>((hours - hour) * 60.0);
  // Without this carry the rounding below would print 60 minutes. 7.995 hours is 59.7 minutes past
  // 7 and becomes " 8:00"; 23.995 becomes " 0:00"; 5.51 has 30.6 minutes and gives " 5:31".
  if (minutes >= 59.5f) {
    hour = hour + 1 == 24 ? 0 : hour + 1;
    minutes = 0.0f;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%02d", hour, static_cast<int>(minutes + 0.5f));
  return text;
}

// The hour is not padded, unlike FormatClock's: 7 and 5 give "7:05".
std::string ColumnClockText(int hour, int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%2.2d", hour, minute);
  return text;
}

std::string DayLabel(const platform::LocalTime& firstInstant) {
  char text[32];
  // Width and precision are both ten, so a shorter date is padded on the left and a longer one
  // cut.
  std::snprintf(text, sizeof text, "am %10.10s pm", platform::DateText(firstInstant).c_str());
  return text;
}

}  // namespace solunex::chart
