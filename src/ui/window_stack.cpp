#include "ui/window_stack.h"

#include <array>

#include "ui/window.h"

namespace solunex::ui {
namespace {

std::array<WindowRecord, kMaxWindows> records;
int topWindow = -1;
int openCount = 0;

bool IsOpen(int window) {
  return window >= 0 && window < kMaxWindows && records[window].inUse;
}

// Exchanges the window's rectangle on the screen with its saved cells: a window on the
// screen comes off it (keeping its content), a window off the screen goes back on
// (keeping what it now covers).
void SwapWithScreen(WindowRecord& record) {
  CellBuffer onScreen = SaveRect(record.top, record.left, record.bottom, record.right);
  RestoreRect(record.top, record.left, record.bottom, record.right, record.saved);
  record.saved = std::move(onScreen);
}

// Takes the windows from the top down to (not including) the window off the screen.
void TakeOffAbove(int window) {
  for (int i = topWindow; i != window; i = records[i].below) SwapWithScreen(records[i]);
}

// Puts windows back from the given one up to the top of the stack.
void PutBackFrom(int window) {
  for (int i = window; i != -1; i = records[i].above) SwapWithScreen(records[i]);
}

void Unlink(int window) {
  WindowRecord& record = records[window];
  if (record.below != -1) records[record.below].above = record.above;
  if (record.above != -1) records[record.above].below = record.below;
  if (topWindow == window) topWindow = record.below;
  record.below = record.above = -1;
}

}  // namespace

int TakeFreeRecord() {
  if (openCount >= kMaxWindows) return -1;
  if (openCount == 0) ResetWindowStack();
  for (int window = 0; window < kMaxWindows; ++window) {
    if (records[window].inUse) continue;
    records[window] = WindowRecord{};
    records[window].inUse = true;
    ++openCount;
    return window;
  }
  return -1;
}

WindowRecord& Record(int window) {
  return records[window];
}

WindowRecord* OpenRecord(int window) {
  return IsOpen(window) ? &records[window] : nullptr;
}

WindowRecord* FrontWindow(int window) {
  if (!IsOpen(window)) return nullptr;
  BringToFront(window);
  return &records[window];
}

void LinkOnTop(int window) {
  WindowRecord& record = records[window];
  record.below = topWindow;
  record.above = -1;
  if (topWindow != -1) records[topWindow].above = window;
  topWindow = window;
}

void RemoveFromStack(int window) {
  WindowRecord& record = records[window];
  TakeOffAbove(window);
  RestoreRect(record.top, record.left, record.bottom, record.right, record.saved);
  const int firstAbove = record.above;
  Unlink(window);
  record = WindowRecord{};
  --openCount;
  if (firstAbove != -1) PutBackFrom(firstAbove);
  if (topWindow != -1) {
    PlaceScreenCursor(records[topWindow]);
  } else {
    SetCursor(0, 0);
  }
}

void BringToFront(int window) {
  if (!IsOpen(window) || openCount <= 1 || topWindow == window) return;
  WindowRecord& record = records[window];
  TakeOffAbove(window);
  SwapWithScreen(record);
  const int firstAbove = record.above;
  Unlink(window);
  PutBackFrom(firstAbove);
  SwapWithScreen(record);
  LinkOnTop(window);
  PlaceScreenCursor(record);
}

int TopWindow() {
  return topWindow;
}

int OpenWindowCount() {
  return openCount;
}

int ScreenRow(const WindowRecord& record) {
  return record.top + (record.framed ? 1 : 0) + record.cursorRow;
}

int ScreenColumn(const WindowRecord& record) {
  return record.left + (record.framed ? 1 : 0) + record.cursorColumn;
}

void PlaceScreenCursor(const WindowRecord& record) {
  SetCursor(ScreenRow(record), ScreenColumn(record));
}

void ResetWindowStack() {
  records.fill(WindowRecord{});
  topWindow = -1;
  openCount = 0;
}

}  // namespace solunex::ui
