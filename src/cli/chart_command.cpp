#include "cli/chart_command.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "chart/chart.h"
#include "cli/chosen_place.h"
#include "cli/standard_output.h"
#include "core/selection.h"
#include "locations/place_of_selection.h"
#include "locations/profile.h"
#include "output/message_text.h"
#include "platform/file_replace.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "platform/png/png_writer.h"
#include "printing/print_chart.h"
#include "printing/printer_choice.h"

namespace solunex::cli {
namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

int UsageError(const std::string& error) {
  std::fprintf(stderr, "solunex chart: %s\n", error.c_str());
  return kUsageError;
}

// The error of a file that could not be written, which names the file as given.
int Failure(const std::string& error, const ChartOptions& options) {
  const std::string_view files[] = {options.pngFile, options.printFile};
  std::fprintf(stderr, "solunex chart: %s\n", output::MessageWithUserTexts(error, files).c_str());
  return kFailure;
}

// Devices, FIFOs and whatever lives under /dev or /proc (/dev/stdout stands for an open
// descriptor) take the bytes as they come.
bool WrittenDirectly(const std::string& path) {
  return path.starts_with("/dev/") || path.starts_with("/proc/") ||
         platform::InspectFile(path).kind == platform::TargetKind::kNotRegular;
}

bool WriteDirectly(const std::string& path, const std::vector<std::uint8_t>& bytes,
                   std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) {
    error = "cannot write " + path + ": " + std::strerror(written ? errno : writeError);
    return false;
  }
  return true;
}

// The printer output of a chart's picture for a model row, written to a file the user
// named on the command line. A regular file (or a new one) takes it whole or not at all
// (platform/file_replace.h), so a full disk leaves the old file as it was.
bool WritePrinterOutput(const platform::graphics::Framebuffer& picture, const std::string& path,
                        int modelRow, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!printing::PrintChartInMemory(picture, modelRow, bytes, error)) return false;
  if (WrittenDirectly(path)) return WriteDirectly(path, bytes, error);
  const platform::ReplaceResult result = platform::ReplaceFile(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (result.status == platform::ReplaceStatus::kReplaced) return true;
  error = "cannot write " + path + ": " + platform::ReplaceFailureText(result);
  return false;
}

}  // namespace

int RunChartCommand(const ChartOptions& options, const DateRules& dates) {
  std::string error;
  // The profile gives the default printer model.
  if (!options.printFile.empty() && !options.modelRow) locations::LoadProfile();
  ChosenPlace chosen;
  if (!ChoosePlace(options.place, options.freePlace, chosen, error) ||
      !SelectDate(options.date, dates, error))
    return UsageError(error);
  const predict::Place& place = chosen.place;
  const predict::PlotMode own = predict::DefaultPlotMode(place);
  const predict::PlotMode mode =
      options.mode ? static_cast<predict::PlotMode>(*options.mode) : own;
  if (predict::IsCoastalMode(mode) && !predict::IsTideStation(place))
    return UsageError("plot mode " + std::to_string(static_cast<int>(mode)) +
                      " needs a coastal tide station, not " +
                      output::QuotedForMessage(options.place.empty() ? place.name : options.place));
  if (!chosen.notice.empty()) std::fprintf(stderr, "solunex chart: %s\n", chosen.notice.c_str());
  if (chosen.tideStation)
    std::fprintf(stderr, "solunex chart: %s\n", output::TideStationLine(*chosen.tideStation).c_str());
  // The chart is drawn off the screen, on a picture of its own.
  const predict::ScreenClass screen = chart::DetectedScreenClass();
  const auto picture = std::make_unique<platform::graphics::Framebuffer>();
  platform::graphics::Canvas canvas(*picture, chart::ScreenModeOf(screen));
  try {
    chart::RenderChart(canvas,
                       predict::Predict(place, locations::DateOfSelection(core::TheSelection()),
                                        mode, screen));
  } catch (const chart::GraphicsFailure& failure) {
    WriteOutput(failure.message);
    return kFailure;
  }
  if (!options.pngFile.empty() && !platform::png::WritePng(*picture, options.pngFile, error))
    return Failure(error, options);
  if (!options.printFile.empty() &&
      !WritePrinterOutput(*picture, options.printFile,
                          options.modelRow.value_or(printing::PrinterModel()), error))
    return Failure(error, options);
  return 0;
}

}  // namespace solunex::cli
