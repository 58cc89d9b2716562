/*
 * Sets up the screen dump's job state for a whole-screen chart and runs it through a sink, either
 * onto a port or into a byte vector. Both ways share DumpChart, which loads the driver first and
 * prints last. When the dump fails, the error code still held by the screen dump module is turned
 * into a short text; on success the text is emptied.
 */
#include "printing/print_chart.h"

#include <cassert>

#include "printing/model_table.h"
#include "printing/port_output.h"
#include "printing/printer_choice.h"
#include "printing/screen_dump.h"

namespace solunex::printing {
namespace {

// Hundredths of an inch: width 800 is 8 inches, and height 0 is derived from the width.
constexpr PaperLayout kChartLayout = {800, 0, 100, 100};
constexpr PaletteMap kBrightColoursPrinted = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};

std::string FailureText(DumpError error, std::string_view port, const std::string& reason) {
  const std::string name(port);
  switch (error) {
    case DumpError::kCannotOpen:
      return name + " could not be opened: " + reason;
    case DumpError::kShortWrite:
      return "short write to " + name + ": " + reason;
    case DumpError::kNoMemory:
      return "not enough memory";
    case DumpError::kUnknownDriverOrFormat:
      return "the printer driver is faulty";
    case DumpError::kNone:
      break;
  }
  return {};
}

// The chart's dump for a model row through a sink that opens the named output.
bool DumpChart(const platform::graphics::Framebuffer& screen, int modelRow, std::string_view name,
               OutputSink& sink) {
  assert(modelRow >= 0 && modelRow < kPrinterModelCount);
  // An unknown id needs no check here: it leaves no driver loaded, so PrintRegion returns false
  // without opening the sink and the error code stays for FailureText.
  LoadDriver(GetPrinterModel(modelRow).driverId, name);
  SetDisplayMode(VideoModeOf(screen));
  SetOptions({true, true, true});
  SetPaletteMap(kBrightColoursPrinted);
  return PrintRegion(screen, sink, 0, 0, screen.width - 1, screen.height - 1, kChartLayout);
}

}  // namespace

int VideoModeOf(const platform::graphics::Framebuffer& screen) {
  // The limits are exclusive: 350 fails this test but passes the next, giving 10h.
  if (screen.height > 350) return kVgaMode;
  return screen.height > 200 ? kEgaMode : kEga200Mode;
}

bool PrintChartTo(const platform::graphics::Framebuffer& screen, int modelRow,
                  std::string_view port, std::string& failure) {
  PortOutput output;
  OutputSink sink = PortSink(output);
  const bool printed = DumpChart(screen, modelRow, port, sink);
  failure = printed ? std::string{} : FailureText(LastDumpError(), port, output.failure);
  return printed;
}

bool PrintChartInMemory(const platform::graphics::Framebuffer& screen, int modelRow,
                        std::vector<std::uint8_t>& bytes, std::string& failure) {
  bytes.clear();
  OutputSink sink = {[](std::string_view) { return true; },
                     [&bytes](const std::uint8_t* data, std::size_t count) {
                       bytes.insert(bytes.end(), data, data + count);
                       // Reporting the full count keeps the dump from recording a short write.
                       return count;
                     },
                     [](bool) { return true; }};
  const bool printed = DumpChart(screen, modelRow, "memory", sink);
  failure = printed ? std::string{} : FailureText(LastDumpError(), "memory", "");
  return printed;
}

bool PrintChart(const platform::graphics::Framebuffer& screen, std::string& failure) {
  // Checked before anything is opened, because opening creates or truncates the named output.
  if (!IsOfferedPortName(OutputPort())) {
    failure = "\"" + OutputPort() + "\" is not an output port";
    return false;
  }
  return PrintChartTo(screen, PrinterModel(), OutputPort(), failure);
}

}  // namespace solunex::printing
