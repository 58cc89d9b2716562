/*
 * Compares the printer model table with driver data written out here, and checks rules that hold
 * over the whole table. Selected rows are compared in full, header and templates; other rows are
 * compared with the shared laser driver or with another row of their family. The last test uses a
 * small driver of its own to show how templates are cut out of their packed string. A change to a
 * table row therefore has to be matched in the expected data here.
 */
#include "printing/model_table.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

namespace solunex::printing {
namespace {

using namespace std::string_literals;

// The 12 header bytes as stored: bytes 0-7, then the two resolutions little-endian.
std::array<int, 12> HeaderBytesOf(const DriverHeader& h) {
  // Splits each resolution into low and high byte: 180 gives 180, 0, and 360 would give 104, 1.
  // The listed resolutions all stay below 256, so their high bytes are 0.
  return {h.passCountPlusOne,
          static_cast<int>(h.reversal),
          h.shift,
          h.orMask,
          h.add,
          h.escape,
          h.bitsPerByte,
          h.rowsPerPass,
          h.horizontalDpi & 0xFF,
          h.horizontalDpi >> 8,
          h.verticalDpi & 0xFF,
          h.verticalDpi >> 8};
}

struct ListedRow {
  int row;
  int id;
  std::array<int, 12> header;
  std::map<int, std::string> templates;  // slots not named are empty
};

// Slots 1 and 5 are left out, which makes ExpectDriver demand empty templates there.
const std::map<int, std::string> kSharedLaserTemplates = {
    {0, "\033*t<R>R"}, {2, "\033*r1A"},       {3, "\033*rB"}, {4, "\033*b<W>W"},
    {6, "\f"},         {7, "\033*p<X>x<Y>Y"}, {8, "\033E"}};
// An octal escape takes at most three digits, so \0333 is the escape byte followed by the digit 3.
const std::map<int, std::string> kEpson24PinTemplates = {{0, "\033@\r"},
                                                         {1, "\033@\r"},
                                                         {2, "\0333\x18"},
                                                         {3, "\0333$"},
                                                         {4, "\033*'<CL>"},
                                                         {5, "\r\n"},
                                                         {6, "\f"},
                                                         {7,
                                                          "15:\033g\033l<XC>||15:\033"
                                                          "A\x04<YF>"}};

// Rows 45 and 44 share their templates and differ in the header only in its first byte, 2 against
// 8, so a mix-up of the two shows there and in the id.
const ListedRow kListedRows[] = {
    {46,
     52,
     {2, 0, 0, 0, 0, 0, 8, 8, 60, 0, 72, 0},
     {{2, "\033A\x08"}, {3, "\0332"}, {4, "\033K<CL>"}, {5, "\r\n"}, {6, "\f"}, {8, "\033@"}}},
    {45, 51, {2, 0, 0, 0, 0, 0, 8, 24, 180, 0, 180, 0}, kEpson24PinTemplates},
    {44, 44, {8, 0, 0, 0, 0, 0, 8, 24, 180, 0, 180, 0}, kEpson24PinTemplates},
    {56,
     65,
     {2, 0, 0, 0, 0, 0, 8, 1, 150, 0, 150, 0},
     {{0, "\033*t<R>R"},
      {2, "\033*r1A"},
      {3, "\033*rB"},
      {4, "\033*b<W>W"},
      {6, "\f"},
      {7, "300:\033*p<X>x||300:\033*p<Y>Y"},
      {8, "\033E"}}},
    {57,
     103,
     {16, 0, 0, 0, 0, 0, 8, 1, 180, 0, 180, 0},
     {{0, "\033*t<R>R\033*r<U1>U<T>"},
      {2, "\033*r1A"},
      {3, "\033*rB"},
      {4, "\033*b<W><S>"},
      {6, "\f"},
      {7, "720:\033&a<X>h||720:<Y>V"},
      {8, "\033E"}}},
    {15,
     16,
     {2, 1, 0, 0, 0, 0, 8, 8, 80, 0, 72, 0},
     {{2, "\033T16\033["}, {3, "\033T18\033]"}, {4, "\033N\033S<C4>"}, {5, "\r\n"}, {6, "\f"}}},
    // Mended: reversal among the six data bits (2), a graphics new line after every band,
    // and the string terminator alone at the end.
    {34, 34, {2, 2, 0, 0, 0x3F, 0, 6, 6, 144, 0, 72, 0}, {{2, "\033P1q"}, {3, "\033\\"}, {5, "-"}}},
    {67,
     77,
     {2, 1, 0, 0, 0, 3, 7, 7, 84, 0, 84, 0},
     {{4, "\x03"}, {5, "\x03\x0E\x03\x02"}, {6, "\f"}, {8, "\x02"}}},
    {114, 128, {2, 1, 1, 0x80, 0, 0, 7, 7, 60, 0, 72, 0}, {{4, "\x12"}, {5, "\x1E"}}},
    {121,
     135,
     {2, 0, 0, 0, 0, 0, 6, 24, 180, 0, 180, 0},
     {{4, "\033>\033;<C4>"}, {5, "\033<<C>"}, {6, "\f"}}},
};

void ExpectDriver(int row, const std::array<int, 12>& header,
                  const std::map<int, std::string>& templates) {
  // Names the row in each failure message, since the checks below report the same source lines for
  // all rows.
  SCOPED_TRACE("row " + std::to_string(row));
  const PrinterDriver& driver = GetPrinterDriver(row);
  EXPECT_EQ(HeaderBytesOf(driver.header), header);
  // Goes through all slots and not just the listed ones, so a template in a slot that should be
  // empty fails too.
  for (int slot = 0; slot < kTemplateSlotCount; ++slot) {
    const auto listed = templates.find(slot);
    EXPECT_EQ(std::string(TemplateOf(driver, static_cast<TemplateSlot>(slot))),
              listed == templates.end() ? "" : listed->second)
        << "slot " << slot;
  }
}

TEST(ModelTable, ListedRowsAreReproducedByteForByte) {
  for (const ListedRow& listed : kListedRows) {
    // The id is compared here because ExpectDriver does not look at it; rows with equal drivers
    // still have ids of their own.
    EXPECT_EQ(GetPrinterModel(listed.row).driverId, listed.id) << listed.row;
    ExpectDriver(listed.row, listed.header, listed.templates);
  }
}

TEST(ModelTable, SharedLaserRowsHaveTheSharedDriver) {
  for (int row : {11, 37, 38, 55, 59, 69, 70, 71, 72, 73, 78, 84, 90, 95, 113})
    ExpectDriver(row, {2, 0, 0, 0, 0, 0, 8, 1, 100, 0, 100, 0}, kSharedLaserTemplates);
}

TEST(ModelTable, EveryRowHasItsOwnIdAndNineTemplates) {
  EXPECT_EQ(GetPrinterModelCount(), 124);
  std::set<int> ids;
  for (int row = 0; row < kPrinterModelCount; ++row) {
    const PrinterModel model = GetPrinterModel(row);
    // Names are padded with spaces to a fixed 24 characters, as the default model's name below
    // shows.
    EXPECT_EQ(std::string(model.name).size(), 24u) << row;
    EXPECT_EQ(model.driver->id, model.driverId) << row;
    EXPECT_GE(model.driverId, 1);
    EXPECT_LE(model.driverId, 137);
    ids.insert(model.driverId);
    EXPECT_EQ(CountTemplates(model.driver->templates), kTemplateSlotCount) << row;
    // Compares addresses, not contents: the lookup must return the very driver the row points to,
    // which two rows with different drivers under one id would break.
    EXPECT_EQ(FindPrinterDriver(model.driverId), model.driver) << row;
  }
  // A set drops duplicates, so 124 entries from 124 rows prove that no id occurs twice.
  EXPECT_EQ(ids.size(), 124u);
  EXPECT_EQ(std::string(GetPrinterModel(kDefaultPrinterModel).name), "Epson MX-80             ");
}

TEST(ModelTable, AnIdNoRowHasFindsNothing) {
  // 0 and 138 lie just outside the ids 1 to 137. 123 lies inside and is one of the 13 numbers left
  // over by 124 rows.
  EXPECT_EQ(FindPrinterDriver(0), nullptr);
  EXPECT_EQ(FindPrinterDriver(123), nullptr);
  EXPECT_EQ(FindPrinterDriver(138), nullptr);
}

// Rows without a documented driver of their own use their family's listed driver.
TEST(ModelTable, FamilyRowsUseTheirListedRowsDriver) {
  // Each pair is a row and the row whose driver it must match. Ids are not compared, as they
  // differ from row to row.
  const std::pair<int, int> family[] = {{43, 46},   {62, 61},   {104, 46}, {92, 45}, {6, 44},
                                        {49, 44},   {24, 56},   {10, 15},  {33, 34}, {88, 67},
                                        {115, 114}, {122, 121}, {58, 57}};
  for (const auto& [row, listed] : family) {
    const PrinterDriver& a = GetPrinterDriver(row);
    const PrinterDriver& b = GetPrinterDriver(listed);
    EXPECT_EQ(a.templates, b.templates) << row;
    EXPECT_EQ(HeaderBytesOf(a.header), HeaderBytesOf(b.header)) << row;
  }
}

TEST(ModelTable, TemplateOfASlotStopsAtItsEndByte) {
  // The literal is split because a hex escape has no length limit: written in one piece, \xFFbc
  // would be read as a single character that is too large.
  const PrinterDriver driver{
      "a\xFF"
      "bc\xFF",
      1,
      {}};
  EXPECT_EQ(TemplateOf(driver, TemplateSlot::kJobStart), "a");
  EXPECT_EQ(TemplateOf(driver, TemplateSlot::kJobEnd), "bc");
  // Only two templates are stored, so the later slots must give empty text instead of reading past
  // the end.
  EXPECT_EQ(TemplateOf(driver, TemplateSlot::kBeforeImage), "");
  EXPECT_EQ(TemplateOf(driver, TemplateSlot::kReset), "");
}

}  // namespace
}  // namespace solunex::printing
