/*
 * Keeps a fixed table of popup menus and runs the key loop that lets the user pick an item.
 * MenuCreate builds a menu in a local object, opens its window and only then moves it into a free
 * slot, whose index becomes the handle that the other functions look up through Find. MenuRun
 * turns keys into calls of MoveHighlight and reports its outcome through the menu's current item.
 * The colours are shared by the menus and read again at each draw.
 */
#include "ui/menu.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/keys.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace solunex::ui {
namespace {

constexpr int kMinimumWidth = 20;
constexpr int kLetters = 26;
// The hot key of an item that cannot be chosen (separators and "#" items).
constexpr int kNotChoosable = 1;

// After Esc current is -1, but previous stays a valid index, because MoveHighlight repaints that
// row before it does anything else.
struct Menu {
  int count = 0;  // 0 = slot free
  int current = 0;
  int previous = 0;
  int window = -1;
  std::array<int, kMaxMenuItems> hotKeys{};
  std::array<bool, kMaxMenuItems> separators{};
  std::array<std::string, kMaxMenuItems> texts;
};

struct MenuColourSet {
  int item = 0x1F;
  int frame = 0x71;
  int highlight = 0x31;
};

std::array<Menu, kMaxMenus> menus;
MenuColourSet colours;

Menu* Find(int handle) {
  if (handle < 0 || handle >= kMaxMenus || menus[handle].count == 0) return nullptr;
  return &menus[handle];
}

// The marker 1 lies outside 'A' to 'X', the letters 24 items can have, so it cannot be mistaken
// for a hot key.
bool Choosable(const Menu& menu, int item) {
  return menu.hotKeys[item] != kNotChoosable;
}

bool AnyChoosable(const Menu& menu) {
  for (int item = 0; item < menu.count; ++item)
    if (Choosable(menu, item)) return true;
  return false;
}

// A separator ignores the attribute, since WindowSeparator draws in the window's frame colour.
// Texts need MonoAttribute here because WindowPaintAt writes the attribute unchanged.
void DrawItem(const Menu& menu, int item, int attribute) {
  if (menu.separators[item]) {
    WindowSeparator(menu.window, item);
  } else {
    WindowPaintAt(menu.window, item, 0, menu.texts[item], MonoAttribute(attribute));
  }
}

int Wrap(const Menu& menu, int item) {
  // The count is added first because -1 % count is negative in C++. With 5 items, -1 becomes 4 and
  // 5 becomes 0.
  return (item + menu.count) % menu.count;
}

// Redraws the last highlighted item normally and highlights the first choosable item
// from item on in the direction (+1 forward, -1 backward), wrapping round. Without a
// choosable item nothing is highlighted.
void MoveHighlight(Menu& menu, int item, int direction) {
  DrawItem(menu, menu.previous, colours.item);
  // Without this check the search below would circle forever in a menu of separators and "#"
  // items.
  if (!AnyChoosable(menu)) return;
  while (!Choosable(menu, item)) item = Wrap(menu, item + direction);
  menu.current = menu.previous = item;
  DrawItem(menu, item, colours.highlight);
}

// The item whose label is the letter typed (either case), or -1.
int ItemOfLetter(const Menu& menu, int key) {
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  // Codes outside the letters stop here, so a control key with code 1 cannot match kNotChoosable.
  if (key < 'A' || key > 'Z') return -1;
  for (int item = 0; item < menu.count; ++item)
    if (menu.hotKeys[item] == key) return item;
  return -1;
}

std::string DisplayText(int item, std::string_view text, int width) {
  std::string display = " ";
  display += static_cast<char>('A' + item);
  display += ". ";
  // The label " A. " takes 4 of the width's characters, and the padding makes the highlight bar
  // span the whole row.
  return display + PadText(text, width - 4);
}

}  // namespace

// Open menus take the item and highlight colours at their next draw, but keep the frame colour
// their window was opened with.
void MenuColours(int itemAttribute, int frameAttribute, int highlightAttribute) {
  colours = {itemAttribute, frameAttribute, highlightAttribute};
}

