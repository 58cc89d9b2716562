#include "cli/chart_command.h"

#include <cstdio>

#include "chart/chart.h"
#include "chart/prediction.h"
#include "cli/place_lookup.h"
#include "core/selection.h"
#include "platform/graphics/framebuffer.h"
#include "platform/png/png_writer.h"

namespace solunex::cli {
namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

int UsageError(const std::string& error) {
  std::fprintf(stderr, "solunex chart: %s\n", error.c_str());
  return kUsageError;
}

}  // namespace

int RunChartCommand(const ChartOptions& options) {
  std::string error;
  if (!SelectPlace(options.place, error) || !SelectDate(options.date, error))
    return UsageError(error);
  const core::Selection& s = core::TheSelection();
  const chart::PlotMode own = chart::DefaultPlotMode(s);
  const chart::PlotMode mode = options.mode ? static_cast<chart::PlotMode>(*options.mode) : own;
  if (chart::IsCoastalMode(mode) && own != chart::PlotMode::kTide)
    return UsageError("plot mode " + std::to_string(static_cast<int>(mode)) +
                      " needs a coastal tide station, not '" + options.place + "'");
  try {
    chart::RenderChart(mode);
  } catch (const chart::GraphicsFailure& failure) {
    std::fputs(failure.message.c_str(), stdout);
    return kFailure;
  }
  if (!platform::png::WritePng(platform::graphics::TheFramebuffer(), options.pngFile, error)) {
    std::fprintf(stderr, "solunex chart: %s\n", error.c_str());
    return kFailure;
  }
  return 0;
}

}  // namespace solunex::cli
