// What the screen dump's renderers share during one job: the driver, the geometry and
// line map, the colour rules, the encoding table, and the sending of templates and data
// bytes into the output buffer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "printing/dump_geometry.h"
#include "printing/printer_driver.h"
#include "printing/screen_dump.h"
#include "printing/template_expansion.h"

namespace solunex::printing {

struct DumpJob {
  const PrinterDriver* driver = nullptr;
  DumpGeometry geometry;
  std::vector<int> lineMap;  // per printer column, its screen x (y when rotated)
  PaletteMap palette{};
  int colourMask = 15;  // a pixel's colour index is its value AND this
  int modePlanes = 1;   // the display mode's plane count (U, Z)
  int planes = 1;       // the raster renderer's plane count; a U placeholder sets it
  std::array<EncodedByte, 256> encoding{};  // the driver's encoding of every data byte
  std::vector<std::uint8_t> scratch;        // template expansion
};

// The job's driver and geometry set, fills the encoding table.
void PrepareEncoding(DumpJob& job);

// Expands a slot's template with a line's values into the output; an unknown format
// records DumpError::kUnknownDriverOrFormat. A U placeholder sets the plane count.
void SendTemplate(DumpJob& job, TemplateSlot slot, int columns, int dataBytes, bool lastPlane);
// Expands a slot's template into bytes instead of sending them (same rules).
void ExpandSlot(DumpJob& job, TemplateSlot slot, int columns, int dataBytes, bool lastPlane,
                std::vector<std::uint8_t>& out);

inline void SendDataByte(const DumpJob& job, std::uint8_t data, std::vector<std::uint8_t>& out) {
  const EncodedByte& encoded = job.encoding[data];
  out.push_back(encoded.value);
  if (encoded.twice) out.push_back(encoded.value);
}

// The colour index of every printer column of one screen line (y, or x when rotated):
// colours[c] for c < columns. Each screen pixel is read once for the run of columns that
// map to it.
void ReadLineColours(const platform::graphics::Framebuffer& screen, const DumpJob& job, int line,
                     std::vector<std::uint8_t>& colours);

void RenderBands(const platform::graphics::Framebuffer& screen, DumpJob& job);
void RenderRaster(const platform::graphics::Framebuffer& screen, DumpJob& job);

}  // namespace solunex::printing
