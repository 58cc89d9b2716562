/*
 * Runs a dump job from module-wide settings that the setters fill and PrintRegion reads.
 * PrintRegion opens the sink, derives geometry, line map and encoding into a DumpJob, sends the
 * driver's templates around the rendered image, then flushes and closes. Options, palette and mode
 * outlast a job and stay until set again. Errors met on the way are recorded as a code, which at
 * the end decides both the sink's complete flag and the result.
 */
#include "printing/screen_dump.h"

#include <algorithm>
#include <new>
#include <string>

#include "printing/dump_job.h"
#include "printing/dump_output.h"
#include "printing/model_table.h"

namespace solunex::printing {
namespace {

// Just fits a print file name such as F0315.DAT; longer names are cut.
constexpr std::size_t kOutputNameLength = 9;
constexpr int kFramebufferColours = 16;

struct DisplayGeometry {
  int mode;
  int width;
  int height;
  int colours;
};

constexpr DisplayGeometry kDisplayModes[] = {
    {0x04, 320, 200, 4},  {0x05, 320, 200, 4},  {0x06, 640, 200, 2}, {0x09, 720, 348, 2},
    {0x0D, 320, 200, 16}, {0x0E, 640, 200, 16}, {0x0F, 640, 350, 2}, {0x10, 640, 350, 16},
    {0x11, 640, 480, 2},  {0x12, 640, 480, 16}};

struct JobSettings {
  const PrinterDriver* driver = nullptr;
  std::string outputName;
  DumpOptions options;
  PaletteMap palette{};
  int mode = kVgaMode;
  // Points at the last table row, 12h, to match the default mode; a row appended to the table
  // would break that.
  const DisplayGeometry* display = &kDisplayModes[std::size(kDisplayModes) - 1];
};

JobSettings settings;

// Slot 1 is left out when it begins with D1h or D2h followed by "|".
bool SendsJobEnd(std::string_view jobEnd) {
  return !(jobEnd.size() >= 2 && (jobEnd[0] == '\xD1' || jobEnd[0] == '\xD2') && jobEnd[1] == '|');
}

void SendPositioning(DumpJob& job, const PaperLayout& layout) {
  TemplateValues values;
  values.modePlanes = job.modePlanes;
  job.scratch.clear();
  const ExpansionResult result =
      ExpandPositioning(TemplateOf(*job.driver, TemplateSlot::kPositioning), job.driver->header,
                        values, layout.left, layout.top, job.scratch);
  // The template itself may switch the job from one plane to the mode's count, so positioning must
  // run before the renderer reads job.planes.
  if (result.setsPlaneCount) job.planes = job.modePlanes;
  if (result.status != ExpansionStatus::kOk) RecordDumpError(DumpError::kUnknownDriverOrFormat);
  SendBytes(job.scratch.data(), job.scratch.size());
}

void SendFinish(DumpJob& job) {
  SendTemplate(job, TemplateSlot::kAfterImage, 0, 0, true);
  if (settings.options.pageEject) SendTemplate(job, TemplateSlot::kPageEject, 0, 0, true);
  if (SendsJobEnd(TemplateOf(*job.driver, TemplateSlot::kJobEnd)))
    SendTemplate(job, TemplateSlot::kJobEnd, 0, 0, true);
  if (settings.options.finalReset) SendTemplate(job, TemplateSlot::kReset, 0, 0, true);
}

}  // namespace

int PlaneCountForMode(int mode) {
  // 11h is named here because it would otherwise fall through to 4.
  if (mode <= 3 || mode == 7 || mode == 0x11) return 1;
  if (mode <= 9) return 2;
  return 4;
}

bool SetDisplayMode(int mode) {
  settings.mode = mode;
  // Stays null for a mode not in the table, which makes PrintRegion use the framebuffer's own size
  // and 16 colours.
  settings.display = nullptr;
  for (const DisplayGeometry& display : kDisplayModes)
    if (display.mode == mode) settings.display = &display;
  return settings.display != nullptr;
}

bool LoadDriver(int driverId, std::string_view outputName) {
  const PrinterDriver* driver = FindPrinterDriver(driverId);
  if (driver == nullptr) {
    // Forgets the driver of an earlier job, so PrintRegion cannot print with it.
    settings.driver = nullptr;
    ClearDumpError();
    RecordDumpError(DumpError::kUnknownDriverOrFormat);
    return false;
  }
  UseDriver(*driver, outputName);
  return true;
}

void UseDriver(const PrinterDriver& driver, std::string_view outputName) {
  settings.driver = &driver;
  settings.outputName = std::string(outputName.substr(0, kOutputNameLength));
  ClearDumpError();
}

void SetOptions(const DumpOptions& options) {
  settings.options = options;
}

void SetPaletteMap(const PaletteMap& map) {
  settings.palette = map;
}

DumpError LastDumpError() {
  return CurrentDumpError();
}

bool PrintRegion(const platform::graphics::Framebuffer& screen, OutputSink& sink, int x1, int y1,
                 int x2, int y2, const PaperLayout& layout) {
  if (settings.driver == nullptr) return false;
  if (!sink.open(settings.outputName)) {
    RecordDumpError(DumpError::kCannotOpen);
    return false;
  }

  DumpJob job;
  job.driver = settings.driver;
  job.palette = settings.palette;
  job.modePlanes = PlaneCountForMode(settings.mode);
  job.planes = 1;
  const int colours = settings.display != nullptr ? settings.display->colours : kFramebufferColours;
  // The colour counts are powers of two, so the mask works as a modulo: 16 gives 0Fh, 4 gives 3.
  job.colourMask = colours - 1;
  const int width =
      std::min(screen.width, settings.display ? settings.display->width : screen.width);
  const int height =
      std::min(screen.height, settings.display ? settings.display->height : screen.height);
  job.geometry = ComputeGeometry({x1, y1, x2, y2}, width, height, layout.width, layout.height,
                                 job.driver->header, settings.options.rotate);
  try {
    job.lineMap = ComputeLineMap(job.geometry);
  } catch (const std::bad_alloc&) {
    RecordDumpError(DumpError::kNoMemory);
    // The sink is already open here, so it must be closed, as incomplete.
    sink.close(false);
    return false;
  }
  PrepareEncoding(job);
  StartOutput(sink);

  SendTemplate(job, TemplateSlot::kJobStart, 0, 0, true);
  SendPositioning(job, layout);
  SendTemplate(job, TemplateSlot::kBeforeImage, 0, 0, true);
  if (job.driver->header.rowsPerPass == 1)
    RenderRaster(screen, job);
  else
    RenderBands(screen, job);
  SendFinish(job);

  // Buffered bytes can still fail to be written, so the flush comes before the error code is
  // judged.
  FlushOutput();
  const bool complete = CurrentDumpError() == DumpError::kNone;
  // A failed close is recorded only for a complete output, which leaves an earlier error code in
  // place.
  if (!sink.close(complete) && complete) RecordDumpError(DumpError::kShortWrite);
  return CurrentDumpError() == DumpError::kNone;
}

}  // namespace solunex::printing
