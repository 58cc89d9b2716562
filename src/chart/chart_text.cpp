#include "chart/chart_text.h"

#include <cstdio>

#include "chart/chart.h"
#include "chart/chart_visit.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;

struct StyleSettings {
  gfx::Font font;
  int size;  // on the larger screens; the small screen uses size 0 with the scaling
  int xMultiply, xDivide, yMultiply, yDivide;  // the small screen's scaling
};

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

void SetTextStyle(gfx::Font font, gfx::TextDirection direction, int size) {
  gfx::TakeGraphicsStatus();
  gfx::SetTextStyle(font, direction, size);
  const gfx::GraphicsStatus status = gfx::TakeGraphicsStatus();
  if (status == gfx::GraphicsStatus::kOk) return;
  gfx::CloseGraphics();
  throw GraphicsFailure{std::string(" Graphics System Error: ") + gfx::GraphicsStatusText(status) +
                        "\n"};
}

void UseTextStyle(ChartTextStyle style) {
  const bool smallScreen = TheChartVisit().screenClass == ScreenClass::kCga;
  const StyleSettings settings = SettingsOf(style, Layout(), smallScreen);
  chart::SetTextStyle(settings.font, gfx::TextDirection::kHorizontal, smallScreen ? 0 : settings.size);
  if (smallScreen)
    gfx::SetUserTextScale(settings.xMultiply, settings.xDivide, settings.yMultiply, settings.yDivide);
  gfx::SetTextJustify(style == ChartTextStyle::kDayLabel ? gfx::HorizontalJustify::kLeft
                                                         : gfx::HorizontalJustify::kCentre,
                      gfx::VerticalJustify::kTop);
}

void WriteChartText(int x, int y, std::string_view text) {
  const gfx::WriteMode lineMode = gfx::CurrentWriteMode();
  gfx::SetWriteMode(gfx::WriteMode::kCopy);
  gfx::WriteText(x, y, text);
  gfx::SetWriteMode(lineMode);
}

std::string FormatClock(double hours) {
  int hour = static_cast<int>(hours);
  float minutes = static_cast<float>((hours - hour) * 60.0);
  if (minutes >= 59.5f) {
    hour = hour + 1 == 24 ? 0 : hour + 1;
    minutes = 0.0f;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%02d", hour, static_cast<int>(minutes + 0.5f));
  return text;
}

std::string ColumnClockText(int hour, int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%2.2d", hour, minute);
  return text;
}

std::string DayLabel(const platform::LocalTime& firstInstant) {
  char text[32];
  std::snprintf(text, sizeof text, "am %10.10s pm", platform::DateText(firstInstant).c_str());
  return text;
}

}  // namespace solunex::chart