int MenuCreate(int top, int left, std::string_view title, int count, const char* const* items,
               int style) {
  if (count < 1 || count > kMaxMenuItems || items == nullptr) return -1;
  const auto slot =
      std::find_if(menus.begin(), menus.end(), [](const Menu& menu) { return menu.count == 0; });
  if (slot == menus.end()) return -1;

  Menu menu;
  int longest = 0;
  for (int item = 0; item < count; ++item)
    longest = std::max(longest, static_cast<int>(std::strlen(items[item] ? items[item] : "")));
  // A longest text of 18 gives 23 columns: 4 for the label, 18 for the text and 1 blank. A longest
  // text of 12 gives 17, which is raised to 20.
  const int width = std::max(longest + 5, kMinimumWidth);
  for (int item = 0; item < count; ++item) {
    const std::string_view text = items[item] ? items[item] : "";
    if (style != 0 && text.starts_with('-')) {
      menu.separators[item] = true;
      menu.hotKeys[item] = kNotChoosable;
      menu.texts[item] = text;
    } else if (text.starts_with('#')) {
      menu.hotKeys[item] = kNotChoosable;
      menu.texts[item] = DisplayText(item, text.substr(1), width);
    } else {
      // Letters follow the position, so a separator uses one up: with a separator as item 1, the
      // next item is C.
      menu.hotKeys[item] = 'A' + item;
      menu.texts[item] = DisplayText(item, text, width);
    }
  }

  // This must come before the window is opened, because WindowOpen copies the current attributes
  // into its record.
  SetAttributes(colours.item, colours.frame);
  const bool framed = style != 0;
  // Corners are inclusive: three framed items at top 5 give bottom 9, with the items on rows 6 to
  // 8.
  const int bottom = framed ? top + count + 1 : top + count - 1;
  const int right = framed ? left + width + 1 : left + width - 1;
  menu.window = WindowOpenShadowed(top, left, bottom, right, style);
  if (menu.window < 0) return -1;
  if (framed && !title.empty()) WindowTitle(menu.window, title);
  menu.count = count;
  for (int item = 0; item < count; ++item) DrawItem(menu, item, colours.item);
  *slot = std::move(menu);
  return static_cast<int>(slot - menus.begin());
}

int MenuRun(int handle, int start) {
  Menu* found = Find(handle);
  if (found == nullptr) return kMenuEscape;
  Menu& menu = *found;
  const bool automatic = start >= kMenuAutomatic;
  const bool leftRight = start < 0;
  // Start 27 means automatic from item 2, and start -3 means left/right mode from item 2.
  const int startItem = automatic ? start - kMenuAutomatic : leftRight ? -start - 1 : start;
  int letter = startItem % kLetters;

  HideCursor();
  MoveHighlight(menu, std::clamp(startItem, 0, menu.count - 1), 1);
  ClearMouseEvent();
  // Automatic mode reads no keys, so with nothing to choose the loop below would never end.
  if (automatic && !AnyChoosable(menu)) {
    ShowCursor();
    return kMenuEscape;
  }

  while (true) {
    const int key = automatic ? 'A' + letter : ReadKey(true);
    // In automatic mode ReadKey is not called, so the extended flag would belong to some earlier
    // key.
    if (!automatic && LastKeyExtended()) {
      if (key == platform::scan::kUp) MoveHighlight(menu, Wrap(menu, menu.current - 1), -1);
      if (key == platform::scan::kDown) MoveHighlight(menu, Wrap(menu, menu.current + 1), 1);
      if (leftRight && key == platform::scan::kLeft) return kMenuLeft;
      if (leftRight && key == platform::scan::kRight) return kMenuRight;
      continue;
    }
    if (key == platform::key::kEscape) {
      DrawItem(menu, menu.current, colours.item);
      menu.current = kMenuEscape;
      break;
    }
    if (key == platform::key::kEnter) {
      if (Choosable(menu, menu.current)) break;
      continue;
    }
    const int chosen = ItemOfLetter(menu, key);
    if (chosen >= 0) {
      menu.current = chosen;
      break;
    }
    // Letters without a choosable item are passed over. Start 28 in a menu of two plain items
    // tries D to Z, then A, and chooses item 0.
    if (automatic) letter = (letter + 1) % kLetters;
  }
  if (menu.current >= 0) MoveHighlight(menu, menu.current, 1);
  ShowCursor();
  return menu.current;
}

void MenuUnhighlight(int handle) {
  const Menu* menu = Find(handle);
  if (menu != nullptr && menu->current >= 0) DrawItem(*menu, menu->current, colours.item);
}

void MenuClose(int handle) {
  Menu* menu = Find(handle);
  if (menu == nullptr) return;
  // The window goes first, while the record still holds its number. Resetting the record then
  // frees the slot, and a later menu may get the same handle.
  WindowCloseShadowed(menu->window);
  *menu = Menu{};
}

int MenuWindow(int handle) {
  const Menu* menu = Find(handle);
  return menu == nullptr ? -1 : menu->window;
}

int MenuCurrent(int handle) {
  const Menu* menu = Find(handle);
  return menu == nullptr ? -1 : menu->current;
}

void ResetMenus() {
  menus.fill(Menu{});
  colours = MenuColourSet{};
}

}  // namespace solunex::ui
