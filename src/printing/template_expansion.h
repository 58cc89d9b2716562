// Command templates turned into printer bytes, and the encoding of bitmap data bytes.
//
// A template is sent byte by byte up to its end byte (FFh) or its end. "<" starts a
// placeholder: the next character chooses a value (lower case taken as upper case), the
// one after it a format, and everything up to and including the next ">" is skipped
// (a format of ">" itself closes the placeholder).
//   Values: C columns in the line, W data bytes in the line, P = W x bits per byte / dot
//   rows per pass (rounded), H and R the horizontal resolution, V the vertical one, X and
//   Y the positioning values, U the display mode's plane count (which also becomes the
//   raster renderer's plane count). Without a format: S sends "W" for the last plane,
//   else "V"; T the 16 palette definitions; Z the 18 configuration bytes. Any other
//   character stands for its own code ("<<C>" sends "<").
//   Formats: L two bytes low first, H two bytes high first, C the low byte, F that many
//   line feeds, 0 / ">" / A decimal digits, 1-5 decimal digits zero-padded to that many
//   (more when the value needs more). Any other format sends nothing more and fails.
// Template bytes and placeholder output are sent unchanged, except the digits and
// letters of the palette definitions, which are encoded as data bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "printing/printer_driver.h"

namespace solunex::printing {

// The job values a template can refer to. All are non-negative.
struct TemplateValues {
  int columns = 0;        // C
  int dataBytes = 0;      // W
  int x = 0;              // X
  int y = 0;              // Y
  int modePlanes = 1;     // U, and the plane count inside Z
  bool lastPlane = true;  // S
};

enum class ExpansionStatus {
  kOk,
  kUnknownFormat,  // a placeholder with an unknown format letter; output stops there
};

struct ExpansionResult {
  ExpansionStatus status = ExpansionStatus::kOk;
  bool setsPlaneCount = false;  // a U placeholder was expanded
};

// One data byte after the header's encoding: bit reversal, left shift, OR, add (in 16
// bits, the low 8 sent), and sent a second time when the 16-bit value is not 0 and
// equals the escape value.
struct EncodedByte {
  std::uint8_t value = 0;
  bool twice = false;
};
EncodedByte EncodeDataByte(const DriverHeader& header, std::uint8_t data);
// Appends an encoded data byte (once or twice) to out.
void AppendDataByte(const DriverHeader& header, std::uint8_t data, std::vector<std::uint8_t>& out);

// Appends the expansion of a template (its bytes up to FFh) to out. On kUnknownFormat
// out holds what came before the bad placeholder.
ExpansionResult ExpandTemplate(std::string_view text, const DriverHeader& header,
                               const TemplateValues& values, std::vector<std::uint8_t>& out);

// The positioning template (slot 7) for a left and top position in hundredths of an inch
// (both >= 0). Nothing when both are 0. Otherwise the template is read as parts split by
// "||", each an optional decimal unit count N per inch, an optional ":", and a command.
// A command with a placeholder of X (or Y) gets the value N x horizontal (or vertical)
// position / 100, rounded, as X (or Y); one without such a placeholder has the value N.
// A part is expanded only when its value is not 0.
ExpansionResult ExpandPositioning(std::string_view text, const DriverHeader& header,
                                  TemplateValues values, int horizontal, int vertical,
                                  std::vector<std::uint8_t>& out);

}  // namespace solunex::printing
