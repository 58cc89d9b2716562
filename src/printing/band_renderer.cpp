// The band renderer: bands of P printer rows (the driver's dot rows per pass), each
// column's P dots packed B to a data byte (B the data bits per byte), the band's top row
// in the most significant data bit. One black pass, or one pass per ribbon colour.
#include <algorithm>
#include <array>
#include <cassert>

#include "printing/dump_job.h"
#include "printing/dump_output.h"
#include "printing/rounding.h"

namespace solunex::printing {
namespace {

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr int kMaxRowsPerPass = 24;

// The ribbon colour each colour index prints in; 7 is no colour at all.
constexpr std::array<std::uint8_t, 16> kColourPassMap = {7, 3, 6, 2, 5, 1, 4, 7,
                                                         0, 3, 6, 2, 5, 1, 4, 7};

// The colours of a band's rows; a row without a screen line has no entry.
struct Band {
  int rowCount = 0;
  std::array<bool, kMaxRowsPerPass> hasLine{};
  std::array<std::vector<std::uint8_t>, kMaxRowsPerPass> colours;
};

void ReadBand(const platform::graphics::Framebuffer& screen, const DumpJob& job, int firstRow,
              Band& band) {
  int previousLine = -1;
  for (int k = 0; k < band.rowCount; ++k) {
    const int line = BandRowLine(job.geometry, firstRow + k);
    band.hasLine[static_cast<std::size_t>(k)] = line >= 0;
    if (line < 0) continue;
    // A row that shows the same screen line as the one above it reuses its colours.
    if (line == previousLine && k > 0)
      band.colours[static_cast<std::size_t>(k)] = band.colours[static_cast<std::size_t>(k - 1)];
    else
      ReadLineColours(screen, job, line, band.colours[static_cast<std::size_t>(k)]);
    previousLine = line;
  }
}

// Whether a dot prints: in the black pass (pass < 0) a colour marked in the palette map,
// in a colour pass a colour of that pass.
bool Dot(const DumpJob& job, std::uint8_t colour, int pass) {
  return pass < 0 ? job.palette[colour] != 0 : kColourPassMap[colour] == pass;
}

// The columns a colour pass needs: up to the last one, over the band's rows, showing a
// colour of the pass; 0 when none does.
int PassColumns(const DumpJob& job, const Band& band, int pass) {
  int columns = 0;
  for (int k = 0; k < band.rowCount; ++k) {
    if (!band.hasLine[static_cast<std::size_t>(k)]) continue;
    const std::vector<std::uint8_t>& colours = band.colours[static_cast<std::size_t>(k)];
    for (int c = job.geometry.columns - 1; c >= columns; --c) {
      if (Dot(job, colours[static_cast<std::size_t>(c)], pass)) {
        columns = c + 1;
        break;
      }
    }
  }
  return columns;
}

// W of a band line: columns x P / B, rounded.
int LineDataBytes(const DriverHeader& header, int columns) {
  return static_cast<int>(
      RoundedDivide(std::int64_t{columns} * header.rowsPerPass, header.bitsPerByte));
}

void SendLine(DumpJob& job, const Band& band, int columns, int pass,
              std::vector<std::uint8_t>& out) {
  const DriverHeader& header = job.driver->header;
  const int bits = header.bitsPerByte;
  SendTemplate(job, TemplateSlot::kLineStart, columns, LineDataBytes(header, columns), true);
  out.clear();
  for (int c = 0; c < columns; ++c) {
    for (int first = 0; first < header.rowsPerPass; first += bits) {
      std::uint8_t data = 0;
      for (int i = 0; i < bits; ++i) {
        const int k = first + i;
        if (k < band.rowCount && band.hasLine[static_cast<std::size_t>(k)] &&
            Dot(job, band.colours[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)], pass))
          data |= static_cast<std::uint8_t>(1u << (bits - 1 - i));
      }
      SendDataByte(job, data, out);
    }
  }
  SendBytes(out.data(), out.size());
}

}  // namespace

void RenderBands(const platform::graphics::Framebuffer& screen, DumpJob& job) {
  const DriverHeader& header = job.driver->header;
  assert(header.rowsPerPass > 1 && header.rowsPerPass <= kMaxRowsPerPass);
  assert(header.rowsPerPass % header.bitsPerByte == 0);
  const bool colourPasses = header.passCountPlusOne > 2;
  Band band;
  band.rowCount = header.rowsPerPass;
  std::vector<std::uint8_t> out;
  for (int first = 0; first < job.geometry.rows && BandRowLine(job.geometry, first) >= 0;
       first += header.rowsPerPass) {
    ReadBand(screen, job, first, band);
    if (!colourPasses) {
      SendLine(job, band, job.geometry.columns, -1, out);
    } else {
      for (int pass = 0; pass <= header.passCountPlusOne - 2; ++pass) {
        int columns = job.geometry.columns;
        if (!job.geometry.rotate) {
          columns = PassColumns(job, band, pass);
          if (columns == 0) continue;
        }
        const std::uint8_t select[] = {kEscape, 'r', static_cast<std::uint8_t>(pass)};
        SendBytes(select, sizeof select);
        SendLine(job, band, columns, pass, out);
        SendByte(kCarriageReturn);
      }
    }
    SendTemplate(job, TemplateSlot::kLineEnd, job.geometry.columns,
                 LineDataBytes(header, job.geometry.columns), true);
  }
}

}  // namespace solunex::printing
