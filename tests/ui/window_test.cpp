/*
 * Checks text windows by comparing the captured screen with what each window should draw, cover
 * and give back. WindowOpen returns a number that the other calls take, or -1 when it refuses, and
 * rows and columns passed to a window count from 0 inside its text area. The windows form a stack
 * over the shared screen: each hides cells that must reappear when it closes, and writing into a
 * covered window moves it to the top. Tests that depend on restored cells fill the screen with a
 * pattern first, so that a single misplaced cell fails. The attributes are set before a window is
 * opened, because it takes them over at that moment.
 */
#include "ui/window.h"

#include "ui_fixture.h"

namespace solunex::ui {
namespace {

using WindowTest = UiTest;

TEST_F(WindowTest, FramedWindowGeometryAndShadow) {
  FillPattern();
  const platform::ScreenRecord before = Screen();
  SetAttributes(0x1E, 0x4F);
  const int window = WindowOpenShadowed(11, 48, 20, 71, 3);
  ASSERT_EQ(window, 0);
  // The frame takes one cell on each side: 20 - 11 - 1 = 8 rows and 71 - 48 - 1 = 22 columns. The
  // text area starts at 12, 49, where the cursor is put.
  EXPECT_EQ(WindowRows(window), 8);
  EXPECT_EQ(WindowColumns(window), 22);
  EXPECT_EQ(ReadCursor().row, 12);
  EXPECT_EQ(ReadCursor().column, 49);

  const platform::ScreenRecord after = Screen();
  for (int row = 0; row < platform::kScreenRows; ++row)
    for (int column = 0; column < platform::kScreenColumns; ++column) {
      const bool inWindow = row >= 11 && row <= 20 && column >= 48 && column <= 71;
      // The shadow is the window's rectangle moved one row down and two columns right, less the
      // part the window covers. That leaves columns 72 and 73 beside it and row 21 from column 50
      // below it.
      const bool inShadow = (row >= 12 && row <= 21 && (column == 72 || column == 73)) ||
                            (row == 21 && column >= 50 && column <= 71);
      const bool inside = row >= 12 && row <= 19 && column >= 49 && column <= 70;
      const int at = row * platform::kScreenColumns + column;
      // The order of the branches counts: the inside is part of the window, so it has to be tested
      // before the frame.
      if (inShadow) {
        // Same character, shadow attribute.
        ASSERT_EQ(after.cells[at].character, before.cells[at].character) << row << "," << column;
        ASSERT_EQ(after.cells[at].attribute, 0x07) << row << "," << column;
      } else if (inside) {
        ASSERT_EQ(after.cells[at], (platform::Cell{' ', 0x1E})) << row << "," << column;
      } else if (inWindow) {
        ASSERT_EQ(after.cells[at].attribute, 0x4F) << row << "," << column;
      } else {
        ASSERT_EQ(after.cells[at], before.cells[at]) << row << "," << column;
      }
    }
  EXPECT_EQ(after.CharacterAt(11, 48), 201);
  EXPECT_EQ(after.CharacterAt(20, 71), 188);
  EXPECT_EQ(after.CharacterAt(15, 48), 186);

  // A window opened with a shadow is closed with the matching call, which puts back the shadowed
  // cells as well as the covered ones.
  WindowCloseShadowed(window);
  EXPECT_EQ(Screen().cells, before.cells);
  EXPECT_EQ(OpenWindowCount(), 0);
  EXPECT_EQ(TopWindow(), -1);
}

TEST_F(WindowTest, UnframedWindowUsesTheWholeRectangle) {
  // Style 0 has no frame, so the text area is the full rectangle: 4 - 2 + 1 = 3 rows and 9 - 3 + 1
  // = 7 columns. With no frame to draw on, the title is ignored and a restyle is refused.
  const int window = WindowOpen(2, 3, 4, 9, 0);
  EXPECT_EQ(WindowRows(window), 3);
  EXPECT_EQ(WindowColumns(window), 7);
  WindowPrintAt(window, 0, 0, "abcdefg");
  EXPECT_EQ(TextAt(2, 3, 7), "abcdefg");
  WindowTitle(window, "T");
  EXPECT_EQ(TextAt(2, 3, 7), "abcdefg");
  EXPECT_EQ(WindowRestyle(window, 1), -1);
}

TEST_F(WindowTest, TwentySixthWindowIsRefusedAndDrawsNothing) {
  // Each frame lies one row and one column further on and holds a text area of 1 row by 2 columns,
  // the windows being numbered from 0 in the order of opening.
  for (int i = 0; i < kMaxWindows; ++i) ASSERT_EQ(WindowOpen(i, i, i + 2, i + 3, 1), i);
  const platform::ScreenRecord full = Screen();
  EXPECT_EQ(WindowOpen(0, 40, 5, 60, 1), -1);
  EXPECT_EQ(WindowOpenShadowed(0, 40, 5, 60, 1), -1);
  EXPECT_EQ(Screen().cells, full.cells);
  EXPECT_EQ(OpenWindowCount(), kMaxWindows);
  // A closed number is taken again, the lowest first.
  WindowClose(7);
  WindowClose(3);
  EXPECT_EQ(WindowOpen(0, 40, 5, 60, 1), 3);
}

TEST_F(WindowTest, RectanglesWithoutATextAreaAreRefused) {
  EXPECT_EQ(WindowOpen(5, 5, 4, 10, 0), -1);
  EXPECT_EQ(WindowOpen(5, 5, 6, 10, 1), -1);  // a frame with nothing inside
  // Columns 5 and 6 are both frame, which leaves no text column.
  EXPECT_EQ(WindowOpen(5, 5, 7, 6, 1), -1);
  EXPECT_EQ(OpenWindowCount(), 0);
  // One unframed cell is the smallest window. It gets number 0, so the refused calls above used up
  // no number.
  EXPECT_EQ(WindowOpen(5, 5, 5, 5, 0), 0);
}

TEST_F(WindowTest, ClosingInReverseOrderRestoresTheScreenExactly) {
  FillPattern();
  const platform::ScreenRecord before = Screen();
  std::vector<int> windows;
  std::vector<platform::ScreenRecord> stages;
  const int rectangles[][4] = {{2, 2, 12, 40}, {5, 20, 15, 60}, {8, 10, 20, 50}, {0, 0, 3, 77}};
  for (int i = 0; i < 4; ++i) {
    // Taken before window i opens, so stages[i] is what closing it must bring back, including the
    // text and shadows of the windows below.
    stages.push_back(Screen());
    SetAttributes(0x10 * (i + 1) + 0x0E, 0x4F - i);
    const auto& r = rectangles[i];
    windows.push_back(WindowOpenShadowed(r[0], r[1], r[2], r[3], i + 1));
    WindowWrite(windows.back(), "some text that wraps around the window");
  }
  for (int i = 3; i >= 0; --i) {
    WindowCloseShadowed(windows[i]);
    EXPECT_EQ(Screen().cells, stages[i].cells) << i;
  }
  EXPECT_EQ(Screen().cells, before.cells);
  EXPECT_EQ(ReadCursor().row, 0);
  EXPECT_EQ(ReadCursor().column, 0);
}

TEST_F(WindowTest, BringToFrontPutsTheCoveredWindowsBackExactly) {
  FillPattern();
  const platform::ScreenRecord background = Screen();
  const int a = WindowOpen(2, 2, 12, 30, 1);  // text area rows 3-11, columns 3-29
  // The text area is 27 columns wide, so 27 of the 47 characters go on screen row 10 and the other
  // 20 on row 11. Row 10 is also the first text row of c, which makes the overlap visible.
  WindowPrintAt(a, 7, 0, std::string(47, 'A'));
  const int b = WindowOpen(6, 10, 16, 40, 2);
  WindowWrite(b, std::string(47, 'B'));
  const int c = WindowOpen(9, 20, 20, 50, 3);
  WindowWrite(c, std::string(47, 'C'));
  const platform::ScreenRecord stacked = Screen();
  EXPECT_EQ(TextAt(10, 21, 5), "CCCCC");

  // The stack goes from a, b, c to b, c, a. The window has to show its own text again, although b
  // and c were drawn over it.
  BringToFront(a);
  EXPECT_EQ(TopWindow(), a);
  EXPECT_EQ(TextAt(10, 21, 5), "AAAAA");  // a's text now over b and c
  EXPECT_EQ(TextAt(10, 31, 5), "CCCCC");  // c keeps what a does not cover
  EXPECT_EQ(TextAt(9, 20, 1), " ");       // c's corner is under a
  EXPECT_EQ(TextAt(7, 31, 5), "BBBBB");
  EXPECT_EQ(ReadCursor().row, 11);  // a's own cursor after its 47 characters
  EXPECT_EQ(ReadCursor().column, 3 + 47 - 27);

  // Back to the first order: every cell as it was.
  BringToFront(b);
  BringToFront(c);
  EXPECT_EQ(Screen().cells, stacked.cells);

  // Writing into a covered window brings it to the front.
  WindowPrintAt(b, 0, 0, "xyz");
  EXPECT_EQ(TopWindow(), b);
  EXPECT_EQ(TextAt(7, 11, 3), "xyz");
  // Closing from the middle of the stack puts back what lay under it.
  WindowClose(a);
  WindowClose(b);
  WindowClose(c);
  EXPECT_EQ(Screen().cells, background.cells);
}

TEST_F(WindowTest, WrapScrollAndControlCharacters) {
  const int window = WindowOpen(0, 0, 4, 6, 1);  // 3 rows of 5 columns
  WindowWrite(window, "abcdefgh");
  EXPECT_EQ(TextAt(1, 1, 5), "abcde");
  EXPECT_EQ(TextAt(2, 1, 5), "fgh  ");
  EXPECT_EQ(ReadCursor().row, 2);
  EXPECT_EQ(ReadCursor().column, 4);
  // The rows hold "abcde" and "fgh" at this point. "line3" fills the third row and scrolls "abcde"
  // away, the line feed then scrolls "fgh" away, and "end" lands on the last row with an empty one
  // above.
  WindowWrite(window, "\nline3\nend");
  // Filling the last row scrolls at once, then the line feed scrolls again.
  EXPECT_EQ(TextAt(1, 1, 5), "line3");
  EXPECT_EQ(TextAt(2, 1, 5), "     ");
  EXPECT_EQ(TextAt(3, 1, 5), "end  ");
  EXPECT_EQ(TextAt(4, 0, 7), "\xC0\xC4\xC4\xC4\xC4\xC4\xD9");  // frame untouched

  // A carriage return goes to the start of the same row and erases nothing, so only the first
  // letter of "end" changes.
  WindowWrite(window, "\rX");
  EXPECT_EQ(TextAt(3, 1, 3), "Xnd");
  // A form feed clears the text area and puts the cursor at its first cell.
  WindowWrite(window, "\f");
  EXPECT_EQ(TextAt(3, 1, 5), "     ");
  EXPECT_EQ(TextAt(1, 1, 5), "     ");
  EXPECT_EQ(ReadCursor().row, 1);
  EXPECT_EQ(ReadCursor().column, 1);
  EXPECT_EQ(WindowWrite(5, "x"), -1);
}

TEST_F(WindowTest, TabsMoveEightColumnsOrBackToTheStart) {
  const int window = WindowOpen(0, 0, 2, 21, 1);  // 20 columns, L = 19
  WindowWrite(window, "\ta");
  EXPECT_EQ(TextAt(1, 9, 1), "a");
  // A tab adds eight to the column and does not look for a multiple of eight: 9 becomes 17, which
  // is screen column 18.
  WindowWrite(window, "\tb");  // column 9 <= L - 8 = 11: eight on
  EXPECT_EQ(TextAt(1, 18, 1), "b");
  WindowWrite(window, "\tc");  // column 18 > 11: column 0
  EXPECT_EQ(TextAt(1, 1, 1), "c");
}

TEST_F(WindowTest, GotoClampsIntoTheTextArea) {
  const int window = WindowOpen(5, 10, 10, 20, 1);  // rows 6-9, columns 11-19
  struct Case {
    int row, column, screenRow, screenColumn;
  };
  // The text area has 4 rows and 9 columns, so 99, 99 is held at 3, 8, which is 9, 19 on the
  // screen. Negative values are held at 0.
  const Case cases[] = {{0, 0, 6, 11}, {2, 3, 8, 14}, {99, 99, 9, 19}, {-5, -1, 6, 11}};
  for (const Case& c : cases) {
    WindowGoto(window, c.row, c.column);
    EXPECT_EQ(ReadCursor().row, c.screenRow) << c.row;
    EXPECT_EQ(ReadCursor().column, c.screenColumn) << c.column;
  }
  // One column short of the end on purpose: a character in the last cell would fill the last row
  // and scroll it up at once.
  WindowGoto(window, 3, 7);
  WindowWrite(window, "!");
  EXPECT_EQ(TextAt(9, 18, 1), "!");
}

TEST_F(WindowTest, ScrollUpDownAndClear) {
  const int window = WindowOpen(0, 0, 4, 3, 0);  // 5 rows of 4 columns, unframed
  for (int row = 0; row < 5; ++row) WindowPrintAt(window, row, 0, std::string(1, '0' + row));
  // Reads the first column from top to bottom as one string, so a scroll shows as a shift of the
  // digits.
  auto column = [&] {
    std::string text;
    for (int row = 0; row < 5; ++row) text += TextAt(row, 0, 1);
    return text;
  };
  WindowScroll(window, ScrollDirection::kUp, 2);
  EXPECT_EQ(column(), "234  ");
  WindowScroll(window, ScrollDirection::kDown, 1);
  EXPECT_EQ(column(), " 234 ");
  // Scrolling by as many rows as the window has leaves it empty.
  WindowScroll(window, ScrollDirection::kDown, 5);
  EXPECT_EQ(column(), "     ");
  WindowPrintAt(window, 1, 0, "q");
  // A count of 0 clears the whole text area; it does not mean that nothing moves.
  WindowScroll(window, ScrollDirection::kUp, 0);
  EXPECT_EQ(column(), "     ");
}

TEST_F(WindowTest, TitleFooterPlacementsAndParkedCursor) {
  SetAttributes(0x1F, 0x4E);
  const int window = WindowOpen(3, 10, 8, 31, 1);  // L = 19
  struct Case {
    FramePlacement placement;
    int column;
  };
  // Centred: left + (L - length + 3) / 2 = 10 + (19 - 4 + 3) / 2 = 19.
  const Case cases[] = {{FramePlacement::kCentred, 19},
                        {FramePlacement::kLeft, 12},
                        {FramePlacement::kRight, 31 - 4 - 2}};
  for (const Case& c : cases) {
    // Draws the frame afresh, so that a title or footer from the previous placement cannot satisfy
    // the checks.
    WindowRestyle(window, 1);
    WindowTitle(window, "Head", c.placement);
    WindowFooter(window, "Foot", c.placement);
    EXPECT_EQ(TextAt(3, c.column, 4), "Head") << static_cast<int>(c.placement);
    EXPECT_EQ(TextAt(8, c.column, 4), "Foot") << static_cast<int>(c.placement);
    EXPECT_EQ(AttributeAt(3, c.column), 0x4E);
    EXPECT_FALSE(platform::CursorVisible());
    // Titles and footers leave the cursor hidden and parked at row 30, below the last screen row,
    // 24. A caller that wants it visible has to place and show it again.
    EXPECT_EQ(ReadCursor().row, 30);
  }
  // A text wider than the window is cut at its edges.
  WindowTitle(window, std::string(40, '='));
  EXPECT_EQ(TextAt(3, 10, 22), std::string(22, '='));
  EXPECT_EQ(TextAt(3, 9, 1), " ");
  EXPECT_EQ(TextAt(3, 32, 1), " ");
}

TEST_F(WindowTest, SeparatorRestyleAndPaint) {
  SetAttributes(0x1F, 0x4E);
  const int window = WindowOpen(3, 10, 8, 15, 3);
  // Text row 1 is screen row 3 + 1 + 1 = 5. The line runs over both frame columns, where it puts
  // the joints.
  WindowSeparator(window, 1);
  EXPECT_EQ(TextAt(5, 10, 6), "\xCC\xCD\xCD\xCD\xCD\xB9");
  EXPECT_EQ(AttributeAt(5, 12), 0x4E);
  // Row 4 would be screen row 8, the bottom of the frame, so nothing may be drawn there.
  WindowSeparator(window, 4);  // outside the four text rows
  EXPECT_EQ(TextAt(8, 10, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");

  EXPECT_EQ(WindowRestyle(window, 1), 0);
  EXPECT_EQ(TextAt(3, 10, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  // The separator follows the window's current style, so after the restyle it has the lines and
  // joints of style 1.
  WindowSeparator(window, 2);
  EXPECT_EQ(TextAt(6, 10, 6), "\xC3\xC4\xC4\xC4\xC4\xB4");
  EXPECT_EQ(WindowRestyle(9, 1), -1);

  // Unlike WindowWrite, this does not wrap: the text starts at screen column 13, two characters
  // fit, and column 15 still shows the frame.
  EXPECT_EQ(WindowPaintAt(window, 0, 2, "abcdef", 0x31), 0);
  EXPECT_EQ(TextAt(4, 13, 3), "ab\xB3");  // cut at the end of the row
  EXPECT_EQ(AttributeAt(4, 13), 0x31);
  EXPECT_EQ(WindowPaintAt(9, 0, 0, "x", 0x31), -1);
}

TEST_F(WindowTest, NewWindowsTakeTheMappedAttributesInMonochrome) {
  // Has to come before SetAttributes, which maps the colours for the display found at that time.
  // Both 0x1E and 0x4E become 0x0F, and the window takes the mapped values.
  platform::SetVideoMode(platform::kMonochromeTextMode);
  SetAttributes(0x1E, 0x4E);
  const int window = WindowOpen(0, 0, 3, 5, 1);
  WindowWrite(window, "x");
  EXPECT_EQ(AttributeAt(1, 1), 0x0F);
  EXPECT_EQ(AttributeAt(0, 0), 0x0F);
}

}  // namespace
}  // namespace solunex::ui
