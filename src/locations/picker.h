// The location picker: three cascaded menus (region, area, place), opened already
// walked down to the current selection.
#pragma once

namespace solunex::locations {

// Runs the picker; a confirmed place is stored in the selection and resolved. The
// status lines are redrawn on return either way.
void PickLocation();

// Draws the two level arrows and the "More" footer on a menu's bottom border; the left
// or right arrow is lit (blinking) when that direction leads to another level.
void DrawLevelArrows(int menu, int left, int innerWidth, int itemCount, bool leftLit,
                     bool rightLit);

}  // namespace solunex::locations
