#include "printing/model_table.h"

#include <array>
#include <cassert>
#include <string_view>

namespace solunex::printing {
namespace {

using namespace std::string_view_literals;

// A driver's header and templates, shared by the rows of one printer family.
struct DriverFamily {
  std::string_view templates;
  DriverHeader header;
};

// The 12 header bytes in their stored order (the two resolutions as numbers).
constexpr DriverHeader HeaderBytes(std::uint8_t passCountPlusOne, std::uint8_t reversal,
                                   std::uint8_t shift, std::uint8_t orMask, std::uint8_t add,
                                   std::uint8_t escape, std::uint8_t bitsPerByte,
                                   std::uint8_t rowsPerPass, std::uint16_t horizontalDpi,
                                   std::uint16_t verticalDpi) {
  return {passCountPlusOne,
          static_cast<BitReversal>(reversal),
          shift,
          orMask,
          add,
          escape,
          bitsPerByte,
          rowsPerPass,
          horizontalDpi,
          verticalDpi};
}

// Templates are written slot 0 to slot 8, one line each, every one ended by "\xFF".
// clang-format off

// Epson 9-pin (row 46): single-density 8-dot graphics, 8/72-inch line spacing.
constexpr DriverFamily kEpson9Pin{
    "\xFF"                    // 0
    "\xFF"                    // 1
    "\x1B" "A" "\x08" "\xFF"  // 2 line spacing 8/72 inch
    "\x1B" "2" "\xFF"         // 3 line spacing 1/6 inch
    "\x1B" "K<CL>" "\xFF"     // 4 8-dot single density, column count
    "\r\n" "\xFF"             // 5
    "\f" "\xFF"               // 6
    "\xFF"                    // 7
    "\x1B" "\x40" "\xFF"sv,   // 8 initialise
    HeaderBytes(0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x08, 60, 72)};

// Epson 24-pin (row 45): 24-dot triple density, 24/180-inch line spacing; the margins
// in 15-pitch columns and 4/60-inch line feeds.
constexpr std::string_view kEpson24PinTemplates =
    "\x1B" "\x40" "\r" "\xFF"                                            // 0
    "\x1B" "\x40" "\r" "\xFF"                                            // 1
    "\x1B" "3" "\x18" "\xFF"                                             // 2
    "\x1B" "3$" "\xFF"                                                   // 3
    "\x1B" "*'<CL>" "\xFF"                                               // 4
    "\r\n" "\xFF"                                                        // 5
    "\f" "\xFF"                                                          // 6
    "15:" "\x1B" "g" "\x1B" "l<XC>||15:" "\x1B" "A" "\x04" "<YF>" "\xFF" // 7
    "\xFF"sv;                                                            // 8
constexpr DriverFamily kEpson24Pin{
    kEpson24PinTemplates, HeaderBytes(0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x18, 180, 180)};
// Epson 24-pin colour (row 44): row 45's templates with seven ribbon-colour passes.
constexpr DriverFamily kEpson24PinColour{
    kEpson24PinTemplates, HeaderBytes(0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x18, 180, 180)};

// HP LaserJet (row 56): raster graphics at 150 dpi, margins in 300-dpi units.
constexpr std::string_view kLaserJetTemplates =
    "\x1B" "*t<R>R" "\xFF"                                   // 0 raster resolution
    "\xFF"                                                   // 1
    "\x1B" "*r1A" "\xFF"                                     // 2 start raster at the cursor
    "\x1B" "*rB" "\xFF"                                      // 3 end raster
    "\x1B" "*b<W>W" "\xFF"                                   // 4 one row of W bytes
    "\xFF"                                                   // 5
    "\f" "\xFF"                                              // 6
    "300:" "\x1B" "*p<X>x||300:" "\x1B" "*p<Y>Y" "\xFF"      // 7
    "\x1B" "E" "\xFF"sv;                                     // 8 reset
constexpr DriverFamily kLaserJet{
    kLaserJetTemplates, HeaderBytes(0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 150, 150)};
// The same commands at the language's finest raster resolution.
constexpr DriverFamily kLaserJet300{
    kLaserJetTemplates, HeaderBytes(0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 300, 300)};

// The laser driver shared by many rows: raster graphics at 100 dpi. Its positioning
// template has no unit number, so it is never sent.
constexpr DriverFamily kSharedLaser{
    "\x1B" "*t<R>R" "\xFF"       // 0
    "\xFF"                       // 1
    "\x1B" "*r1A" "\xFF"         // 2
    "\x1B" "*rB" "\xFF"          // 3
    "\x1B" "*b<W>W" "\xFF"       // 4
    "\xFF"                       // 5
    "\f" "\xFF"                  // 6
    "\x1B" "*p<X>x<Y>Y" "\xFF"   // 7
    "\x1B" "E" "\xFF"sv,         // 8
    HeaderBytes(0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 100, 100)};

// HP PaintJet (row 57): colour raster graphics in as many planes as the display has,
// with a 16-entry palette; margins in decipoints.
constexpr DriverFamily kPaintJet{
    "\x1B" "*t<R>R" "\x1B" "*r<U1>U<T>" "\xFF"  // 0 resolution, planes, palette
    "\xFF"                                       // 1
    "\x1B" "*r1A" "\xFF"                         // 2
    "\x1B" "*rB" "\xFF"                          // 3
    "\x1B" "*b<W><S>" "\xFF"                     // 4 one plane: V, the last plane: W
    "\xFF"                                       // 5
    "\f" "\xFF"                                  // 6
    "720:" "\x1B" "&a<X>h||720:<Y>V" "\xFF"      // 7
    "\x1B" "E" "\xFF"sv,                         // 8
    HeaderBytes(0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 180, 180)};

// ImageWriter-type (row 15): 8-dot graphics with the top dot in bit 0, pica dot pitch,
// 16/144-inch line spacing.
constexpr DriverFamily kProwriter{
    "\xFF"                                  // 0
    "\xFF"                                  // 1
    "\x1B" "T16" "\x1B" "[" "\xFF"          // 2
    "\x1B" "T18" "\x1B" "]" "\xFF"          // 3
    "\x1B" "N" "\x1B" "S<C4>" "\xFF"        // 4 four-digit column count
    "\r\n" "\xFF"                           // 5
    "\f" "\xFF"                             // 6
    "\xFF"                                  // 7
    "\xFF"sv,                               // 8
    HeaderBytes(0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x08, 0x08, 80, 72)};

// DEC sixel (row 34): six dots a character, top dot in bit 0, 3Fh added; each band ends
// with the graphics new line "-", the image with the string terminator. The bits are
// reversed among the six data bits only: reversed over eight bits, as the other
// reversing rows are, the bytes would fall outside the sixel characters.
constexpr DriverFamily kDecSixel{
    "\xFF"                     // 0
    "\xFF"                     // 1
    "\x1B" "P1q" "\xFF"        // 2 enter sixel graphics
    "\x1B" "\\" "\xFF"         // 3 leave sixel graphics
    "\xFF"                     // 4
    "-" "\xFF"                 // 5 graphics new line
    "\xFF"                     // 6
    "\xFF"                     // 7
    "\xFF"sv,                  // 8
    HeaderBytes(0x02, 0x02, 0x00, 0x00, 0x3F, 0x00, 0x06, 0x06, 144, 72)};

// IDS and Okidata Microline graphics (row 67): 7-dot graphics entered with ETX, data
// byte 03h sent twice, ETX SO for the graphics line feed and ETX STX to leave.
constexpr DriverFamily kIdsGraphics{
    "\xFF"                                  // 0
    "\xFF"                                  // 1
    "\xFF"                                  // 2
    "\xFF"                                  // 3
    "\x03" "\xFF"                           // 4
    "\x03" "\x0E" "\x03" "\x02" "\xFF"      // 5
    "\f" "\xFF"                             // 6
    "\xFF"                                  // 7
    "\x02" "\xFF"sv,                        // 8
    HeaderBytes(0x02, 0x01, 0x00, 0x00, 0x00, 0x03, 0x07, 0x07, 84, 84)};

// Tandy DMP (row 114): 7-dot graphics entered with 12h and left with 1Eh, bit 7 set.
constexpr DriverFamily kTandyDmp{
    "\xFF"            // 0
    "\xFF"            // 1
    "\xFF"            // 2
    "\xFF"            // 3
    "\x12" "\xFF"     // 4
    "\x1E" "\xFF"     // 5
    "\xFF"            // 6
    "\xFF"            // 7
    "\xFF"sv,         // 8
    HeaderBytes(0x02, 0x01, 0x01, 0x80, 0x00, 0x00, 0x07, 0x07, 60, 72)};

// Toshiba 24-pin (row 121): 24 dots a column in four 6-bit bytes.
constexpr DriverFamily kToshiba24Pin{
    "\xFF"                                // 0
    "\xFF"                                // 1
    "\xFF"                                // 2
    "\xFF"                                // 3
    "\x1B" ">" "\x1B" ";<C4>" "\xFF"      // 4
    "\x1B" "<<C>" "\xFF"                  // 5
    "\f" "\xFF"                           // 6
    "\xFF"                                // 7
    "\xFF"sv,                             // 8
    HeaderBytes(0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x18, 180, 180)};

// IBM graphics printer mode: Epson's 8-dot graphics, but ESC A only stores the line
// spacing and ESC 2 puts it into force; there is no reset command.
constexpr DriverFamily kIbmGraphics{
    "\xFF"                                      // 0
    "\xFF"                                      // 1
    "\x1B" "A" "\x08" "\x1B" "2" "\xFF"         // 2 line spacing 8/72 inch
    "\x1B" "A" "\x0C" "\x1B" "2" "\xFF"         // 3 line spacing 12/72 inch
    "\x1B" "K<CL>" "\xFF"                       // 4
    "\r\n" "\xFF"                               // 5
    "\f" "\xFF"                                 // 6
    "\xFF"                                      // 7
    "\xFF"sv,                                   // 8
    HeaderBytes(0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x08, 60, 72)};

// clang-format on

constexpr const DriverFamily* kFamilies[] = {
    &kEpson9Pin,   &kEpson24Pin,   &kEpson24PinColour, &kLaserJet, &kLaserJet300,
    &kSharedLaser, &kPaintJet,     &kProwriter,        &kDecSixel, &kIdsGraphics,
    &kTandyDmp,    &kToshiba24Pin, &kIbmGraphics};

constexpr bool EveryFamilyHasNineTemplates() {
  for (const DriverFamily* family : kFamilies)
    if (CountTemplates(family->templates) != kTemplateSlotCount) return false;
  return true;
}
static_assert(EveryFamilyHasNineTemplates());

// A band printer's dot rows fill whole data bytes.
constexpr bool EveryBandFillsWholeBytes() {
  for (const DriverFamily* family : kFamilies) {
    const DriverHeader& h = family->header;
    if (h.rowsPerPass > 1 && h.rowsPerPass % h.bitsPerByte != 0) return false;
  }
  return true;
}
static_assert(EveryBandFillsWholeBytes());

constexpr PrinterDriver Row(std::int16_t id, const DriverFamily& family) {
  return {family.templates, id, family.header};
}

// The driver list in menu order: row number, model, and the family whose driver the
// row uses ("listed": the row's own driver as documented for it).
constexpr std::array<PrinterDriver, kPrinterModelCount> kDrivers = {{
    Row(1, kEpson9Pin),          // 0 AMT Office Printer: Epson 9-pin
    Row(2, kEpson9Pin),          // 1 ATT 475: Epson 9-pin
    Row(3, kEpson24Pin),         // 2 Alps ALQ200: Epson 24-pin
    Row(4, kEpson24Pin),         // 3 Alps ALQ300: Epson 24-pin
    Row(5, kEpson24Pin),         // 4 Alps P2000: Epson 24-pin
    Row(6, kEpson24Pin),         // 5 Alps P2100: Epson 24-pin
    Row(7, kEpson24PinColour),   // 6 Alps P2400C: Epson 24-pin colour
    Row(8, kEpson9Pin),          // 7 Anadex DP-6500: Epson 9-pin
    Row(9, kEpson9Pin),          // 8 Anadex DP-9000 Series: Epson 9-pin
    Row(10, kEpson9Pin),         // 9 Anadex WP-6000: Epson 9-pin
    Row(11, kProwriter),         // 10 Apple Imagewriter II: ImageWriter-type
    Row(12, kSharedLaser),       // 11 Brother HL-8: shared laser, listed
    Row(13, kEpson9Pin),         // 12 Brother M-1009: Epson 9-pin
    Row(14, kEpson9Pin),         // 13 Brother M-1109: Epson 9-pin
    Row(15, kProwriter),         // 14 C. Itoh 1550: ImageWriter-type
    Row(16, kProwriter),         // 15 C. Itoh 8510 Prowriter: listed
    Row(17, kProwriter),         // 16 C. Itoh 8600: ImageWriter-type
    Row(18, kProwriter),         // 17 C. Itoh C-310 CP: ImageWriter-type
    Row(19, kEpson9Pin),         // 18 C. Itoh C-310 EP/CXP: Epson 9-pin
    Row(20, kEpson9Pin),         // 19 C. Itoh C-715F: Epson 9-pin
    Row(21, kEpson9Pin),         // 20 C. Itoh C-815: Epson 9-pin
    Row(22, kProwriter),         // 21 C. Itoh Prowriter II: ImageWriter-type
    Row(23, kIbmGraphics),       // 22 Canon BJ 10-e Bubble Jet: IBM graphics mode
    Row(24, kSharedLaser),       // 23 Canon LBP-8 A1/A2: shared laser
    Row(25, kLaserJet),          // 24 Canon LBP-8II/8IIT: HP LaserJet
    Row(26, kEpson9Pin),         // 25 Canon PW-1156A: Epson 9-pin
    Row(27, kEpson9Pin),         // 26 Centronix - Most Models: Epson 9-pin
    Row(28, kEpson9Pin),         // 27 Citizen 120D: Epson 9-pin
    Row(29, kEpson9Pin),         // 28 Citizen MSP-10/15: Epson 9-pin
    Row(30, kEpson9Pin),         // 29 Citizen MSP-20/25: Epson 9-pin
    Row(31, kEpson24Pin),        // 30 Citizen Tribute 224: Epson 24-pin
    Row(32, kEpson9Pin),         // 31 Commodore MPS 1250: Epson 9-pin
    Row(33, kLaserJet),          // 32 Cordata LP300/300X: HP LaserJet
    Row(35, kDecSixel),          // 33 DEC LA100: DEC sixel
    Row(34, kDecSixel),          // 34 DEC LA50: listed (sixel encoding mended)
    Row(36, kDecSixel),          // 35 DECwriter IV: DEC sixel
    Row(37, kEpson9Pin),         // 36 Dataproducts 8052C: Epson 9-pin
    Row(38, kSharedLaser),       // 37 Dataproducts LZR-1230: shared laser, listed
    Row(39, kSharedLaser),       // 38 Destiny Laseract I: shared laser, listed
    Row(40, kEpson9Pin),         // 39 Diconix 150: Epson 9-pin
    Row(41, kEpson9Pin),         // 40 Epson EX-800: Epson 9-pin
    Row(42, kEpson9Pin),         // 41 Epson FX-100: Epson 9-pin
    Row(43, kEpson9Pin),         // 42 Epson FX-286e: Epson 9-pin
    Row(45, kEpson9Pin),         // 43 Epson FX-80: Epson 9-pin
    Row(44, kEpson24PinColour),  // 44 Epson LQ Series - Color: listed
    Row(51, kEpson24Pin),        // 45 Epson LQ Series 24-pin: listed
    Row(52, kEpson9Pin),         // 46 Epson MX-80: listed
    Row(46, kEpson9Pin),         // 47 Fortis/Dynax DM1310: Epson 9-pin
    Row(47, kEpson9Pin),         // 48 Fortis/Dynax DM2015: Epson 9-pin
    Row(48, kEpson24PinColour),  // 49 Fujitsu DL-2400C: Epson 24-pin colour
    Row(49, kEpson24Pin),        // 50 Fujitsu DL-2600: Epson 24-pin
    Row(50, kEpson24Pin),        // 51 Fujitsu DL-3400: Epson 24-pin
    Row(53, kEpson9Pin),         // 52 Fujitsu DX-2200 Series: Epson 9-pin
    Row(54, kEpson9Pin),         // 53 Genicom 3180/3184: Epson 9-pin
    Row(55, kEpson9Pin),         // 54 Genicom 3304/3404: Epson 9-pin
    Row(56, kSharedLaser),       // 55 HP DeskJet: shared laser, listed
    Row(65, kLaserJet),          // 56 HP LaserJet: listed
    Row(103, kPaintJet),         // 57 HP PaintJet: listed
    Row(57, kPaintJet),          // 58 HP PaintJet XL: HP PaintJet
    Row(58, kSharedLaser),       // 59 HP QuietJet Plus: shared laser, listed
    Row(59, kSharedLaser),       // 60 HP ThinkJet: shared laser (as the QuietJet)
    Row(60, kIbmGraphics),       // 61 IBM PC Graphics Printer: IBM graphics mode
    Row(61, kIbmGraphics),       // 62 IBM Proprinter: IBM graphics mode
    Row(62, kIbmGraphics),       // 63 IBM Quietwriter II/III: IBM graphics mode
    Row(63, kIdsGraphics),       // 64 IDS IDS-480: IDS graphics
    Row(64, kIdsGraphics),       // 65 IDS IDS-560: IDS graphics
    Row(66, kIdsGraphics),       // 66 IDS P132: IDS graphics
    Row(77, kIdsGraphics),       // 67 IDS P80: listed
    Row(67, kEpson9Pin),         // 68 JDL-850: Epson 9-pin
    Row(68, kSharedLaser),       // 69 Kyocera F-1000/F-1010: shared laser, listed
    Row(69, kSharedLaser),       // 70 Kyocera F-2010: shared laser, listed
    Row(70, kSharedLaser),       // 71 Kyocera F-3010: shared laser, listed
    Row(71, kSharedLaser),       // 72 LaserImage 1000: shared laser, listed
    Row(72, kSharedLaser),       // 73 LaserPro Silver Express: shared laser, listed
    Row(73, kEpson9Pin),         // 74 MT Spirit-80: Epson 9-pin
    Row(74, kEpson9Pin),         // 75 Mannesmann Tally MT-290: Epson 9-pin
    Row(75, kEpson24Pin),        // 76 NEC Pinwriter P2200: Epson 24-pin
    Row(76, kEpson24Pin),        // 77 NEC Pinwriter P5/P6/P7: Epson 24-pin
    Row(78, kSharedLaser),       // 78 NEC Silentwriter LC-860+: shared laser, listed
    Row(79, kEpson9Pin),         // 79 NLQ SC-1200: Epson 9-pin
    Row(80, kEpson9Pin),         // 80 NLQ SC-1500: Epson 9-pin
    Row(81, kIdsGraphics),       // 81 Okidata 2350/2410: IDS graphics (Microline)
    Row(82, kIbmGraphics),       // 82 Okidata 2410 (IBM): IBM graphics mode
    Row(83, kEpson24Pin),        // 83 Okidata 393/393C: Epson 24-pin
    Row(84, kSharedLaser),       // 84 Okidata Laserline 6: shared laser, listed
    Row(85, kIdsGraphics),       // 85 Okidata ML192/ML193: IDS graphics (Microline)
    Row(86, kIbmGraphics),       // 86 Okidata ML292 (IBM): IBM graphics mode
    Row(87, kIdsGraphics),       // 87 Okidata ML84: IDS graphics (Microline)
    Row(88, kIdsGraphics),       // 88 Okidata ML92/ML93: IDS graphics (Microline)
    Row(89, kIbmGraphics),       // 89 Okidata Okimate 20 (IBM): IBM graphics mode
    Row(90, kSharedLaser),       // 90 Olympia Laserstar 6: shared laser, listed
    Row(91, kEpson9Pin),         // 91 Panasonic KX-P10XX: Epson 9-pin
    Row(92, kEpson24Pin),        // 92 Panasonic KX-P1524: Epson 24-pin
    Row(93, kEpson9Pin),         // 93 Panasonic KX-P1592: Epson 9-pin
    Row(94, kEpson9Pin),         // 94 Panasonic KX-P1595: Epson 9-pin
    Row(95, kSharedLaser),       // 95 Panasonic KX-P4450: shared laser, listed
    Row(96, kEpson9Pin),         // 96 Printronix S7024: Epson 9-pin
    Row(97, kLaserJet),          // 97 QMS Kiss Plus: HP LaserJet
    Row(98, kLaserJet),          // 98 Qume LaserTen Plus: HP LaserJet
    Row(99, kSharedLaser),       // 99 Ricoh PC Laser6000 - 100: shared laser (100 dpi)
    Row(100, kLaserJet300),      // 100 Ricoh PC Laser6000 - 300: HP LaserJet at 300 dpi
    Row(101, kTandyDmp),         // 101 Seikosha GP-100A: Tandy DMP (7 dots, bit 7 set)
    Row(102, kEpson9Pin),        // 102 Seikosha SP-1000A: Epson 9-pin
    Row(104, kEpson9Pin),        // 103 Star Micronix Delta 10: Epson 9-pin
    Row(105, kEpson9Pin),        // 104 Star Micronix Gemini 10x: Epson 9-pin
    Row(106, kEpson9Pin),        // 105 Star Micronix Gemini 15x: Epson 9-pin
    Row(107, kEpson24Pin),       // 106 Star Micronix NB-15: Epson 24-pin
    Row(108, kEpson9Pin),        // 107 Star Micronix ND-15: Epson 9-pin
    Row(109, kEpson9Pin),        // 108 Star Micronix NX-1000: Epson 9-pin
    Row(110, kEpson9Pin),        // 109 Star Micronix Radix 10: Epson 9-pin
    Row(111, kEpson9Pin),        // 110 TI 850: Epson 9-pin
    Row(112, kEpson9Pin),        // 111 TI 855: Epson 9-pin
    Row(113, kEpson9Pin),        // 112 TI 857: Epson 9-pin
    Row(114, kSharedLaser),      // 113 TI OmniLaser 2015: shared laser, listed
    Row(128, kTandyDmp),         // 114 Tandy DMP 130: listed
    Row(115, kTandyDmp),         // 115 Tandy DMP 440: Tandy DMP
    Row(116, kIbmGraphics),      // 116 Tandy DMP-2100 (IBM): IBM graphics mode
    Row(117, kIbmGraphics),      // 117 Tandy DMP-430 (IBM): IBM graphics mode
    Row(118, kLaserJet),         // 118 Tandy LP-1000: HP LaserJet
    Row(119, kToshiba24Pin),     // 119 Toshiba 1351 24-pin mode: Toshiba 24-pin
    Row(120, kEpson9Pin),        // 120 Toshiba 1351 8-pin mode: Epson 9-pin
    Row(135, kToshiba24Pin),     // 121 Toshiba P321, P321SL/SX: listed
    Row(121, kToshiba24Pin),     // 122 Toshiba P351/P351C: Toshiba 24-pin
    Row(122, kLaserJet),         // 123 Toshiba PageLaser 12: HP LaserJet
}};

constexpr bool DriverIdsAreUnique() {
  for (std::size_t i = 0; i < kDrivers.size(); ++i) {
    if (kDrivers[i].id < 1 || kDrivers[i].id > 137) return false;
    for (std::size_t j = i + 1; j < kDrivers.size(); ++j)
      if (kDrivers[i].id == kDrivers[j].id) return false;
  }
  return true;
}
static_assert(DriverIdsAreUnique());

}  // namespace

PrinterModel GetPrinterModel(int row) {
  assert(row >= 0 && row < kPrinterModelCount);
  const PrinterDriver& driver = kDrivers[static_cast<std::size_t>(row)];
  return {GetPrinterModelName(row), driver.id, &driver};
}

const PrinterDriver& GetPrinterDriver(int row) {
  return *GetPrinterModel(row).driver;
}

const PrinterDriver* FindPrinterDriver(int id) {
  for (const PrinterDriver& driver : kDrivers)
    if (driver.id == id) return &driver;
  return nullptr;
}

}  // namespace solunex::printing
