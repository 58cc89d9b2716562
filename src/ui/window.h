// Saved windows: rectangles of the screen that keep what lay under them and put it
// back when they close. Up to 25 windows (numbers 0-24) stack; every operation on a
// window brings it to the front first, so writing into a covered window never spoils
// the windows over it.
//
// A window is its outer rectangle, frame included. Its text area is the inside of the
// frame (or the whole rectangle when unframed, style 0); text rows and columns count
// from 0 there. New windows take the current text and frame attributes (ui/screen.h).
// Operations on a number that is not an open window do nothing (or return -1).
#pragma once

#include <string_view>

namespace solunex::ui {

constexpr int kMaxWindows = 25;

// The window number, or -1 when 25 are open or the rectangle has no text area
// (inverted, or framed with nothing inside). The rectangle is cleared in the text
// attribute and framed in the box style (0 = no frame).
int WindowOpen(int top, int left, int bottom, int right, int style);
// As WindowOpen, and a shadow in 07h over two columns on the right and one row below,
// offset by one row and two columns. Leave room for it: right <= 77, bottom <= 23.
int WindowOpenShadowed(int top, int left, int bottom, int right, int style);
// Puts back what lay under the window.
void WindowClose(int window);
// Puts back what lay under the shadow, then WindowClose.
void WindowCloseShadowed(int window);

// Moves the window's cursor (clamped into the text area) and the screen cursor there.
void WindowGoto(int window, int row, int column);
// Writes at the window's cursor in its text attribute: tab moves 8 columns on (or to
// column 0 near the end), carriage return to column 0, line feed to the next row,
// form feed clears; text wraps after the last column and the area scrolls up after the
// last row. 0, or -1 for a window that is not open.
int WindowWrite(int window, std::string_view text);
int WindowPrintAt(int window, int row, int column, std::string_view text);
// Writes text at a text-area position in the given attribute, cut at the end of the
// row; neither wraps nor moves the window's cursor. 0, or -1 for a window not open.
int WindowPaintAt(int window, int row, int column, std::string_view text, int attribute);
enum class ScrollDirection { kUp = 0, kDown = 1 };

// Scrolls the text area up or down by lines, blank lines in the window's text
// attribute; 0 lines, or as many as the area has, clears it.
void WindowScroll(int window, ScrollDirection direction, int lines);
// Clears the text area and puts the cursor at row 0, column 0.
void WindowClear(int window);

// Where text sits on a frame row.
enum class FramePlacement { kCentred = 0, kLeft = 1, kRight = 2 };

// Text on the top / bottom frame row in the frame attribute, placed centred, left or
// right; cut to the window's width. Nothing for an unframed window. The screen cursor
// is parked off the screen afterwards.
void WindowTitle(int window, std::string_view text,
                 FramePlacement placement = FramePlacement::kCentred);
void WindowFooter(int window, std::string_view text,
                  FramePlacement placement = FramePlacement::kCentred);
// A separator across the window at a text row, joined to the frame with the style's
// tees. Nothing for an unframed window or a row outside the text area.
void WindowSeparator(int window, int innerRow);
// Redraws the frame in another style and keeps it; 0, or -1 for an unframed window.
int WindowRestyle(int window, int style);

// Makes the window the one in front, putting the covered windows back exactly.
void BringToFront(int window);
// The window in front, or -1 when none is open.
int TopWindow();
int OpenWindowCount();
// Text-area size of an open window (0 for one that is not open).
int WindowRows(int window);
int WindowColumns(int window);

// All windows closed without touching the screen (tests).
void ResetWindows();

}  // namespace solunex::ui
