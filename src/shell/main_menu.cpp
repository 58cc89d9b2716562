#include "shell/main_menu.h"

namespace solunex::shell {

// Code-page-437 bytes: 4 is the diamond, 185 and 204 join the title to a double border.
const std::array<const char*, kMainMenuItemCount> MainMenuItems = {
    "Pick a location for predictions",
    "Set the date for the predictions",
    "Graphically display the predictions",
    "Search DataBase for a Specific name",
    "Add or Remove a Special selection",
    "Assign a printer and output port",
    "Read information about this program",
    "\x04 Quit/Exit/End/Abort/Stop/Escape \x04",
};

const char* const MainMenuTitle = "\xB9 Solunex Predictions \xCC";

int NextHighlight(int lastChosen) {
  switch (lastChosen) {
    case kPickLocation:
      return kSetDate;
    case kSetDate:
    case kSearchByName:  // also the start-up value
    case kChoosePrinter:
      return kShowChart;
    case kShowChart:
    case kEditSpecialPlaces:
      return kPickLocation;
    case kReadInformation:
      return kReadInformation;
    default:
      return kShowChart;
  }
}

}  // namespace solunex::shell
