// The level arrows of cascaded menus (the location picker, the printer models): a
// "More" footer on a menu's bottom border with a left and a right arrow, each lit
// (blinking yellow on brown) when that direction leads to another level.
#pragma once

namespace solunex::ui {

// Draws the footer and arrows on the menu's bottom border; nothing for a handle that
// names no menu.
void DrawLevelArrows(int menu, bool leftLit, bool rightLit);

}  // namespace solunex::ui
