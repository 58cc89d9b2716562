// Popup menus: a framed, shadowed window of items labelled " A. ", " B. ", ... chosen
// with Up/Down (wrapping), Enter, the item's letter (either case) or the mouse. An item
// text beginning with "#" is shown without it and cannot be chosen; with a box style
// other than 0, an item text beginning with "-" is a separator line. Up to 10 menus
// (handles 0-9) of 1 to 24 items exist at once.
#pragma once

#include <string_view>

namespace solunex::ui {

constexpr int kMaxMenus = 10;
constexpr int kMaxMenuItems = 24;

// Start codes of MenuRun besides an item index 0..24.
constexpr int kMenuAutomatic = 25;  // kMenuAutomatic + k: choose as if 'A' + k were typed
// A negative code -(n + 1) starts at item n in left/right mode.
constexpr int kMenuLeft = -3;   // returned for Left in left/right mode
constexpr int kMenuRight = -2;  // returned for Right in left/right mode
constexpr int kMenuEscape = -1;

// The item, frame (and title) and highlight attributes of the menus created and drawn
// from now on.
void MenuColours(int itemAttribute, int frameAttribute, int highlightAttribute);
// The menu's handle, or -1 when the window cannot be opened, all 10 menus exist, or the
// count is not 1..24. The menu is as wide as its longest item + 5, at least 20, inside
// its frame; the title sits centred on the top border. Nothing is highlighted yet.
int MenuCreate(int top, int left, std::string_view title, int count, const char* const* items,
               int style);
// Runs the menu from a start code (item index, automatic, or left/right mode) and
// returns the chosen item, -1 for Esc (nothing left highlighted), -2 / -3 for Right /
// Left in left/right mode. The menu stays on the screen. In a menu without a choosable
// item only Esc (and Left/Right in left/right mode) end the run; automatic mode
// returns -1 at once.
int MenuRun(int handle, int start);
// Draws the highlighted item as the others; it stays the current item.
void MenuUnhighlight(int handle);
// Closes the menu's window, putting back the screen under it and its shadow.
void MenuClose(int handle);
// The window showing the menu, or -1.
int MenuWindow(int handle);
// The item highlighted now (where Left or Right left it in left/right mode), -1 after
// Esc or for a handle that names no menu.
int MenuCurrent(int handle);

// All menus forgotten without touching the screen, colours back to 1Fh, 71h, 31h (tests).
void ResetMenus();

}  // namespace solunex::ui
