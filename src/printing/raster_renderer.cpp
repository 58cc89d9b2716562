// The raster renderer: one printer row at a time, as one bit row per plane, the first
// column in the most significant bit of the first byte. With one plane a bit is set for
// a colour marked in the palette map; with several, bit j of the colour index goes to
// plane j + 1. A row that shows the same screen line as the row before is sent again
// without reading the screen.
#include <cassert>

#include "printing/dump_job.h"
#include "printing/dump_output.h"

namespace solunex::printing {
namespace {

// Appends one plane of a row (plane < 0: the palette-map plane of a single-plane job).
void AppendPlane(const DumpJob& job, const std::vector<std::uint8_t>& colours, int plane,
                 std::vector<std::uint8_t>& out) {
  const int columns = job.geometry.columns;
  for (int first = 0; first < columns; first += 8) {
    std::uint8_t data = 0;
    for (int i = 0; i < 8 && first + i < columns; ++i) {
      const std::uint8_t colour = colours[static_cast<std::size_t>(first + i)];
      const bool set = plane < 0 ? job.palette[colour] != 0 : ((colour >> plane) & 1) != 0;
      if (set) data |= static_cast<std::uint8_t>(0x80u >> i);
    }
    SendDataByte(job, data, out);
  }
}

// The whole output of one printer row: every plane with its line start and line end.
void BuildRow(DumpJob& job, const std::vector<std::uint8_t>& colours,
              std::vector<std::uint8_t>& row) {
  const int columns = job.geometry.columns;
  const int bytes = (columns + 7) / 8;
  row.clear();
  for (int plane = 0; plane < job.planes; ++plane) {
    const bool last = plane == job.planes - 1;
    ExpandSlot(job, TemplateSlot::kLineStart, columns, bytes, last, row);
    AppendPlane(job, colours, job.planes == 1 ? -1 : plane, row);
    ExpandSlot(job, TemplateSlot::kLineEnd, columns, bytes, last, row);
  }
}

}  // namespace

void RenderRaster(const platform::graphics::Framebuffer& screen, DumpJob& job) {
  assert(job.driver->header.rowsPerPass == 1 && job.planes >= 1);
  std::vector<std::uint8_t> colours;
  std::vector<std::uint8_t> row;
  int previousLine = -1;
  for (int r = 0; r < job.geometry.rows; ++r) {
    const int line = RasterRowLine(job.geometry, r);
    if (line != previousLine) {
      ReadLineColours(screen, job, line, colours);
      BuildRow(job, colours, row);
      previousLine = line;
    }
    SendBytes(row.data(), row.size());
  }
}

}  // namespace solunex::printing
