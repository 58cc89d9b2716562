/*
 * Checks how a printer's command templates turn into bytes. ExpandTemplate replaces the
 * placeholders in angle brackets, ExpandPositioning handles the margin templates with their
 * numbered parts, and EncodeDataByte fits a byte of dots to what a printer expects. The expected
 * bytes rest on headers from the model table or on a default header with one field set. Each test
 * builds its own values, and a status tells whether the template was understood.
 */
#include "printing/template_expansion.h"

#include <gtest/gtest.h>

#include <string>

#include "dump_fixture.h"
#include "printing/model_table.h"

namespace solunex::printing {
namespace {

// ExpandTemplate returns its status and writes the bytes through a reference; keeping both lets a
// test look at what was sent before a failure.
struct Expansion {
  Bytes bytes;
  ExpansionResult result;
};

// The default header, row 46, stands behind several expectations: 60 and 72 dpi for H and V, and 8
// bits over 8 rows for P.
Expansion Expand(std::string_view text, const TemplateValues& values,
                 const DriverHeader& header = GetPrinterDriver(46).header) {
  Expansion e;
  e.result = ExpandTemplate(text, header, values, e.bytes);
  return e;
}

struct PlaceholderCase {
  const char* text;
  TemplateValues values;
  Bytes expected;
};

TEST(ExpandTemplate, PlaceholdersSendTheirValuesInTheirFormats) {
  TemplateValues line;
  line.columns = 360;
  line.dataBytes = 360;
  TemplateValues position;
  position.x = 15;
  position.y = 15;
  // Wider than the two digits its format asks for: a digit count is a minimum that pads with zeros
  // and cuts nothing off.
  TemplateValues big;
  big.columns = 123456;
  // 360 is 0x0168, so L sends 68 01, H sends 01 68 and C only the low byte 68. F repeats a line
  // feed as often as the value says. Text after the format letter is skipped up to the closing
  // bracket, a second opening bracket sends itself, and a byte FF ends the template.
  const PlaceholderCase cases[] = {
      {"<C4>", line, ToBytes("0360")},
      {"<CL>", line, {0x68, 0x01}},
      {"<CH>", line, {0x01, 0x68}},
      {"<CC>", line, {0x68}},
      {"<C>", line, ToBytes("360")},
      {"<C0>", line, ToBytes("360")},
      {"<CA>", line, ToBytes("360")},
      {"<C5>", line, ToBytes("00360")},
      {"<C1>", line, ToBytes("360")},
      {"<C2>", big, ToBytes("123456")},
      {"<YF>", position, Bytes(15, 0x0A)},
      {"<XC>", position, {0x0F}},
      {"<xC>", position, {0x0F}},  // a value letter in lower case counts as upper case
      {"<c4>", line, ToBytes("0360")},
      {"<<C>", line, ToBytes("<")},
      {"<R>R", line, ToBytes("60R")},
      {"<H>.<V>", line, ToBytes("60.72")},
      {"<P>", line, ToBytes("360")},  // 360 x 8 / 8
      {"<W>W", line, ToBytes("360W")},
      {"a<C4 ignored>b", line, ToBytes("a0360b")},
      {"<U1>U", line, ToBytes("1U")},
      {"", line, {}},
      {"ab\xFF"
       "cd",
       line, ToBytes("ab")},
  };
  for (const PlaceholderCase& c : cases) {
    const Expansion e = Expand(c.text, c.values);
    EXPECT_EQ(e.bytes, c.expected) << c.text;
    EXPECT_EQ(e.result.status, ExpansionStatus::kOk) << c.text;
  }
}

TEST(ExpandTemplate, PRoundsDataBytesTimesBitsOverRows) {
  DriverHeader header = GetPrinterDriver(121).header;  // 6 bits, 24 rows
  TemplateValues values;
  values.dataBytes = 10;  // 10 x 6 / 24 = 2.5, rounded away from zero
  // Rounding halves to even would give 2, so this value tells the two rules apart.
  EXPECT_EQ(Expand("<P>", values, header).bytes, ToBytes("3"));
}

TEST(ExpandTemplate, UnknownFormatStopsAndFails) {
  TemplateValues values;
  values.dataBytes = 5;
  // The x sent before the bad placeholder stays. Neither the y nor the valid W after it may
  // appear, though W has a value to send.
  const Expansion e = Expand("x<WB>y<W>", values);
  EXPECT_EQ(e.result.status, ExpansionStatus::kUnknownFormat);
  EXPECT_EQ(e.bytes, ToBytes("x"));
}

TEST(ExpandTemplate, SSendsVBeforeTheLastPlaneAndW) {
  TemplateValues values;
  values.dataBytes = 113;
  // Only the closing letter depends on lastPlane; the byte count before it is the same for both.
  values.lastPlane = false;
  EXPECT_EQ(Expand("\033*b<W><S>", values).bytes, ToBytes("\033*b113V"));
  values.lastPlane = true;
  EXPECT_EQ(Expand("\033*b<W><S>", values).bytes, ToBytes("\033*b113W"));
}

TEST(ExpandTemplate, USendsTheModesPlanesAndSetsThePlaneCount) {
  TemplateValues values;
  values.modePlanes = 4;
  const Expansion e = Expand("\033*r<U1>U", values);
  EXPECT_EQ(e.bytes, ToBytes("\033*r4U"));
  // The flag tells the caller that the template asked for planes, which cannot be seen from the
  // bytes.
  EXPECT_TRUE(e.result.setsPlaneCount);
  EXPECT_FALSE(Expand("<W>", values).result.setsPlaneCount);
}

TEST(ExpandTemplate, ZSendsTheConfigurationBytesWithThePlaneCount) {
  TemplateValues values;
  values.modePlanes = 2;
  // The plane count is the third byte. The exclamation mark shows that expansion goes on right
  // after the block, zero bytes included.
  EXPECT_EQ(Expand("<Z>!", values).bytes,
            (Bytes{0x00, 0x00, 0x02, 0x08, 0x08, 0x08, 0x00, 0x5A, 0x00, 0x58, 0x00, 0x55, 0x00,
                   0x04, 0x00, 0x04, 0x00, 0x06, '!'}));
}

TEST(ExpandTemplate, TSendsSixteenPaletteDefinitions) {
  const Expansion e = Expand("<T>", {}, GetPrinterDriver(57).header);
  std::string expected;
  const int components[8][3] = {{90, 88, 85}, {5, 6, 36},   {30, 53, 16}, {12, 39, 73},
                                {53, 8, 14},  {65, 19, 43}, {89, 85, 19}, {4, 4, 6}};
  // Eight colours fill sixteen entries, so entry 9 repeats colour 1: 5 with A, 6 with B, 36 with
  // C, then 9 with I, each behind its own ESC "*v".
  for (int i = 0; i < 16; ++i) {
    for (int c = 0; c < 3; ++c)
      expected += "\033*v" + std::to_string(components[i % 8][c]) + static_cast<char>('A' + c);
    expected += "\033*v" + std::to_string(i) + "I";
  }
  EXPECT_EQ(e.bytes, ToBytes(expected));
  // Row 46 encodes nothing either, so its palette must come out at the same length.
  EXPECT_EQ(Expand("<T>", {}).bytes.size(), expected.size());
}

TEST(ExpandTemplate, PaletteDigitsAndLettersGoThroughTheDataEncoding) {
  DriverHeader header;
  header.orMask = 0x80;
  const Bytes bytes = Expand("<T>", {}, header).bytes;
  // The first definition: ESC "*v" unchanged, then "90A" with bit 7 set.
  ASSERT_GE(bytes.size(), 6u);
  // '9' is 0x39 and goes out as 0xB9, while the command prefix has to reach the printer as it is.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6),
            (Bytes{0x1B, '*', 'v', '9' | 0x80, '0' | 0x80, 'A' | 0x80}));
}

TEST(EncodeDataByte, ReversalShiftOrAddAndEscapeAsTheHeaderSays) {
  struct Case {
    int row;
    std::uint8_t data;
    std::uint8_t sent;
  };
  // Row 114 traced: 0x40 reversed over 8 bits is 0x02, shifted left by one 0x04, and with 0x80
  // ORed in 0x84. Row 34 traced: 0x01 is moved to bit 5, which is 0x20, and adding 0x3F gives
  // 0x5F.
  const Case cases[] = {
      {46, 0x80, 0x80},  // no encoding
      {15, 0x80, 0x01},  // 8-bit reversal: the top dot of an 8-dot column
      {15, 0x03, 0xC0},
      {114, 0x40, 0x84},  // reversal, shift 1, OR 80h: the top dot of a 7-dot column
      {114, 0x00, 0x80},
      {34, 0x20, 0x40},  // the top dot of a sixel into bit 0, plus 3Fh
      {34, 0x01, 0x5F},  // the bottom dot into bit 5
      {34, 0x00, 0x3F},
      {34, 0x3F, 0x7E},
  };
  for (const Case& c : cases) {
    const EncodedByte e = EncodeDataByte(GetPrinterDriver(c.row).header, c.data);
    EXPECT_EQ(e.value, c.sent) << "row " << c.row << " data " << int(c.data);
    EXPECT_FALSE(e.twice);
  }
}

TEST(EncodeDataByte, AnEscapeValueIsDoubledInDataBytesOnly) {
  DriverHeader header;
  header.escape = 0x03;
  Bytes data;
  AppendDataByte(header, 0x03, data);
  AppendDataByte(header, 0x04, data);
  EXPECT_EQ(data, (Bytes{0x03, 0x03, 0x04}));
  // Template text is not data: a command byte equal to the escape value goes out once.
  EXPECT_EQ(Expand("\x03", {}, header).bytes, (Bytes{0x03}));
  // A 16-bit result of 0 never counts, even with an escape value whose low byte matches.
  header.escape = 0;
  EXPECT_FALSE(EncodeDataByte(header, 0).twice);
}

TEST(EncodeDataByte, ShippedEscapeRowsNeverEncodeADataByteToTheEscape) {
  for (int row = 0; row < kPrinterModelCount; ++row) {
    const DriverHeader& header = GetPrinterDriver(row).header;
    // 0 stands for no escape value, so there is nothing to collide with.
    if (header.escape == 0) continue;
    // A data byte carries bitsPerByte dots, so 6 bits mean the values 0 to 63. The counter is an
    // int because with 8 bits the limit of 256 does not fit a uint8_t.
    for (int data = 0; data < (1 << header.bitsPerByte); ++data)
      EXPECT_FALSE(EncodeDataByte(header, static_cast<std::uint8_t>(data)).twice) << row;
  }
}

TEST(EncodeDataByte, SixelRowsStayWithinTheSixelCharacters) {
  const DriverHeader& header = GetPrinterDriver(34).header;
  for (int data = 0; data < 64; ++data) {
    const std::uint8_t sent = EncodeDataByte(header, static_cast<std::uint8_t>(data)).value;
    // The six dots give 0 to 63, and adding 0x3F puts them between 0x3F and 0x7E.
    EXPECT_GE(sent, 0x3F);
    EXPECT_LE(sent, 0x7E);
  }
}

// The margins left and top are in hundredths of an inch.
struct PositioningCase {
  int row;
  int left;
  int top;
  Bytes expected;
};

TEST(ExpandPositioning, EachPartIsSentWhenItsValueIsNotZero) {
  Bytes lq = ToBytes(
      "\033g\033l\x0F\033"
      "A\x04");
  // One inch down on row 45 is 15 single line feeds, just as one inch across is the byte 0x0F.
  lq.insert(lq.end(), 15, 0x0A);
  const PositioningCase cases[] = {
      {46, 100, 100, {}},  // empty template
      {56, 100, 100, ToBytes("\033*p300x\033*p300Y")},
      {56, 0, 0, {}},                      // nothing at all
      {56, 50, 0, ToBytes("\033*p150x")},  // the zero part is left out
      {56, 1, 0, ToBytes("\033*p3x")},
      {11, 100, 100, {}},  // no unit number: never sent
      {45, 100, 100, lq},
      {57, 100, 100, ToBytes("\033&a720h720V")},
  };
  for (const PositioningCase& c : cases) {
    const PrinterDriver& driver = GetPrinterDriver(c.row);
    Bytes out;
    // The values passed in are empty because the position comes from the margins and the units per
    // inch of each part: 50 hundredths at 300 units give 150.
    const ExpansionResult result = ExpandPositioning(TemplateOf(driver, TemplateSlot::kPositioning),
                                                     driver.header, {}, c.left, c.top, out);
    EXPECT_EQ(out, c.expected) << "row " << c.row << " at " << c.left << ", " << c.top;
    EXPECT_EQ(result.status, ExpansionStatus::kOk);
  }
}

TEST(ExpandPositioning, APartWithoutPlaceholderHasItsNumberAsValue) {
  Bytes out;
  // Two bars separate the parts. The first has the value 7 and is sent, the second has 0 and is
  // left out, and the third has no number and is left out too.
  ExpandPositioning("7:A||0:B||C", {}, {}, 100, 100, out);
  EXPECT_EQ(out, ToBytes("A"));
}

TEST(ExpandPositioning, ValuesRoundHalvesAwayFromZero) {
  Bytes out;
  // 10 hundredths at 15 units an inch; cutting off the fraction would send 1.
  ExpandPositioning("15:<XA>", {}, {}, 10, 0, out);  // 1.5
  EXPECT_EQ(out, ToBytes("2"));
}

}  // namespace
}  // namespace solunex::printing
