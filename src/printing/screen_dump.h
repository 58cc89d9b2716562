// The graphics screen dump: a rectangle of the screen turned into printer data for one
// driver of the model table and written to a named output. One job at a time; the job
// state (driver, output name, options, palette map, display mode, error code) lives in
// this module.
//
// A job: LoadDriver, SetDisplayMode, SetOptions, SetPaletteMap, then PrintRegion. The
// rectangle is scaled to the size asked for on paper by nearest-neighbour sampling,
// optionally turned 90 degrees counter-clockwise, cut into printer lines (bands of
// several dot rows for dot-matrix drivers, single dot rows for raster drivers), each
// framed by the driver's templates, and the data bytes encoded as its header says.
// PrintRegion sends, in order: slot 0; positioning (slot 7) for the margins; slot 2; the
// image; slot 3; slot 6 when page eject is on; slot 1 unless it begins with D1h or D2h
// followed by "|"; slot 8 when final reset is on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/graphics/framebuffer.h"
#include "printing/output_sink.h"
#include "printing/printer_driver.h"

namespace solunex::printing {

enum class DumpError {
  kNone = 0,
  kUnknownDriverOrFormat = 1,  // no driver of that id, or a placeholder's format unknown
  kShortWrite = 4,             // a write to the output wrote fewer bytes than asked, or
                               // the complete output could not be put in place
  kNoMemory = 6,               // no memory for the line map
  kCannotOpen = 15,            // the output cannot be opened
};

struct DumpOptions {
  bool rotate = false;      // turn the picture 90 degrees
  bool pageEject = false;   // send slot 6 after the image
  bool finalReset = false;  // send slot 8 at the very end
};

// Per colour index 0-15: non-zero when pixels of that colour print as dots.
using PaletteMap = std::array<std::uint8_t, platform::graphics::kPaletteSize>;

// Sizes on paper in hundredths of an inch, all >= 0; a width or height of 0 is derived
// from the other.
struct PaperLayout {
  int width = 0;
  int height = 0;
  int left = 0;  // the positioning step's horizontal position
  int top = 0;   // and its vertical one
};

// Video modes of the graphics screen as the dump knows them.
constexpr int kVgaMode = 0x12;     // 640 x 480, 16 colours, 4 planes
constexpr int kEgaMode = 0x10;     // 640 x 350, 16 colours, 4 planes
constexpr int kEga200Mode = 0x0E;  // 640 x 200, 16 colours, 4 planes

// Selects the display geometry of a video mode: 4, 5 (320 x 200, 4 colours), 6 (640 x
// 200, 2), 9 (720 x 348, 2), 0Dh (320 x 200, 16), 0Eh (640 x 200, 16), 0Fh (640 x 350,
// 2), 10h (640 x 350, 16), 11h (640 x 480, 2), 12h (640 x 480, 16); a pixel's colour
// index is read modulo the mode's colour count. For any other mode it returns false and
// the dump reads the framebuffer at its own size with 16 colours. The mode also gives the
// plane count of the U and Z placeholders: modes 0-3 and 7: 1; 4-6, 8, 9: 2; 0Ah-10h: 4;
// 11h: 1; 12h and above: 4. Mode 12h until first called.
bool SetDisplayMode(int mode);
// The plane count of a video mode (above).
int PlaneCountForMode(int mode);

// Finds the driver of that id (kUnknownDriverOrFormat when there is none) and keeps it
// and the output name (at most 9 characters kept) for the job; a driver found clears the
// error code.
bool LoadDriver(int driverId, std::string_view outputName);
// Keeps a driver record itself and the output name for the job and clears the error code
// (what LoadDriver does with the record it finds). The record must outlive the job.
void UseDriver(const PrinterDriver& driver, std::string_view outputName);
void SetOptions(const DumpOptions& options);
void SetPaletteMap(const PaletteMap& map);

// Prints the rectangle (x1, y1)-(x2, y2) of the screen, corners included, given in any
// order and clipped to the screen (the display mode's size, within the framebuffer), at
// the layout's size with its margins. Opens the output name through sink.open
// (kCannotOpen when it fails), writes through a 1024-byte buffer and closes it, telling
// the sink whether the output is complete (kShortWrite when a complete output cannot be
// finished). True when the job ends without an error; once an error is recorded the job runs to its end but
// writes nothing more. Without a driver loaded it returns false and opens nothing.
bool PrintRegion(const platform::graphics::Framebuffer& screen, OutputSink& sink, int x1, int y1,
                 int x2, int y2, const PaperLayout& layout);

// The error code of the job: set by LoadDriver and PrintRegion.
DumpError LastDumpError();

}  // namespace solunex::printing
