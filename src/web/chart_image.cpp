/*
 * Turns a predicted day into PNG bytes by way of an in-memory picture. ChartPng borrows a
 * workspace, opens its canvas in the screen's mode, renders, encodes and hands the workspace back.
 * The mutex guards only the idle list, so charts can be drawn in parallel.
 */
#include "web/chart_image.h"

#include "chart/chart.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "platform/png/png_writer.h"

namespace solunex::web {

// A canvas reopened for each chart starts from a cleared picture and fresh drawing
// state; its stamps and scaled glyphs carry over, which changes no pixel.
struct ChartImages::Workspace {
  platform::graphics::Framebuffer picture;
  // Members are built in declaration order, so picture must stay above the canvas constructed from
  // it.
  platform::graphics::Canvas canvas{picture};
  platform::png::PngEncoder encoder;
};

ChartImages::ChartImages() = default;
// Defined here because destroying the idle list needs Workspace to be a complete type.
ChartImages::~ChartImages() = default;

std::unique_ptr<ChartImages::Workspace> ChartImages::Borrow() const {
  {
    const std::lock_guard<std::mutex> held(lock_);
    if (!idle_.empty()) {
      std::unique_ptr<Workspace> workspace = std::move(idle_.back());
      idle_.pop_back();
      return workspace;
    }
  }
  // Built after the lock is released, so a slow construction does not hold up other threads.
  return std::make_unique<Workspace>();
}

void ChartImages::Return(std::unique_ptr<Workspace> workspace) const {
  const std::lock_guard<std::mutex> held(lock_);
  idle_.push_back(std::move(workspace));
}

std::size_t ChartImages::IdleWorkspaces() const {
  const std::lock_guard<std::mutex> held(lock_);
  return idle_.size();
}

bool ChartImages::ChartPng(const predict::Place& place, predict::CivilDate date,
                           predict::PlotMode mode, predict::ScreenClass screen, std::string& png,
                           std::string& error) const {
  std::unique_ptr<Workspace> workspace = Borrow();
  workspace->canvas.Open(chart::ScreenModeOf(screen));
  bool drawn = true;
  try {
    chart::RenderChart(workspace->canvas, predict::Predict(place, date, mode, screen));
  } catch (const chart::GraphicsFailure& failure) {
    error = failure.message;
    drawn = false;
  }
  // A failed drawing skips the encoder, so error keeps the drawing's reason.
  drawn = drawn && workspace->encoder.Encode(workspace->picture, png, error);
  Return(std::move(workspace));
  return drawn;
}

}  // namespace solunex::web
