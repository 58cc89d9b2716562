// A printer driver record: the header that says how the bitmap is cut into printer lines
// and how its data bytes are encoded, and the nine command templates the screen dump
// sends at fixed points of a job. Plain data; the model table holds one per model row.
#pragma once

#include <cstdint>
#include <string_view>

namespace solunex::printing {

// The nine template slots, in their storage order.
enum class TemplateSlot {
  kJobStart = 0,     // first, once
  kJobEnd = 1,       // after the image and the page eject
  kBeforeImage = 2,  // once, after positioning (graphics line spacing, raster start)
  kAfterImage = 3,   // once (restore spacing, raster end)
  kLineStart = 4,    // before every band line or raster plane row, with its length
  kLineEnd = 5,      // after every line
  kPageEject = 6,    // after kAfterImage when the page-eject option is on
  kPositioning = 7,  // left and top margin, after kJobStart, by its own rules
  kReset = 8,        // last, when the final-reset option is on
};
constexpr int kTemplateSlotCount = 9;
// Ends every template; a template holds any byte but this one.
constexpr char kTemplateEnd = '\xFF';

// How the bits of a data byte are reversed before the other encoding steps.
enum class BitReversal : std::uint8_t {
  kNone = 0,
  kEightBits = 1,  // bit 0 and bit 7 change places, bit 1 and bit 6, and so on
  kDataBits = 2,   // only the low bitsPerByte bits are reversed among themselves
};

// The 12-byte driver header.
struct DriverHeader {
  // Band printers: colour passes + 1 (2 = one black pass, 8 = seven ribbon colours).
  // Raster printers do not use it.
  std::uint8_t passCountPlusOne = 2;
  BitReversal reversal = BitReversal::kNone;
  std::uint8_t shift = 0;   // left shift of every data byte
  std::uint8_t orMask = 0;  // ORed into every data byte
  std::uint8_t add = 0;     // added to every data byte
  // When not 0, an encoded data byte equal to it is sent twice.
  std::uint8_t escape = 0;
  std::uint8_t bitsPerByte = 8;  // data bits per byte: 6, 7 or 8
  // Dot rows per pass: 6, 7, 8, 16 or 24 for band printers; 1 for raster printers.
  std::uint8_t rowsPerPass = 8;
  std::uint16_t horizontalDpi = 60;
  std::uint16_t verticalDpi = 72;
};

struct PrinterDriver {
  // The nine templates in slot order, each ended by kTemplateEnd.
  std::string_view templates;
  std::int16_t id = 0;  // the same value as in the model row
  DriverHeader header;
};

// The bytes of one slot's template, without its end byte; empty when the record holds
// fewer templates than the slot needs.
std::string_view TemplateOf(const PrinterDriver& driver, TemplateSlot slot);

// How many templates a template block holds (ended templates, counted by their end byte).
constexpr int CountTemplates(std::string_view block) {
  int count = 0;
  for (char c : block)
    if (c == kTemplateEnd) ++count;
  return count;
}

}  // namespace solunex::printing
