/*
 * Checks text in the bitmap font and the stroked faces against values worked out separately from
 * the drawing code. Bitmap glyphs are rebuilt from the font's bits, and stroked widths are
 * computed from the Hershey files' own advances. Further tests cover the placing of the text box,
 * exclusive-or drawing, clipping and refused styles. The text style, justification and user scale
 * persist between calls, and size 0 selects the user scale, so the order of the setting calls
 * matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "graphics_fixture.h"
#include "platform/graphics/bitmap_fonts.h"

namespace solunex::platform::graphics {
namespace {

// The pixels of bitmap text as the font's bits say, cell by cell from (left, top).
PixelSet BitmapPixels(int left, int top, int size, std::string_view text) {
  PixelSet pixels;
  for (std::size_t i = 0; i < text.size(); ++i)
    for (int row = 0; row < 8; ++row) {
      const std::uint8_t bits =
          Font8x8()[static_cast<std::uint8_t>(text[i]) * 8u + static_cast<std::size_t>(row)];
      for (int column = 0; column < 8; ++column)
        if (bits & (0x80 >> column))
          for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx)
              pixels.insert(
                  {left + (static_cast<int>(i) * 8 + column) * size + dx, top + row * size + dy});
    }
  return pixels;
}

TEST_F(GraphicsTest, BitmapTextDrawsTheGlyphsCellByCell) {
  WriteText(3, 4, "Ag\x01");
  EXPECT_EQ(Inked(), BitmapPixels(3, 4, 1, "Ag\x01"));
  EXPECT_EQ(TextWidth("Ag\x01"), 24);
  EXPECT_EQ(TextHeight("Ag\x01"), 8);

  ClearScreen();
  SetTextStyle(Font::kDefault, TextDirection::kHorizontal, 3);
  WriteText(10, 20, "#");
  EXPECT_EQ(Inked(), BitmapPixels(10, 20, 3, "#"));
  EXPECT_EQ(TextWidth("ab"), 48);
  EXPECT_EQ(TextHeight("ab"), 24);
}

struct JustifyCase {
  HorizontalJustify horizontal;
  VerticalJustify vertical;
  PixelRect box;  // of two full blocks, 16 x 8, written at (100, 100)
};

TEST_F(GraphicsTest, JustificationPlacesTheTextBox) {
  using H = HorizontalJustify;
  using V = VerticalJustify;
  // The given point is itself a pixel of the box. Right justification ends the 16 columns on 100,
  // so they start at 100 - 15 = 85; centring starts them at 100 - 8 = 92. Down the screen the same
  // rule gives 93 for bottom and 96 for centre.
  const JustifyCase cases[] = {
      {H::kLeft, V::kTop, {100, 100, 115, 107}},    {H::kCentre, V::kTop, {92, 100, 107, 107}},
      {H::kRight, V::kTop, {85, 100, 100, 107}},    {H::kLeft, V::kCentre, {100, 96, 115, 103}},
      {H::kCentre, V::kCentre, {92, 96, 107, 103}}, {H::kRight, V::kCentre, {85, 96, 100, 103}},
      {H::kLeft, V::kBottom, {100, 93, 115, 100}},  {H::kCentre, V::kBottom, {92, 93, 107, 100}},
      {H::kRight, V::kBottom, {85, 93, 100, 100}},
  };
  for (const JustifyCase& c : cases) {
    ClearScreen();
    SetTextJustify(c.horizontal, c.vertical);
    WriteText(100, 100, "\xDB\xDB");
    EXPECT_EQ(InkBounds(), c.box) << static_cast<int>(c.horizontal) << " "
                                  << static_cast<int>(c.vertical);
  }
  // Turned text: the box is 8 wide and 16 high.
  SetTextStyle(Font::kDefault, TextDirection::kVertical, 1);
  ClearScreen();
  SetTextJustify(H::kCentre, V::kBottom);
  WriteText(100, 100, "\xDB\xDB");
  // Justification works on the turned box: 8 columns centred on 100 are 96 to 103, and 16 rows
  // ending at 100 start at 85.
  EXPECT_EQ(InkBounds(), (PixelRect{96, 85, 103, 100}));
}

TEST_F(GraphicsTest, VerticalTextReadsUpwardWithLetterTopsLeft) {
  SetTextStyle(Font::kDefault, TextDirection::kVertical, 1);
  WriteText(50, 60, "\xDD ");  // left half block, then a blank: box 8 wide, 16 high
  // The box spans rows 60 to 75 and the first glyph takes the lower cell, rows 68 to 75. Turning
  // its left half anticlockwise puts that half at the bottom, in rows 72 to 75 over the full
  // width.
  EXPECT_EQ(InkBounds(), (PixelRect{50, 72, 57, 75}));  // the first glyph at the bottom
  ClearScreen();
  WriteText(50, 60, "\xDF");  // upper half block
  // The upper half turns to the left, filling columns 50 to 53 of the eight rows.
  EXPECT_EQ(InkBounds(), (PixelRect{50, 60, 53, 67}));
}

// The advance of every printable glyph of a Hershey file, read here on its own: the
// bounds are the first two characters after the 8-character head, each minus 'R'.
std::array<int, 95> HersheyAdvances(const std::string& face) {
  std::ifstream in(std::string(HERSHEY_FONTS) + "/" + face + ".jhf");
  // A missing file fails the test here but does not stop it; the advances then stay zero.
  EXPECT_TRUE(in) << face;
  std::array<int, 95> advances{};
  std::string line;
  for (int code = 0; code < 95 && std::getline(in, line); ++code)
    advances[code] = line[9] - line[8];
  return advances;
}

int Units(const std::array<int, 95>& advances, std::string_view text) {
  int units = 0;
  // The table starts at the space, so the text may hold the characters 32 to 126 and no others.
  for (const char c : text) units += advances[static_cast<std::size_t>(c - 32)];
  return units;
}

// units * numerator / denominator to the nearest pixel, halves up (all positive here).
int Pixels(int units, int numerator, int denominator) {
  // Doubling both parts adds the half without fractions: 5 units at 1/2 give (10 + 2) / 4 = 3,
  // from 2.5.
  return (2 * units * numerator + denominator) / (2 * denominator);
}

struct FaceCase {
  Font font;
  const char* file;
  int thirds;  // glyph units a pixel at size 4, in thirds
};

const FaceCase kFaces[] = {
    {Font::kTriplex, "timesrb", 3}, {Font::kSansSerif, "futuram", 3}, {Font::kSmall, "rowmans", 1}};

TEST_F(GraphicsTest, StrokedWidthsAreTheFacesAdvancesScaled) {
  const std::string text = "Solunex Prediction {1994}";
  // Scale of sizes 1 to 4 relative to size 4, indexed by size; entry 0 is a filler that the loop
  // never reads.
  const int twelfths[] = {0, 6, 8, 10, 12};
  for (const FaceCase& face : kFaces) {
    const int units = Units(HersheyAdvances(face.file), text);
    for (int size = 1; size <= 4; ++size) {
      SetTextStyle(face.font, TextDirection::kHorizontal, size);
      // 36 is 3 thirds times 12 twelfths. At size 2, 100 units of a face with 3 thirds give 100 *
      // 24 / 36, rounded to 67 pixels. From the second face on, the user scale of the previous
      // pass is still set, so this also shows that it does not touch sizes 1 to 4.
      EXPECT_EQ(TextWidth(text), Pixels(units, face.thirds * twelfths[size], 36))
          << face.file << size;
    }
    struct User {
      int xm, xd, ym, yd;
    };
    // The first two scales differ only vertically and must give the same width.
    for (const User u : {User{1, 1, 1, 1}, User{1, 1, 3, 4}, User{2, 1, 3, 4}, User{3, 2, 3, 4}}) {
      SetUserTextScale(u.xm, u.xd, u.ym, u.yd);
      SetTextStyle(face.font, TextDirection::kHorizontal, 0);
      EXPECT_EQ(TextWidth(text), Pixels(units, face.thirds * u.xm, 3 * u.xd))
          << face.file << u.xm << u.xd;
    }
  }
}

TEST_F(GraphicsTest, StrokedHeightsAreTheRowsOfACapital) {
  struct HeightCase {
    Font font;
    int size;
    int yMultiply, yDivide;
    int height;
  };
  // The heights fit a capital's span, scaled and rounded, plus one row because both ends are
  // drawn. For the triplex face the span is 21 at size 4: size 1 gives 21 * 6 / 12 = 10.5, rounded
  // to 11, plus 1 makes 12. The small face has a span of 7 at scale 1, so 3/4 gives 5 + 1 = 6.
  const HeightCase cases[] = {
      {Font::kTriplex, 1, 1, 1, 12},   {Font::kTriplex, 2, 1, 1, 15},
      {Font::kTriplex, 3, 1, 1, 19},   {Font::kTriplex, 4, 1, 1, 22},
      {Font::kTriplex, 10, 1, 1, 64},  {Font::kSansSerif, 1, 1, 1, 12},
      {Font::kSansSerif, 4, 1, 1, 22}, {Font::kTriplex, 0, 1, 4, 6},
      {Font::kSmall, 0, 1, 1, 8},      {Font::kSmall, 0, 3, 4, 6},
      {Font::kSmall, 0, 2, 1, 15},     {Font::kSmall, 4, 1, 1, 8},
  };
  int previous = 0;
  // Rounding must not make two neighbouring sizes equally high.
  for (int size = 1; size <= 10; ++size) {
    SetTextStyle(Font::kSansSerif, TextDirection::kHorizontal, size);
    EXPECT_GT(TextHeight("H"), previous) << size;
    previous = TextHeight("H");
  }
  for (const HeightCase& c : cases) {
    SetUserTextScale(1, 1, c.yMultiply, c.yDivide);
    SetTextStyle(c.font, TextDirection::kHorizontal, c.size);
    EXPECT_EQ(TextHeight("H"), c.height) << static_cast<int>(c.font) << " size " << c.size;
    // The drawn capital fills the rows: its top on y, its baseline on the bottom row.
    ClearScreen();
    WriteText(200, 100, "H");
    const PixelRect ink = InkBounds();
    EXPECT_EQ(ink.top, 100);
    EXPECT_EQ(ink.bottom, 100 + c.height - 1);
    EXPECT_GE(ink.left, 200);
    EXPECT_LT(ink.right, 200 + TextWidth("H"));
  }
}

TEST_F(GraphicsTest, StrokedFacesDrawCodePage437LookAlikes) {
  SetTextStyle(Font::kSmall, TextDirection::kHorizontal, 4);
  EXPECT_EQ(TextWidth("\xB3"), TextWidth("|"));
  EXPECT_EQ(TextWidth("\x81"), TextWidth("u"));
  // Codes without a look-alike still advance by a space, so the text after them keeps its place;
  // the end of this test checks that they draw nothing.
  EXPECT_EQ(TextWidth("\xB0\x01\x7F"), TextWidth("   "));
  WriteText(10, 10, "\xB3");
  const PixelSet bar = Inked();
  ClearScreen();
  WriteText(10, 10, "|");
  EXPECT_EQ(Inked(), bar);
  // Without this, two blank drawings would count as equal bars.
  EXPECT_FALSE(bar.empty());
  ClearScreen();
  WriteText(10, 10, "\xB0\x01\x7F");
  EXPECT_TRUE(Inked().empty());
}

struct StyleCase {
  Font font;
  int size;
  const char* text;
};

const StyleCase kStyles[] = {
    {Font::kDefault, 1, "Moon is 87% illuminated \xB3"}, {Font::kDefault, 3, "Rise 6:05"},
    {Font::kTriplex, 4, "Solunex Prediction"},           {Font::kTriplex, 0, "Solunex Prediction"},
    {Font::kSansSerif, 1, "am Mon Jun 20 pm"},           {Font::kSansSerif, 4, "&@#$%8BWg"},
    {Font::kSmall, 0, "Chart of Hartford { 1994 }"},     {Font::kSmall, 5, "Working"},
};

TEST_F(GraphicsTest, ExclusiveOrTextTogglesEveryPixelOnce) {
  // Used by the styles of size 0 in the table, and it stays in force for the whole loop.
  SetUserTextScale(3, 2, 3, 4);
  for (const StyleCase& style : kStyles) {
    SetTextStyle(style.font, TextDirection::kHorizontal, style.size);
    SetWriteMode(WriteMode::kCopy);
    ClearScreen();
    WriteText(20, 40, style.text);
    const PixelSet copied = Inked();
    ASSERT_FALSE(copied.empty()) << style.text;
    // On a blank screen one exclusive-or pass sets exactly the pixels a copy sets: no
    // holes where strokes meet.
    SetWriteMode(WriteMode::kExclusiveOr);
    ClearScreen();
    WriteText(20, 40, style.text);
    EXPECT_EQ(Inked(), copied) << style.text;
    // Twice restores a busy background exactly.
    FillBusyPattern();
    const auto before = TheFramebuffer().pixels;
    WriteText(20, 40, style.text);
    // Guards the check after it: a pass that drew nothing would also leave the background as it
    // was.
    EXPECT_NE(TheFramebuffer().pixels, before);
    WriteText(20, 40, style.text);
    EXPECT_EQ(TheFramebuffer().pixels, before) << style.text;
  }
}

TEST_F(GraphicsTest, TextIsClippedAtTheEdges) {
  SetTextStyle(Font::kTriplex, TextDirection::kHorizontal, 4);
  WriteText(300, 300, "Edge");
  // This position must hold the text entirely on the screen, since the expected pixels of each
  // shifted copy are derived from it.
  const PixelSet whole = Inked();
  // The starts become (-10, -10), (630, 470) and (-10, 300), which cut the text at the left and
  // top, at the right and bottom, and at the left alone.
  const int shifts[][2] = {{-310, -310}, {330, 170}, {-310, 0}};
  for (const auto& shift : shifts) {
    ClearScreen();
    WriteText(300 + shift[0], 300 + shift[1], "Edge");
    PixelSet expected;
    for (const auto& [x, y] : whole) {
      const int sx = x + shift[0], sy = y + shift[1];
      if (sx >= 0 && sx < 640 && sy >= 0 && sy < 480) expected.insert({sx, sy});
    }
    EXPECT_EQ(Inked(), expected) << shift[0] << "," << shift[1];
  }
}

TEST_F(GraphicsTest, ABadTextStyleIsRefusedAndKept) {
  SetTextStyle(Font::kSansSerif, TextDirection::kHorizontal, 2);
  const int height = TextHeight("H");
  // Sizes run from 0 to 10, so 11 is the first one too large.
  SetTextStyle(Font::kSansSerif, TextDirection::kHorizontal, 11);
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kInvalidTextSize);
  SetTextStyle(static_cast<Font>(9), TextDirection::kHorizontal, 1);
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kInvalidFont);
  SetTextStyle(Font::kDefault, TextDirection::kHorizontal, -1);
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kInvalidTextSize);
  // After three refusals the height is still that of the sans serif face at size 2, so a refused
  // call changes no part of the style.
  EXPECT_EQ(TextHeight("H"), height);
  SetTextStyle(Font::kSansSerif, TextDirection::kHorizontal, 0);
  SetUserTextScale(1, 1, 3, 4);
  const int scaled = TextHeight("H");
  // A zero divisor or a negative factor leaves the earlier scale in force. Unlike a bad style it
  // raises no status, as the last check shows.
  SetUserTextScale(1, 0, 3, 4);
  SetUserTextScale(1, 1, -3, 4);
  EXPECT_EQ(TextHeight("H"), scaled);
  EXPECT_EQ(TakeGraphicsStatus(), GraphicsStatus::kOk);
}

}  // namespace
}  // namespace solunex::platform::graphics
