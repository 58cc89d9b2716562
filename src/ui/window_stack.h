// The window table and its stack, shared by the window operations of window.cpp.
// Not for use outside ui/.
#pragma once

#include "ui/screen.h"

namespace solunex::ui {

struct WindowRecord {
  int top = 0, left = 0, bottom = 0, right = 0;  // outer rectangle, frame included
  int cursorRow = 0, cursorColumn = 0;           // within the text area
  int lastRow = 0;                               // last text row
  int lastColumn = 0;                            // last text column
  int style = 0;
  int textAttribute = 0x07;
  int frameAttribute = 0x07;
  int below = -1, above = -1;  // neighbours in the stack
  bool inUse = false;
  bool framed = false;
  // While the window is on the screen, the cells it covers; while it is taken off the
  // screen to reorder the stack, its own content.
  CellBuffer saved;
};

// The lowest free record, taken; -1 when every record is in use.
int TakeFreeRecord();
WindowRecord& Record(int window);
// The record of an open window, or nullptr.
WindowRecord* OpenRecord(int window);
// Brings an open window to the front and returns its record; nullptr when not open.
WindowRecord* FrontWindow(int window);
// Puts a newly taken window on top of the stack (its cells already saved).
void LinkOnTop(int window);
// Puts back what lay under the window, re-laying the windows above it, and frees it.
void RemoveFromStack(int window);

int ScreenRow(const WindowRecord& record);
int ScreenColumn(const WindowRecord& record);
// The screen cursor at the window's cursor.
void PlaceScreenCursor(const WindowRecord& record);

void ResetWindowStack();

}  // namespace solunex::ui
