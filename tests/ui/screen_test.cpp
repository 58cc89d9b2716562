/*
 * Checks the screen layer by writing through its calls and reading the result back from the
 * captured screen, the cursor or the stored attributes. UiTest resets the program state before and
 * after each test, which matters because the layer keeps the current attributes, the saved cursor
 * and the kind of display between calls. Tests for a monochrome display therefore set the video
 * mode before the first call that maps an attribute. Table-driven tests stream the case into the
 * failure message, since a loop would otherwise not tell which entry failed.
 */
#include "ui/screen.h"

#include "ui_fixture.h"

namespace solunex::ui {
namespace {

using ScreenTest = UiTest;

struct MonoCase {
  int colour;
  int mono;
};

TEST_F(ScreenTest, MonochromeMappingInMode7) {
  platform::SetVideoMode(platform::kMonochromeTextMode);
  // The blink and intensity bits (0x88) pass through, and the two colours choose between normal
  // 07, reverse 70 and black 00. For 0x9E the kept bits are 0x88 and yellow on blue gives 07, so
  // the result is 0x8F. For 0x71 the light grey background with another foreground gives 70.
  const MonoCase cases[] = {
      {0x1E, 0x0F},                // yellow on blue: bright
      {0x70, 0x70},                // black on light grey stays reverse
      {0x4E, 0x0F},                // yellow on red: bright
      {0x40, 0x70},                // black on red: reverse
      {0x00, 0x00},                // black on black unchanged
      {0x80, 0x80}, {0x17, 0x07},  // light grey on blue
      {0x77, 0x07},                // light grey wins over a light-grey background
      {0x71, 0x70},                // blue on light grey: reverse
      {0x9E, 0x8F},                // blink and intensity stay
      {0xC1, 0x87}, {0x3F, 0x0F},
  };
  for (const MonoCase& c : cases) {
    EXPECT_EQ(MonoAttribute(c.colour), c.mono) << std::hex << c.colour;
    SetTextAttribute(c.colour);
    // The argument -1 only asks for the current attribute. The frame check after it shows that
    // SetTextAttribute sets the frame attribute too, and that asking changes neither.
    EXPECT_EQ(SetTextAttribute(-1), c.mono) << std::hex << c.colour;
    EXPECT_EQ(FrameAttribute(), c.mono) << std::hex << c.colour;
  }
  SetAttributes(0x1E, 0x4E);
  EXPECT_EQ(SetTextAttribute(-1), 0x0F);
  EXPECT_EQ(FrameAttribute(), 0x0F);
}

TEST_F(ScreenTest, MonochromeModesAndTheKeptDisplayState) {
  for (const int mode : {0, 2, 7}) {
    // The kind of display is kept once it is known, so without this reset the second and third
    // modes would get the answer of the first.
    ResetScreenState();
    platform::SetVideoMode(mode);
    EXPECT_TRUE(MonochromeDisplay()) << mode;
  }
  ResetScreenState();
  platform::SetVideoMode(platform::kColourTextMode);
  EXPECT_EQ(MonoAttribute(0x1E), 0x1E);
  EXPECT_EQ(SetTextAttribute(0x4E), 0x4E);
  // Worked out once: a later mode change is not seen until the state is reset.
  platform::SetVideoMode(platform::kMonochromeTextMode);
  EXPECT_EQ(MonoAttribute(0x1E), 0x1E);
}

TEST_F(ScreenTest, ExplicitAttributesAreWrittenUnchanged) {
  platform::SetVideoMode(platform::kMonochromeTextMode);
  SetCursor(3, 4);
  // An attribute passed in goes to the cell as it is, even on a monochrome display. Only the
  // current attribute is mapped, when it is set, so WriteAt below shows 0x0F for the same 0x4E.
  WriteString("ab", 0x4E);
  EXPECT_EQ(AttributeAt(3, 4), 0x4E);
  SetTextAttribute(0x4E);
  WriteAt(5, 0, "c");
  EXPECT_EQ(AttributeAt(5, 0), 0x0F);
}

TEST_F(ScreenTest, CellWritesAndTheCursor) {
  SetCursor(2, 10);
  WriteCell('x', 0x1E);
  EXPECT_EQ(ReadCursor().column, 10);
  PutCell('y', 0x1E);
  EXPECT_EQ(ReadCursor().column, 11);
  // Starts at the cursor, column 11, and fills columns 11 to 13 without moving it. The string
  // below therefore begins at column 11 again, replaces the three cells and ends at 14.
  WriteCells('z', 0x31, 3);
  EXPECT_EQ(ReadCursor().column, 11);
  EXPECT_EQ(TextAt(2, 10, 5), "yzzz ");
  EXPECT_EQ(AttributeAt(2, 13), 0x31);
  WriteString("end", 0x07);
  EXPECT_EQ(ReadCursor().row, 2);
  EXPECT_EQ(ReadCursor().column, 14);

  // PutCell does not wrap: past the last column the writes fall off the screen.
  SetCursor(4, 78);
  WriteString("abc", 0x07);
  EXPECT_EQ(TextAt(4, 78, 2), "ab");
  EXPECT_EQ(TextAt(5, 0, 1), " ");
  // The cursor also counts the character that fell off: 78 + 3 = 81. A caller has to set the
  // cursor again before writing on.
  EXPECT_EQ(ReadCursor().column, 81);
  // WriteCells goes on in screen order, into the next row.
  SetCursor(6, 79);
  WriteCells('#', 0x07, 2);
  EXPECT_EQ(TextAt(6, 79, 1), "#");
  EXPECT_EQ(TextAt(7, 0, 2), "# ");

  SetTextAttribute(0x1E);
  WriteAt(9, 70, "hi");
  EXPECT_EQ(TextAt(9, 70, 2), "hi");
  EXPECT_EQ(AttributeAt(9, 71), 0x1E);
}

TEST_F(ScreenTest, ClearScreenAndCursorState) {
  // Varied cells everywhere make a cell that ClearScreen misses show up in the loop below.
  FillPattern();
  SetCursor(10, 10);
  ClearScreen(0x1F);
  // One capture serves the whole loop, while TextAt and AttributeAt capture the screen anew at
  // each call.
  const platform::ScreenRecord screen = Screen();
  for (int row = 0; row < platform::kScreenRows; ++row)
    for (int column = 0; column < platform::kScreenColumns; ++column) {
      ASSERT_EQ(screen.CharacterAt(row, column), ' ');
      ASSERT_EQ(screen.AttributeAt(row, column), 0x1F);
    }
  EXPECT_EQ(ReadCursor().row, 0);
  EXPECT_EQ(ReadCursor().column, 0);

  SetCursor(7, 8);
  SaveCursor();
  SetCursor(1, 1);
  RestoreCursor();
  EXPECT_EQ(ReadCursor().row, 7);
  EXPECT_EQ(ReadCursor().column, 8);
  // A position passed in is used instead of the saved one, which is still 7, 8 from SaveCursor.
  RestoreCursor({3, 4});
  EXPECT_EQ(ReadCursor().row, 3);

  HideCursor();
  EXPECT_FALSE(platform::CursorVisible());
  ShowCursor();
  EXPECT_TRUE(platform::CursorVisible());
  EXPECT_EQ(platform::CursorStartLine(), 6);
  EXPECT_EQ(platform::CursorEndLine(), 7);
  platform::SetVideoMode(platform::kMonochromeTextMode);
  // The cursor lines depend on the video mode at the time of the call: 6 to 7 before the change,
  // 12 to 13 in monochrome text mode.
  ShowCursor();
  EXPECT_EQ(platform::CursorStartLine(), 12);
  EXPECT_EQ(platform::CursorEndLine(), 13);
  EXPECT_EQ(GetVideoMode(), platform::kMonochromeTextMode);
}

struct TextCase {
  std::string_view text;
  int width;
  std::string trimmed, padded, centred;
};

// PadText trims before it fills up on the right, but CentreText keeps the blanks it is given. So "
// abc \t" at width 6 pads to "abc   ", while centring sees seven characters, more than the width,
// and returns them unchanged. For "abc" the difference of 3 splits into 1 blank before and 2
// after.
TEST_F(ScreenTest, TextHelpers) {
  const TextCase cases[] = {
      {"  abc \t", 6, "abc", "abc   ", "  abc \t"},
      {"abc", 6, "abc", "abc   ", " abc  "},  // odd difference: the extra blank after
      {"ab", 6, "ab", "ab    ", "  ab  "},
      {"", 3, "", "   ", "   "},
      {" \r\n", 2, "", "  ", " \r\n"},
      {"toolong", 3, "toolong", "toolong", "toolong"},  // never cut
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(TrimText(c.text), c.trimmed) << c.text;
    EXPECT_EQ(PadText(c.text, c.width), c.padded) << c.text;
    EXPECT_EQ(CentreText(c.text, c.width), c.centred) << c.text;
  }
}

struct BoxCase {
  int style;
  std::string top, middle, separator, bottom;
};

TEST_F(ScreenTest, BoxStylesAndSeparators) {
  const BoxCase cases[] = {
      {1, "\xDA\xC4\xC4\xBF", "\xB3  \xB3", "\xC3\xC4\xC4\xB4", "\xC0\xC4\xC4\xD9"},
      {2, "\xD5\xCD\xCD\xB8", "\xB3  \xB3", "\xC6\xCD\xCD\xB5", "\xD4\xCD\xCD\xBE"},
      {3, "\xC9\xCD\xCD\xBB", "\xBA  \xBA", "\xCC\xCD\xCD\xB9", "\xC8\xCD\xCD\xBC"},
      {4, "\xD6\xC4\xC4\xB7", "\xBA  \xBA", "\xC7\xC4\xC4\xB6", "\xD3\xC4\xC4\xBD"},
      {5, "+--+", "|  |", "+--+", "+--+"},
      {'*', "****", "*  *", "****", "****"},
  };
  SetAttributes(0x07, 0x6E);
  for (const BoxCase& c : cases) {
    ClearScreen(0x07);
    DrawBox(2, 5, 5, 8, c.style);
    // Must follow DrawBox, because it replaces the side characters of row 4 with the joints of the
    // same style.
    DrawSeparator(4, 5, 8, c.style);
    EXPECT_EQ(TextAt(2, 5, 4), c.top) << c.style;
    EXPECT_EQ(TextAt(3, 5, 4), c.middle) << c.style;
    EXPECT_EQ(TextAt(4, 5, 4), c.separator) << c.style;
    EXPECT_EQ(TextAt(5, 5, 4), c.bottom) << c.style;
    // The row above and the column to the right stay blank, so the box keeps to its inclusive
    // corners.
    EXPECT_EQ(TextAt(1, 5, 4), "    ") << c.style;
    EXPECT_EQ(TextAt(2, 9, 1), " ") << c.style;
    EXPECT_EQ(AttributeAt(5, 8), 0x6E);
    EXPECT_EQ(AttributeAt(3, 6), 0x07);  // inside untouched
  }
}

TEST_F(ScreenTest, RectanglesAndTheWholeScreen) {
  FillPattern();
  const platform::ScreenRecord before = Screen();
  CellBuffer rect = SaveRect(3, 10, 5, 14);
  // Both corners belong to the rectangle: 3 rows of 5 columns. Cell (row, column) is at (row - 3)
  // * 5 + (column - 10), which makes index 5 the start of the second row.
  ASSERT_EQ(rect.size(), 15u);
  EXPECT_EQ(rect[5], platform::ReadCell(4, 10));  // row after row
  // Has to be taken before ClearScreen, as it is the copy that RestoreScreen puts back below.
  const CellBuffer whole = SaveScreen();
  ClearScreen(0x00);
  RestoreRect(3, 10, 5, 14, rect);
  EXPECT_EQ(TextAt(4, 10, 5), std::string(before.RowText(4).substr(10, 5)));
  EXPECT_EQ(TextAt(2, 10, 1), " ");
  RestoreScreen(whole);
  EXPECT_EQ(Screen().cells, before.cells);

  // A buffer shorter than the rectangle fills only what it holds.
  rect.resize(2);
  ClearScreen(0x00);
  RestoreRect(3, 10, 5, 14, rect);
  EXPECT_EQ(platform::ReadCell(3, 11), before.cells[3 * 80 + 11]);
  EXPECT_EQ(TextAt(3, 12, 1), " ");
  // The bottom row lies above the top row, which gives an empty buffer.
  EXPECT_TRUE(SaveRect(5, 5, 4, 5).empty());
}

}  // namespace
}  // namespace solunex::ui
