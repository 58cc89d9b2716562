// The level arrows of cascaded menus (the location picker, the printer models): a
// "More" footer on a menu's bottom border with a left and a right arrow, each lit
// (blinking yellow on brown) when that direction leads to another level.
#pragma once

namespace solunex::ui {

// Draws the footer and arrows on the menu's bottom border, the left arrow at the screen
// column given and the right arrow seven columns to its right; nothing for a handle that
// names no menu.
void DrawLevelArrowsAt(int menu, int leftArrowColumn, bool leftLit, bool rightLit);

// The same with the arrows centred under the footer: the left one at the menu's left
// column + (inner width - 5) / 2.
void DrawLevelArrows(int menu, bool leftLit, bool rightLit);

}  // namespace solunex::ui
