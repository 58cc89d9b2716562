/*
 * Prepares one job's encoding table, expands driver templates and samples screen lines for the
 * renderers. PrepareEncoding must run once the driver is set and before SendDataByte, which only
 * looks bytes up. SendTemplate expands into the job's scratch vector, then copies that to the
 * output buffer.
 */
#include "printing/dump_job.h"

#include <cassert>

#include "printing/dump_output.h"

namespace solunex::printing {

void PrepareEncoding(DumpJob& job) {
  assert(job.driver != nullptr);
  for (int data = 0; data < 256; ++data)
    job.encoding[static_cast<std::size_t>(data)] =
        EncodeDataByte(job.driver->header, static_cast<std::uint8_t>(data));
}

void ExpandSlot(DumpJob& job, TemplateSlot slot, int columns, int dataBytes, bool lastPlane,
                std::vector<std::uint8_t>& out) {
  TemplateValues values;
  values.columns = columns;
  values.dataBytes = dataBytes;
  values.modePlanes = job.modePlanes;
  values.lastPlane = lastPlane;
  const ExpansionResult result =
      ExpandTemplate(TemplateOf(*job.driver, slot), job.driver->header, values, out);
  if (result.setsPlaneCount) job.planes = job.modePlanes;
  // SendTemplate still passes on whatever was expanded; the recorded error makes FlushOutput
  // discard it.
  if (result.status != ExpansionStatus::kOk) RecordDumpError(DumpError::kUnknownDriverOrFormat);
}

void SendTemplate(DumpJob& job, TemplateSlot slot, int columns, int dataBytes, bool lastPlane) {
  job.scratch.clear();
  ExpandSlot(job, slot, columns, dataBytes, lastPlane, job.scratch);
  SendBytes(job.scratch.data(), job.scratch.size());
}

void ReadLineColours(const platform::graphics::Framebuffer& screen, const DumpJob& job, int line,
                     std::vector<std::uint8_t>& colours) {
  const int columns = job.geometry.columns;
  colours.resize(static_cast<std::size_t>(columns));
  // No screen coordinate is -1, so the first column always reads a pixel.
  int previous = -1;
  std::uint8_t colour = 0;
  for (int c = 0; c < columns; ++c) {
    const int along = job.lineMap[static_cast<std::size_t>(c)];
    // A line map of 0, 0, 0, 1, 1 reads the screen twice, at c = 0 and c = 3.
    if (along != previous) {
      const int x = job.geometry.rotate ? line : along;
      const int y = job.geometry.rotate ? along : line;
      colour = static_cast<std::uint8_t>(screen.At(x, y) & job.colourMask);
      previous = along;
    }
    colours[static_cast<std::size_t>(c)] = colour;
  }
}

}  // namespace solunex::printing
