#include "web/chart_image.h"

#include <memory>

#include "chart/chart.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "platform/png/png_writer.h"

namespace solunex::web {

bool ChartPng(const predict::Place& place, predict::CivilDate date, predict::PlotMode mode,
              predict::ScreenClass screen, std::string& png, std::string& error) {
  const auto picture = std::make_unique<platform::graphics::Framebuffer>();
  platform::graphics::Canvas canvas(*picture, chart::ScreenModeOf(screen));
  try {
    chart::RenderChart(canvas, predict::Predict(place, date, mode, screen));
  } catch (const chart::GraphicsFailure& failure) {
    error = failure.message;
    return false;
  }
  return platform::png::EncodePng(*picture, png, error);
}

}  // namespace solunex::web
