// The main menu's items and the rule for which item is highlighted next.
#pragma once

#include <array>

namespace solunex::shell {

enum MainMenuItem {
  kPickLocation = 0,
  kSetDate = 1,
  kShowChart = 2,
  kSearchByName = 3,
  kEditSpecialPlaces = 4,
  kChoosePrinter = 5,
  kReadInformation = 6,
  kQuit = 7,
};

constexpr int kMainMenuItemCount = 8;
// The chosen-item value before the first run of the menu.
constexpr int kStartUpLastChosen = 3;

extern const std::array<const char*, kMainMenuItemCount> MainMenuItems;
extern const char* const MainMenuTitle;

// The item to highlight when the menu runs again, by the item last chosen.
int NextHighlight(int lastChosen);

}  // namespace solunex::shell
